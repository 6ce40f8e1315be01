// Progress values only an edited store holds, at the ends of int, read by the shipped screens
// that count with them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "game/flow/LevelSelection.h"
#include "game/flow/MissionUI.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Text.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::TestWorld;

// One step past either end overflows a signed int, which is undefined behaviour, so the screens
// have to test the value before they add or subtract.
constexpr int Largest = std::numeric_limits<int>::max();
constexpr int Smallest = std::numeric_limits<int>::min();

void openMainMenu(TestWorld& world) {
    ASSERT_TRUE(world.scenes().loadNow("MainMenu")) << world.logText();
    world.step();
}

// The panel is reached through its parent's transform because a path lookup in the world does not
// yield objects that are switched off. The second step lets it run a frame once it is on.
void openLevelSelection(TestWorld& world) {
    openMainMenu(world);
    world.find("Canvas")->transform().find("LevelSelection")->sceneObject().setActive(true);
    world.step();
}

void startGamePlay(TestWorld& world) {
    ASSERT_TRUE(world.scenes().loadNow("GamePlay")) << world.logText();
    world.step(2);
}

// Shared by both bad level values, which fall back to level 1. Levels count from 1 and the
// missions from 0, so its briefing is missions[0].
void expectFirstLevelWithItsBriefing(TestWorld& world) {
    EXPECT_NE(world.find("Level1"), nullptr) << "level 1's root is active";
    const auto* mission = world.findComponent<game::MissionUI>();
    ASSERT_NE(mission, nullptr);
    ASSERT_FALSE(mission->missions.empty());
    EXPECT_EQ(mission->txtMission->text, mission->missions[0]);
}

TEST(SavedValues, ExtremesAreCorrectedWithOneErrorLineNamingTheKey) {
    // `error` is matched as a part of the line, so the level rows stop before the upper bound and
    // do not depend on the number of levels. `kept` is what the store must hold afterwards: rateUs
    // stays at the largest int, while the other keys are set to 1.
    const struct {
        const char* key;
        int saved;
        std::function<void(TestWorld&)> start;
        const char* error;
        int kept;
        std::function<void(TestWorld&)> expect;
    } cases[] = {
        {"rateUs", Largest, openMainMenu, "rateUs 2147483647 cannot be raised", Largest,
         [](TestWorld& world) { EXPECT_TRUE(world.logged("] 2147483647")) << world.logText(); }},
        {"levelUnlock", Smallest, openLevelSelection, "levelUnlock -2147483648 is below 1; unlocking level 1", 1,
         [](TestWorld& world) {
             const auto* selection = world.findComponent<game::LevelSelection>();
             ASSERT_NE(selection, nullptr);
             EXPECT_TRUE(selection->levels[0]->interactable);
             EXPECT_FALSE(selection->levels[1]->interactable) << "an overflow would open every level";
         }},
        {"level", Smallest, startGamePlay, "level -2147483648 is not in 1 ... ", 1, expectFirstLevelWithItsBriefing},
        {"level", 42, startGamePlay, "level 42 is not in 1 ... ", 1, expectFirstLevelWithItsBriefing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.saved));
        // A world for each row keeps the errors and saved values of one case out of the next.
        TestWorld world;
        world.usePrefs();
        testing_support::loadShippedAssets(world);
        world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
        // Saved before the start function runs, since opening the screen is what reads and
        // corrects it.
        world.prefs().setInt(c.key, c.saved);

        c.start(world);
        // ElementsAre with a single matcher also fails on a second error, so a screen that reports
        // the same value twice is caught.
        EXPECT_THAT(world.errors(), ElementsAre(HasSubstr(std::string("error: ") + c.error))) << world.logText();
        EXPECT_EQ(world.prefs().getInt(c.key, 0), c.kept);
        c.expect(world);
    }
}

}  // namespace
