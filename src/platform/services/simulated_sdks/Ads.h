#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/simulated_sdks/AdEventQueue.h"
#include "platform/core/engine/EngineSystem.h"

namespace platform {

class Engine;

class AdScreen;
class AdSimulator;
class Analytics;
class MobileAds;
class OrviaAds;
class ScriptedAnalytics;
class ScriptedMobileAds;
class ScriptedOrvia;
class Settings;
struct AdSimulatorConfig;

struct ScriptedAds {
    ScriptedMobileAds& mobileAds;
    ScriptedOrvia& orvia;
    ScriptedAnalytics& analytics;
};

// The mobile ads SDK, the video-ad network and analytics, as this platform has them. Their
// events are delivered here, in beginFrame, on the main thread.
//
// An engine starts with the scripted back ends, so tests and benchmarks never touch the
// user's files and nothing happens by chance; the application calls configure(). Swap back
// ends before the game makes any ad: an ad keeps a reference to the SDK that made it.
class Ads : public EngineSystem {
public:
    explicit Ads(Engine& engine);
    ~Ads() override;

    MobileAds& mobileAds() { return *mobileAds_; }
    OrviaAds& orvia() { return *orvia_; }
    Analytics& analytics() { return *analytics_; }
    // What the simulator shows (drawn as the top screen layer); null with the scripted back ends.
    AdScreen* screen();

    // Declares "ads.backend", "analytics.file" and the simulator's keys.
    static void declareSettings(Settings& settings);
    // As "ads.backend" says: the scripted back ends, or the simulator (from the "ads.*"
    // settings) with analytics in "analytics.file" (empty: analytics.jsonl in the user's data
    // directory for `appName`). Throws SettingsError for a value out of range.
    void configure(const Settings& settings, const std::string& appName);
    ScriptedAds useScripted();
    AdScreen& useSimulator(const AdSimulatorConfig& config, const std::string& analyticsFile);
    // Told whenever a simulated full-screen ad comes up (true) or goes (false), on every
    // screen the simulator makes from now on.
    void addFullScreenListener(std::function<void(bool fullScreenUp)> listener);

    void beginFrame() override;

private:
    void retire();

    Engine& engine_;
    AdEventQueue events_;
    std::unique_ptr<AdSimulator> simulator_;
    std::unique_ptr<MobileAds> mobileAds_;
    std::unique_ptr<OrviaAds> orvia_;
    std::unique_ptr<Analytics> analytics_;
    std::vector<std::function<void(bool)>> fullScreenListeners_;
};

}  // namespace platform
