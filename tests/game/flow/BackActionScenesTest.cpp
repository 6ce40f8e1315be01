// The back action on the shipped scenes: each panel it can reach closes through its own button.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/time/GameClock.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/core/scene/SceneManager.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Runs the real scenes with stored preferences and the shipped assets in place before a scene is
// loaded, and drives them through key presses and the named button handlers.
class BackActionScenes : public testing::Test {
protected:
    BackActionScenes() {
        world.usePrefs();
        testing_support::loadShippedAssets(world);
        world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
    }
    void load(const char* scene) {
        ASSERT_TRUE(world.scenes().loadNow(scene)) << world.logText();
        world.step();
    }
    // Key down and key up each get a frame, so a following press of the same key counts as a new
    // one.
    void press(int key) {
        auto& input = world.system<platform::Input>();
        input.pressKey(key);
        world.step();
        input.releaseKey(key);
        world.step();
    }
    void back() { press(platform::KeyCode::Escape); }
    // find passes over inactive objects, so a panel that exists but is hidden reads as not shown.
    bool shown(const std::string& path) { return world.find(path) != nullptr; }
    // Invokes a handler by its registered name, as a button in the scene data would. The name must
    // be one the type describes, because the looked-up method is used without a check. A failed
    // ASSERT leaves this helper but not the test.
    void call(const std::string& path, const std::string& component, const std::string& method) {
        platform::SceneObject* object = world.find(path);
        ASSERT_NE(object, nullptr) << path;
        platform::Component* target = object->getComponent(component);
        ASSERT_NE(target, nullptr) << component;
        target->typeInfo()->method(method)->call(*target, {});
        world.step();
    }
    TestWorld world;
};

TEST_F(BackActionScenes, EveryMenuPanelGoesBackToTheMainPanel) {
    load("MainMenu");
    const struct {
        const char* opener;
        const char* panel;
    } panels[] = {{"btn_Play", "Canvas/LevelSelection"}, {"btn_help", "Canvas/Help"}, {"btn_Exit", "Canvas/ExitPanel"}};
    for (const auto& c : panels) {
        call("MenuUI", "MainMenuUI", c.opener);
        ASSERT_TRUE(shown(c.panel)) << c.panel;
        back();
        EXPECT_FALSE(shown(c.panel)) << c.panel;
        EXPECT_TRUE(shown("Canvas/MainMenu")) << c.panel;
    }
    // The loop ended on the main panel, so this press opens the exit panel and the next one closes
    // it.
    back();
    EXPECT_TRUE(shown("Canvas/ExitPanel")) << "back on the main panel asks before quitting";
    back();
    EXPECT_FALSE(shown("Canvas/ExitPanel"));
    // RateUs is inactive at this point and world.find would miss it, so it is reached through the
    // transform of its active parent.
    world.find("Canvas")->transform().find("RateUs")->sceneObject().setActive(true);
    back();
    EXPECT_FALSE(shown("Canvas/RateUs"));
    EXPECT_TRUE(shown("Canvas/MainMenu"));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(BackActionScenes, InALevelItClosesTheBriefingThenPausesAndResumes) {
    load("GamePlay");
    ASSERT_TRUE(shown("Canvas/Briefing"));
    back();
    EXPECT_FALSE(shown("Canvas/Briefing"));
    EXPECT_FALSE(shown("Canvas/PausePanel"));
    back();
    EXPECT_TRUE(shown("Canvas/PausePanel"));
    EXPECT_EQ(world.clock().timeScale(), 0);
    // The clock is stopped here, so the back action has to work without game time passing.
    back();
    EXPECT_FALSE(shown("Canvas/PausePanel"));
    EXPECT_TRUE(shown("Canvas/GamePlayPanel"));
    EXPECT_EQ(world.clock().timeScale(), 1);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
