/*
 * Registers a raw image's texture beside the colour and raycast fields all graphics share.
 */
#include "platform/ui/RawImage.h"

#include "platform/image/Texture.h"
#include "platform/scene/FieldCodec.h"

namespace platform {

void RawImage::describe(TypeBuilder<RawImage>& type) {
    describeGraphic(type);
    type.field("texture", &RawImage::texture);
}

}  // namespace platform
