// The settings panel on the shipped scenes, and the choices it keeps for the next start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Install.h"
#include "game/flow/PlayerSettings.h"
#include "platform/services/audio/Audio.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Slider.h"
#include "platform/frontend/ui/Text.h"
#include "support/HeardSounds.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using platform::SoundGroup;
using testing_support::TestWorld;

// Each test gets a world with a preference store, the shipped assets and scenes, and a recorder in
// place of the audio output. Taps go through the real buttons, so the checks cover the whole way
// from the button to the label, the store and the audio volume.
class SettingsPanel : public testing::Test {
protected:
    SettingsPanel() {
        world.usePrefs();
        testing_support::loadShippedAssets(world);
        world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
        auto recorder = std::make_unique<testing_support::HeardSounds>();
        // The plain pointer has to be taken before the move, because the recorder then belongs to
        // the audio system. It stays usable only while that system keeps the backend, so a test
        // must not install another one and go on reading `sounds`.
        sounds = recorder.get();
        world.system<platform::Audio>().useBackend(std::move(recorder));
    }
    void load(const char* scene) {
        // A failed assertion here leaves only this helper, not the calling test, so the log text
        // is what explains the failures that follow.
        ASSERT_TRUE(world.scenes().loadNow(scene)) << world.logText();
        world.step();
    }
    // A tap at the button's centre, as a player's.
    void click(const std::string& path) { ASSERT_TRUE(world.tap(path)) << path; }
    // Presses and releases Escape with a step for each, so the game sees the key go down in one
    // frame and up in the next, and a later call counts as a new press.
    void back() {
        auto& input = world.system<platform::Input>();
        input.pressKey(platform::KeyCode::Escape);
        world.step();
        input.releaseKey(platform::KeyCode::Escape);
        world.step();
    }
    // The path must name an object that can be found and has a Text, as neither result is checked.
    std::string text(const std::string& path) { return world.find(path)->getComponent<platform::Text>()->text; }
    float audioVolume(SoundGroup group) { return world.system<platform::Audio>().groupVolume(group); }
    // The fallback of -1 tells "nothing saved" apart from a saved 0, which stands for a choice
    // switched off.
    int saved(const char* key) { return world.prefs().getInt(key, -1); }

    TestWorld world;
    testing_support::HeardSounds* sounds = nullptr;
};

