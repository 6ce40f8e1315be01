#include "platform/frontend/ui/Image.h"

#include <algorithm>

#include "platform/core/scene/FieldCodec.h"

namespace platform {

float Image::fillAmount() const { return std::clamp(fillAmount_, 0.0f, 1.0f); }

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::describe(TypeBuilder<Image>& type) {
    describeGraphic(type);
    type.field("sprite", &Image::sprite)
        .field("fillAmount", &Image::fillAmount_)
        .field("preserveAspect", &Image::preserveAspect);
}

}  // namespace platform
