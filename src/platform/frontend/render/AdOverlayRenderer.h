#pragma once

#include <glm/glm.hpp>

#include "platform/frontend/visual/Rect.h"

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
    // A player's press at `at` (screen pixels): while a full-screen ad is up it goes to the
    // ad, whose close control closes it, and true says the game must not see it.
    static bool takePress(AdScreen& ads, glm::vec2 at, glm::vec2 screen);

private:
    void drawBanners(const AdScreen& ads, float scale);
    void drawFullScreen(const AdScreen& ads, glm::vec2 screen, float scale);

    ScreenPainter& painter_;
};

}  // namespace platform
