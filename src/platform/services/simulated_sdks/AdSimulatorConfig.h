#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Settings;

// How the desktop ad simulator behaves; these defaults are the settings' defaults.
struct AdSimulatorConfig {
    double fillRate = 0.9;          // chance that a load delivers an ad, 0..1
    double loadDelaySeconds = 1.0;  // real time from a load to its outcome
    int rewardedSeconds = 5;        // length of a video's countdown
    int seed = 1;                   // the same seed gives the same fills
    // Formats ("banner", "interstitial", "rewardedVideo", "native") and video-network words
    // ("orvia" for the whole network, "orvia:<placement>") the simulator refuses.
    std::vector<std::string> unsupported;

    // Declares "ads.fillRate", "ads.loadDelaySeconds", "ads.rewardedSeconds", "ads.seed" and
    // "ads.unsupported" with their ranges.
    static void declareSettings(Settings& settings);
    // From "ads.fillRate", "ads.loadDelaySeconds", "ads.rewardedSeconds", "ads.seed" and
    // "ads.unsupported"; throws SettingsError naming the setting and the bad value.
    static AdSimulatorConfig fromSettings(const Settings& settings);

    bool supports(std::string_view word) const;
};

}  // namespace platform
