/*
 * Lists the label's text, colour, sizes and alignment with the type builder; a new member needs
 * its own entry to be known there.
 */
#include "platform/frontend/visual/WorldText.h"

#include "platform/core/scene/FieldCodec.h"

namespace platform {

void WorldText::describe(TypeBuilder<WorldText>& type) {
    type.field("text", &WorldText::text)
        .field("color", &WorldText::color)
        .field("fontSize", &WorldText::fontSize)
        .field("lineHeight", &WorldText::lineHeight)
        .field("alignment", &WorldText::alignment);
}

}  // namespace platform
