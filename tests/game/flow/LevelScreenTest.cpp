/*
 * Runs three small level components in scenes built from JSON: the mission briefing, a pulsing
 * icon and the keys that set the game's speed. Each test loads a scene, steps the world frame by
 * frame and checks what a player would notice, such as text, visible panels, scale and clock
 * speed. The briefing tests also need the preference store set up and the level stored before
 * loading, since the text is chosen on the component's first frame.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>

#include "game/flow/MissionUI.h"
#include "game/flow/PopUp.h"
#include "game/flow/Preferences.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/services/tween/Tweens.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class LevelScreenTest : public testing::Test {
protected:
    // Wraps the given objects in a scene and makes it live at once. Components have not had their
    // first frame yet, so tests step before checking. A second call replaces the scene but keeps
    // the world with its error list.
    void load(const std::string& objects) {
        world.writeScene("Level", R"({ "objects": [ )" + objects + " ] }");
        world.scenes().loadNow("Level");
    }
    template <class T>
    T& component(const std::string& object) {
        // Expects an active object that has the component. An inactive object is not found, so
        // reading a label also depends on its panel being open.
        return *world.find(object)->getComponent<T>();
    }
    float scaleOf(const std::string& name) { return world.find(name)->transform().localScale().x; }
    // Holds the key for one frame and leaves it up for another, so that a later call with the same
    // key counts as a new press.
    void press(int key) {
        world.system<Input>().pressKey(key);
        world.step();
        world.system<Input>().releaseKey(key);
        world.step();
    }
    float timeScale() { return world.clock().timeScale(); }

    TestWorld world;
};

const std::string Briefing = R"(
    { "id": "panel", "name": "Briefing", "active": false, "children": [
        { "id": "label", "name": "Label", "components": [ { "type": "Text" } ] } ] },
    { "name": "Mission", "components": [ { "type": "MissionUI", "txtMission": { "ref": "label" },
        "panelMission": { "ref": "panel" }, "missions": ["Drive to the site", "Lift the rods", "Pour the base"] } ] })";

TEST_F(LevelScreenTest, BriefingShowsTheSavedLevelsTextAndOpensAndCloses) {
    world.usePrefs();
    game::Preferences::Instance()->Level(3);
    load(Briefing);
    world.step();
    ASSERT_NE(world.find("Briefing"), nullptr);
    // Levels count from 1 and the list from 0, so level 3 takes the third text. The panel starts
    // inactive, which makes finding the label proof that start-up opened it.
    EXPECT_EQ(component<Text>("Briefing/Label").text, "Pour the base");
    EXPECT_EQ(timeScale(), 1.0f) << "the briefing does not pause";

    auto& mission = component<game::MissionUI>("Mission");
    mission.btnCloseBriefing();
    EXPECT_EQ(world.find("Briefing"), nullptr);
    mission.btnOpenBriefing();
    EXPECT_NE(world.find("Briefing"), nullptr);
}

TEST_F(LevelScreenTest, LevelWithoutABriefingEndsInAnErrorLine) {
    world.usePrefs();
    std::size_t errors = 0;
    // One level past the three texts, one below the first, and the lowest int, for which a plain
    // level - 1 would overflow.
    for (int level : {4, 0, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(level);
        game::Preferences::Instance()->Level(level);
        load(Briefing);
        world.step(2);
        // Errors add up over the passes, so each load must add exactly one. Two frames are run to
        // show that the failure is not repeated on the second.
        ASSERT_EQ(world.errors().size(), ++errors) << world.logText();
        EXPECT_NE(world.errors().back().find("MissionUI.onFirstFrame"), std::string::npos) << world.errors().back();
        EXPECT_NE(world.errors().back().find("no briefing for level " + std::to_string(level)), std::string::npos)
            << world.errors().back();
    }
}

const std::string Pulse = R"(
    { "id": "icon", "name": "Icon" },
    { "name": "Pulse", "components": [ { "type": "PopUp", "myObj": { "ref": "icon" } } ] })";

// The pulse starts one frame into game time, so after frame k it is (k - 1)/60 s in.
TEST_F(LevelScreenTest, PulseShrinksAndGrowsLinearlyOverAndOver) {
    load(Pulse);
    // After 10 frames the pulse is 9/60 = 0.15 s in and at 0.95. Nine more make 18/60 = 0.3 s,
    // where it reaches its smallest size of 0.9.
    world.step(10);
    EXPECT_NEAR(scaleOf("Icon"), 0.95f, 1e-4) << "halfway down, linear";
    world.step(9);
    EXPECT_NEAR(scaleOf("Icon"), 0.9f, 1e-4);
    // Later cycles start a frame after the one before ends, so count dips instead of timing them.
    int dips = 0;
    // Starts false because the loop begins at the bottom of the first dip, which must not count. A
    // dip counts only after full size has been seen, and then once, however many frames stay near
    // 0.9.
    bool wasFull = false;
    for (int frame = 0; frame < 120; ++frame) {
        world.step();
        const float scale = scaleOf("Icon");
        EXPECT_GE(scale, 0.9f - 1e-4f);
        EXPECT_LE(scale, 1.0f + 1e-4f);
        if (scale > 0.999f) wasFull = true;
        if (wasFull && scale < 0.901f) ++dips, wasFull = false;
    }
    EXPECT_GE(dips, 3) << "back to full size and down again, cycle after cycle";
}

TEST_F(LevelScreenTest, ClearingPopEndsThePulseAtTheEndOfItsCycle) {
    load(Pulse);
    world.step(10);
    // Cleared in the middle of shrinking. The icon must neither stop there nor jump back: it
    // finishes the cycle, ends at exactly full size, and no new tween follows.
    component<game::PopUp>("Pulse").Pop = false;
    world.step(10);
    EXPECT_LT(scaleOf("Icon"), 0.99f) << "the cycle runs on";
    world.run(2);
    EXPECT_EQ(scaleOf("Icon"), 1.0f);
    EXPECT_FALSE(world.system<Tweens>().isTweening(world.find("Icon")->transform()));
}

TEST_F(LevelScreenTest, PulseHaltsWhileTheClockIsFrozen) {
    load(Pulse);
    world.step(10);
    world.clock().setTimeScale(0);
    // Frames go on while game time stands still, so an unchanged scale shows that the pulse
    // follows game time.
    world.run(1);
    EXPECT_NEAR(scaleOf("Icon"), 0.95f, 1e-4);
}

TEST_F(LevelScreenTest, SpeedKeysSetTheClockUntilAnotherIsPressed) {
    load(R"({ "name": "Keys", "components": [ { "type": "KeyPressPaused" } ] })");
    world.step();
    const struct {
        int key;
        // Space is no speed key here, so its row expects the 0.05 set before it. The last row
        // follows a time scale of 0, which shows that keys are still read while the game is
        // frozen.
        float timeScale;
    } presses[] = {{KeyCode::Alpha8, 0.05f}, {KeyCode::Space, 0.05f}, {KeyCode::Alpha9, 0.3f},
                   {KeyCode::Alpha7, 0.0f},  {KeyCode::Alpha0, 1.0f}};
    for (const auto& p : presses) {
        press(p.key);
        // Half a second of frames with no key held: the speed has to last after the release.
        world.step(30);
        EXPECT_EQ(timeScale(), p.timeScale) << "after key " << p.key;
    }
}

TEST_F(LevelScreenTest, SpeedKeysAreTestedInOrderAndComeFromTheSceneData) {
    // The scene moves the fast key from digit 0 to code 32, which is Space.
    load(R"({ "name": "Keys", "components": [ { "type": "KeyPressPaused", "motionFast": 32 } ] })");
    world.step();
    auto& input = world.system<Input>();
    // Both keys go down in the same frame, so only the order of the tests decides which speed is
    // set.
    input.pressKey(KeyCode::Space);
    input.pressKey(KeyCode::Alpha9);
    world.step();
    EXPECT_EQ(timeScale(), 0.3f) << "the medium key is tested before the fast one";
    input.releaseKey(KeyCode::Space);
    input.releaseKey(KeyCode::Alpha9);
    world.step();
    press(KeyCode::Alpha0);
    EXPECT_EQ(timeScale(), 0.3f) << "digit 0 is no longer a speed key";
    press(KeyCode::Space);
    EXPECT_EQ(timeScale(), 1.0f);
}

}  // namespace
