#pragma once

#include <glm/glm.hpp>

#include "platform/services/device/Device.h"
#include "platform/services/draw2d/Rect.h"

namespace platform {

class AdScreen;
class DrawList;

// What the simulated ad networks show, laid out on a screen of `screen` pixels: banner strips
// where they sit, and over everything the full-screen ad with its close control and, for
// rewarded videos, the seconds left. The same layout draws the ads and answers presses.
class AdOverlay {
public:
    static void draw(const AdScreen& ads, glm::vec2 screen, DrawList& list);
    // Where the close control of a full-screen ad sits: the top right corner of the safe area.
    static Rect closeControl(glm::vec2 screen, const Device::Insets& safe = {});
    // A player's press at `at` (screen pixels): while a full-screen ad is up it goes to the
    // ad, whose close control closes it, and true says the game must not see it.
    static bool takePress(AdScreen& ads, glm::vec2 at, glm::vec2 screen);
};

}  // namespace platform
