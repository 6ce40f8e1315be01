#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/MediationWorld.h"
#include "platform/services/audio/Audio.h"
#include "platform/services/audio/AudioBackend.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/device/Device.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/core/scene/SceneManager.h"

namespace menu_testing {

// Hears every one-shot start (not the music loop) and tells the test, so it can see what the
// world looked like at the moment of the click.
class ClickRecorder : public platform::AudioBackend {
public:
    explicit ClickRecorder(std::function<void()> heard) : heard_(std::move(heard)) {}
    void play(platform::VoiceId, std::shared_ptr<const platform::AudioClip>, bool loop, float) override {
        if (!loop) heard_();
    }
    void stop(platform::VoiceId) override {}
    bool isPlaying(platform::VoiceId) const override { return false; }
    void setPaused(bool) override {}
    void advance(double) override {}

private:
    std::function<void()> heard_;
};

// The scene "MainMenu" as the game runs it: the ad singleton with a banner, the menu with
// its click and panels, then whatever a test adds. Progress lives in a fresh store.
class MenuWorld {
public:
    static constexpr const char* MoreGames = "https://example.test/more";
    // Built by appending: GCC 12 sees an out-of-bounds copy in `literal + MoreGames` that is not there.
    static std::string moreGamesSetting() {
        std::string setting = "ads.googlePlay.moreGamesUrl=";
        return setting.append(MoreGames);
    }

    MenuWorld() : ads({moreGamesSetting()}) {
        world().usePrefs();
        world().system<platform::Audio>().useBackend(
            std::make_unique<ClickRecorder>([this] { clicks.push_back(state ? state() : ""); }));
        world().device().setUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }

    // `objects`: further JSON objects, each with a leading comma.
    void load(const std::string& objects = "") {
        ads.writeSdkScene("MainMenu", R"("admobBanner": true)", R"(,
            { "id": "menu", "name": "Menu", "components": [ { "type": "MainMenuUI", "BtnClickClip": { "asset": "click" },
                "MainMenu": { "ref": "main" }, "panelLevel": { "ref": "levelPanel" }, "helpScreen": { "ref": "help" },
                "exit_Panel": { "ref": "exit" }, "rate_Us_Panel": { "ref": "rate" } } ] },
            { "id": "main", "name": "Main" },
            { "id": "levelPanel", "name": "LevelPanel", "active": false },
            { "id": "help", "name": "Help", "active": false },
            { "id": "exit", "name": "Exit", "active": false },
            { "id": "rate", "name": "Rate" })" + objects);
        world().scenes().loadNow("MainMenu");
        world().step();
    }

    testing_support::TestWorld& world() { return ads.world; }
    // What the menu tests reach in the world.
    platform::SceneObject* find(std::string_view path) const { return ads.world.find(path); }
    template <class S>
    S& system() {
        return world().system<S>();
    }
    platform::SceneManager& scenes() { return world().scenes(); }
    platform::Assets& assets() { return world().assets(); }
    platform::GameClock& clock() { return world().clock(); }
    platform::Scene& activeScene() { return world().activeScene(); }
    platform::PreferenceStore& prefs() { return world().prefs(); }
    bool quitRequested() const { return ads.world.quitRequested(); }
    platform::PreferenceStore& store() { return world().prefs(); }
    platform::SceneObject& object(const std::string& path) { return *world().find(path); }
    int bannersShown() const {
        int shown = 0;
        for (const auto& call : ads.scripted.mobileAds.calls()) shown += call.rfind("show banner", 0) == 0;
        return shown;
    }

    mediation_testing::MediationWorld ads;
    // What the test reads at each click.
    std::function<std::string()> state;
    std::vector<std::string> clicks;
    std::vector<std::string> opened;
};

}  // namespace menu_testing
