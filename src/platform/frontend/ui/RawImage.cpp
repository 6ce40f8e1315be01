#include "platform/frontend/ui/RawImage.h"

#include "platform/services/image/Texture.h"
#include "platform/core/scene/FieldCodec.h"

namespace platform {

void RawImage::describe(TypeBuilder<RawImage>& type) {
    describeGraphic(type);
    type.field("texture", &RawImage::texture);
}

}  // namespace platform