TEST_F(SettingsPanel, FromTheMainMenuAndThePausePanelItKeepsAndAppliesEveryChoice) {
    const struct {
        const char* scene;
        const char* opener;  // the panel with the settings button
    } cases[] = {{"MainMenu", "Canvas/MainMenu"}, {"GamePlay", "Canvas/PausePanel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Both cases share one world, so the choices of the first have to go: otherwise the second
        // would open showing music at 60 instead of 80.
        world.prefs().deleteAll();
        load(c.scene);
        if (std::string(c.scene) == "GamePlay") {
            back();  // the level's briefing
            click("Canvas/GamePlayPanel/btn_pause");
        }
        click(std::string(c.opener) + "/btn_Settings");
        ASSERT_TRUE(world.find("Canvas/SettingsPanel"));
        EXPECT_FALSE(world.find(c.opener)) << "the panel beneath is hidden";
        EXPECT_EQ(text("Canvas/SettingsPanel/MusicValue"), "80");
        EXPECT_EQ(text("Canvas/SettingsPanel/btnShadows/Label"), "SHADOWS: ON");

        // Drops the clicks made while opening the panel, so that the nine below are counted alone.
        sounds->names.clear();
        // Music goes 80, 70, 60. Effects go 100, 90, 100, 100, 90: the second step up is held at
        // the limit, and without that the last step down would end at 100. Shadows flip once to
        // off, and multisampling flips twice, back to on.
        for (const char* button : {"btnMusicDown", "btnMusicDown", "btnEffectsDown", "btnEffectsUp", "btnEffectsUp",
                                   "btnEffectsDown", "btnShadows", "btnMultisampling", "btnMultisampling"})
            click(std::string("Canvas/SettingsPanel/") + button);
        EXPECT_EQ(sounds->names, std::vector<std::string>(9, "click")) << "one click for each button";
        EXPECT_EQ(saved("musicVolume"), 60);
        EXPECT_EQ(saved("effectsVolume"), 90) << "held at 100 on the way up";
        EXPECT_EQ(saved("shadows"), 0);
        EXPECT_EQ(saved("multisampling"), 1);
        // The store keeps whole percents while the audio takes a fraction, so 60 becomes 0.6.
        EXPECT_FLOAT_EQ(audioVolume(SoundGroup::Music), 0.6f);
        EXPECT_FLOAT_EQ(audioVolume(SoundGroup::Effects), 0.9f);
        EXPECT_FLOAT_EQ(world.find("Canvas/SettingsPanel/MusicSlider")->getComponent<platform::Slider>()->value(), 60);
        EXPECT_EQ(text("Canvas/SettingsPanel/EffectsValue"), "90");
        EXPECT_EQ(text("Canvas/SettingsPanel/btnShadows/Label"), "SHADOWS: OFF");
        EXPECT_EQ(text("Canvas/SettingsPanel/btnMultisampling/Label"), "SMOOTH EDGES: ON");

        back();
        EXPECT_FALSE(world.find("Canvas/SettingsPanel")) << "back closes it";
        EXPECT_TRUE(world.find(c.opener)) << "and shows the panel beneath again";
        EXPECT_TRUE(world.errors().empty()) << world.logText();
    }
}

// The panel and the start-up read the choice the same way: the setting, until the player chooses.
TEST_F(SettingsPanel, ShowsTheSettingUntilThePlayerChoosesAndTheStartTakesTheChoice) {
    platform::Settings settings = world.settings();
    settings.set("render.shadows=false");
    // The changed copy has to be put back before the scene loads, so that the panel opens with
    // shadows off by setting and nothing saved.
    world.setSettings(settings);
    load("MainMenu");
    click("Canvas/MainMenu/btn_Settings");
    EXPECT_EQ(text("Canvas/SettingsPanel/btnShadows/Label"), "SHADOWS: OFF");
    EXPECT_EQ(saved("shadows"), -1) << "nothing chosen yet";
    // The first press flips the state on show, not a fixed default: off by the setting becomes on,
    // and on is what gets saved.
    click("Canvas/SettingsPanel/btnShadows");
    EXPECT_EQ(text("Canvas/SettingsPanel/btnShadows/Label"), "SHADOWS: ON");
    EXPECT_TRUE(game::PlayerSettings::read(world.settings(), world.prefs()).shadows) << "the saved choice wins at the next start";
}

// The menu's own handlers click, the rest get the game's click: once either way.
TEST_F(SettingsPanel, EveryButtonOnTheWayClicksOnce) {
    load("MainMenu");
    sounds->names.clear();
    // The order is a walk through the menu: each button is on the screen only once the one before
    // it has been tapped.
    for (const char* button : {"Canvas/MainMenu/btn_help", "Canvas/Help/btn_help_Back", "Canvas/MainMenu/btn_Settings",
                               "Canvas/SettingsPanel/btn_back", "Canvas/MainMenu/btn_Play", "Canvas/LevelSelection/btn_back"}) {
        // Counting around each tap names the button that clicked twice or not at all, which a
        // total of six could hide.
        const size_t before = sounds->names.size();
        click(button);
        EXPECT_EQ(sounds->names.size(), before + 1) << button;
    }
    EXPECT_EQ(sounds->names, std::vector<std::string>(6, "click"));
}

TEST(SavedSettings, VolumesSetInThePanelApplyAtTheNextStartAndStrayValuesComeBackInRange) {
    const struct {
        int music, effects;
        // A saved 250 is applied as 1.0 and a saved -5 as 0.0, while 30 and 70 pass through as 0.3
        // and 0.7.
        float musicApplied, effectsApplied;
    } cases[] = {{30, 70, 0.3f, 0.7f}, {250, -5, 1.0f, 0.0f}};
    for (const auto& c : cases) {
        testing_support::TempDir dir;
        {
            // The inner scope ends the first world and closes its store before the second opens
            // the same file, so the values can reach it only through the disk.
            TestWorld first;
            auto store = platform::PreferenceStore::open(dir.file("prefs.sqlite"), first.log());
            store->setInt("musicVolume", c.music);
            store->setInt("effectsVolume", c.effects);
            store->flush();
        }
        TestWorld next;
        next.setPrefs(platform::PreferenceStore::open(dir.file("prefs.sqlite"), next.log()));
        auto& audio = next.system<platform::Audio>();
        // Opening the store leaves the volume at full, which shows that it is `configure` below
        // that applies the saved values.
        EXPECT_FLOAT_EQ(audio.groupVolume(SoundGroup::Music), 1) << "nothing applied before the start";
        game::configure(next.engine());
        EXPECT_FLOAT_EQ(audio.groupVolume(SoundGroup::Music), c.musicApplied) << c.music;
        EXPECT_FLOAT_EQ(audio.groupVolume(SoundGroup::Effects), c.effectsApplied) << c.effects;
    }
}

}  // namespace
