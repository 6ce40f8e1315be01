/*
 * Turns the --max-fps value and two idle settings into the frame cap for the current moment.
 */
#include "app/FramePacing.h"

#include <algorithm>

#include "platform/core/settings/Settings.h"

namespace app {

void FramePacing::declareSettings(platform::Settings& settings) {
    const platform::SettingRange notNegative{.min = 0};
    settings.declare({
        // The frame cap after render.idleAfterSeconds without any event; 0: none.
        {"render.idleFps", 15, {}, notNegative},
        {"render.idleAfterSeconds", 3.0, {}, notNegative},
    });
}

FramePacing FramePacing::fromSettings(int maxFps, const platform::Settings& settings) {
    return {maxFps, settings.getInt("render.idleFps"), settings.getDouble("render.idleAfterSeconds")};
}

int FramePacing::cap(double quietSeconds, bool inputHeld) const {
    // With maxFps 60, idleFps 15 and idleAfterSeconds 3, 2.9 quiet seconds give 60 and 3.0 give
    // 15. An uncapped run stays uncapped when idle.
    if (maxFps == 0 || idleFps <= 0 || inputHeld || quietSeconds < idleAfterSeconds) return maxFps;
    return std::min(maxFps, idleFps);
}

}  // namespace app
