#pragma once

#include <memory>

#include "platform/frontend/ui/Graphic.h"
#include "platform/frontend/visual/Sprite.h"

namespace platform {

// A sprite tinted by its colour (or a plain colour without a sprite), filled up to fillAmount
// of its width: progress bars are images.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;

    // 0 to 1; scene data outside that range reads clamped.
    float fillAmount() const;
    void setFillAmount(float amount);

    static void describe(TypeBuilder<Image>& type);

private:
    float fillAmount_ = 1;
};

}  // namespace platform
