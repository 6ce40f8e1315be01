/*
 * Owns the ad and analytics back ends and swaps them as a set, either scripted or simulated. The
 * networks post their events to one queue that outlives every swap, and beginFrame advances the
 * simulator, delivers the queue and then reserves the banners' rows on the device. Only the
 * simulator has a screen, so the drawing and the row reservation depend on whether one exists.
 */
#include "platform/services/simulated_sdks/Ads.h"

#include <filesystem>

#include "platform/services/draw2d/ScreenLayers.h"
#include "platform/services/simulated_sdks/AdOverlay.h"
#include "platform/services/simulated_sdks/AdSimulator.h"
#include "platform/services/simulated_sdks/FileAnalytics.h"
#include "platform/services/simulated_sdks/ScriptedAnalytics.h"
#include "platform/services/simulated_sdks/ScriptedMobileAds.h"
#include "platform/services/simulated_sdks/ScriptedOrvia.h"
#include "platform/services/simulated_sdks/SimulatedMobileAds.h"
#include "platform/services/simulated_sdks/SimulatedOrvia.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/services/prefs/DataDirectory.h"
#include "platform/core/settings/Settings.h"

namespace platform {
namespace {

// Next to the preference file, in the user's data directory.
std::string analyticsPath(const Settings& settings, const std::string& appName) {
    const std::string& configured = settings.getString("analytics.file");
    if (!configured.empty()) return configured;
    return (std::filesystem::path(defaultPreferencePath(appName)).parent_path() / "analytics.jsonl").string();
}

}  // namespace

// Starting with the scripted set means the back end references are valid from construction on.
Ads::Ads(Engine& engine) : engine_(engine), events_(engine.log()) {
    useScripted();
    // The layer looks the screen up at each draw, so it follows a swap of back ends and draws
    // nothing with the scripted ones. It captures this object, which must therefore outlive the
    // drawing.
    ScreenLayers::of(engine).add(ScreenLayers::AdPlace, [this](DrawList& list, glm::vec2 size) {
        if (const AdScreen* shown = screen()) AdOverlay::draw(*shown, size, list);
    });
}

Ads::~Ads() { retire(); }

AdScreen* Ads::screen() { return simulator_ ? &simulator_->screen() : nullptr; }

void Ads::declareSettings(Settings& settings) {
    settings.declare({
        {"ads.backend", "simulator", {"simulator", "scripted"}},
        {"analytics.file", "", {}},  // empty: analytics.jsonl in the user's data directory
    });
    AdSimulatorConfig::declareSettings(settings);
}

void Ads::configure(const Settings& settings, const std::string& appName) {
    // The simulator's settings are read before useSimulator retires anything, so a SettingsError
    // leaves the current back ends in place.
    if (settings.getString("ads.backend") == "scripted")
        useScripted();
    else
        useSimulator(AdSimulatorConfig::fromSettings(settings), analyticsPath(settings, appName));
}

ScriptedAds Ads::useScripted() {
    retire();
    auto mobileAds = std::make_unique<ScriptedMobileAds>(events_);
    auto orvia = std::make_unique<ScriptedOrvia>(events_);
    auto analytics = std::make_unique<ScriptedAnalytics>();
    // The references are taken while the pointers still have their scripted types. Moving the
    // pointers leaves the objects where they are, so the references hold until the next swap.
    ScriptedAds scripted{*mobileAds, *orvia, *analytics};
    mobileAds_ = std::move(mobileAds);
    orvia_ = std::move(orvia);
    analytics_ = std::move(analytics);
    return scripted;
}

AdScreen& Ads::useSimulator(const AdSimulatorConfig& config, const std::string& analyticsFile) {
    retire();
    // Made before the networks, which take a reference to it.
    simulator_ =
        std::make_unique<AdSimulator>(config, engine_.device(), engine_.log(), engine_.clock().realtimeSinceStartup());
    mobileAds_ = std::make_unique<SimulatedMobileAds>(events_, *simulator_);
    orvia_ = std::make_unique<SimulatedOrvia>(events_, *simulator_);
    analytics_ = std::make_unique<FileAnalytics>(analyticsFile, engine_.log());
    // A new simulator has a new screen that knows no listeners, so those kept from before are
    // registered again.
    for (const auto& listener : fullScreenListeners_) simulator_->screen().addFullScreenListener(listener);
    return simulator_->screen();
}

void Ads::addFullScreenListener(std::function<void(bool)> listener) {
    // The current screen gets a copy, and the kept one serves the screens made later; the move has
    // to come last.
    if (AdScreen* current = screen()) current->addFullScreenListener(listener);
    fullScreenListeners_.push_back(std::move(listener));
}

// The simulator's due loads and countdowns post their events first, so they reach the game
// in this same frame.
void Ads::beginFrame() {
    if (simulator_) simulator_->advance(engine_.clock().realtimeSinceStartup());
    events_.deliver();
    // Read after the delivery, because a banner becomes visible when its loaded event is
    // delivered. Without a screen the rows are 0, which also clears what an earlier simulator had
    // reserved.
    const AdScreen::Rows rows = screen() ? screen()->bannerRows() : AdScreen::Rows{};
    engine_.device().setReservedRows(rows.top, rows.bottom);
}

// The networks hold on to the simulator: they go first.
void Ads::retire() {
    // Resetting an empty pointer does nothing, so this also works for the first call, from the
    // constructor.
    mobileAds_.reset();
    orvia_.reset();
    analytics_.reset();
    simulator_.reset();
}

}  // namespace platform
