#pragma once

namespace platform {
class Settings;
}

namespace app {

// How fast a windowed run draws. Settings "render.idleFps" and "render.idleAfterSeconds".
struct FramePacing {
    static void declareSettings(platform::Settings& settings);
    // The --max-fps cap with the idle cap of the settings.
    static FramePacing fromSettings(int maxFps, const platform::Settings& settings);

    int maxFps = 0;  // 0: no cap
    int idleFps = 0;  // 0: no idle cap
    double idleAfterSeconds = 0;
    // A window nobody can see waits this long for an event between frames.
    static constexpr double HiddenFrameSeconds = 0.25;

    // Frames a second at most, `quietSeconds` after the last event: the idle cap once the
    // screen has been left alone long enough, never while the player holds a control (a held
    // on-screen button sends no events but moves the rope every frame).
    int cap(double quietSeconds, bool inputHeld) const;
};

}  // namespace app
