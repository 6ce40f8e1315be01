#include "platform/frontend/ui/Text.h"

#include <array>

#include "platform/core/scene/FieldCodec.h"

namespace platform {

std::span<const std::pair<TextAlignment, std::string_view>> enumEntries(TextAlignment) {
    using enum TextAlignment;
    static constexpr std::array<std::pair<TextAlignment, std::string_view>, 9> entries{{
        {UpperLeft, "UpperLeft"},
        {UpperCenter, "UpperCenter"},
        {UpperRight, "UpperRight"},
        {MiddleLeft, "MiddleLeft"},
        {MiddleCenter, "MiddleCenter"},
        {MiddleRight, "MiddleRight"},
        {LowerLeft, "LowerLeft"},
        {LowerCenter, "LowerCenter"},
        {LowerRight, "LowerRight"},
    }};
    return entries;
}

void Text::describe(TypeBuilder<Text>& type) {
    describeGraphic(type);
    type.field("text", &Text::text).field("fontSize", &Text::fontSize).field("alignment", &Text::alignment);
}

}  // namespace platform
