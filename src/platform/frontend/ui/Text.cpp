#include "platform/frontend/ui/Text.h"

#include "platform/core/scene/FieldCodec.h"

namespace platform {

void Text::describe(TypeBuilder<Text>& type) {
    describeGraphic(type);
    type.field("text", &Text::text).field("fontSize", &Text::fontSize).field("alignment", &Text::alignment);
}

}  // namespace platform
