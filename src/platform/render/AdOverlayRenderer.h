#pragma once

#include <glm/glm.hpp>

#include "platform/ui/Rect.h"

namespace platform {

class AdScreen;
class ScreenPainter;

// Draws what the simulated ad networks show: banner strips where they sit, and over
// everything the full-screen ad with its close control and, for rewarded videos, the
// seconds left.
class AdOverlayRenderer {
public:
    explicit AdOverlayRenderer(ScreenPainter& painter) : painter_(painter) {}

    void draw(const AdScreen& ads, glm::vec2 screen);
    // Where the close control of a full-screen ad sits; the window sends clicks there to the ad.
    static Rect closeControl(glm::vec2 screen);

private:
    void drawBanners(const AdScreen& ads, float scale);
    void drawFullScreen(const AdScreen& ads, glm::vec2 screen, float scale);

    ScreenPainter& painter_;
};

}  // namespace platform
