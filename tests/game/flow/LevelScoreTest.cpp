/*
 * Checks how a finished level run becomes stars, a shown result and a saved best. The first tests
 * call the star rule, the text helpers and the reading and saving of a best directly, with no
 * scene. The fixture's tests then play the whole flow: store the level number, load the scene, let
 * game time pass, report the end through the GameManager singleton, and read the score, the
 * preference store and the panel's labels. The level number has to be stored before the scene is
 * loaded, and the singletons belong to the scene loaded last.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/LevelScore.h"
#include "game/flow/Preferences.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Text.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "support/TestWorld.h"

using game::GameManager;
using game::LevelBest;
using game::LevelScore;
using game::StarRule;

namespace {

// Time picks a base of 3, 2 or 1 stars, with both limits inclusive: 10 s still gives 3 and 10.01 s
// gives 2. Each full group of mistakesPerStar then takes one star off, down to a floor of 1. With
// 5 s and 3 mistakes, 3 / 2 is one full group, so 3 - 1 = 2 stars; 99 mistakes still leave 1.
TEST(StarRule, TimeGivesTheStarsAndEveryFewMistakesCostOneButNeverTheLast) {
    const StarRule rule{10, 20, 2};
    const struct {
        double seconds;
        int mistakes;
        int stars;
    } cases[] = {{5, 0, 3},  {10, 0, 3},  {10.01, 0, 2}, {20, 0, 2}, {20.5, 0, 1}, {5, 1, 3},
                 {5, 2, 2},  {5, 3, 2},   {5, 4, 1},     {5, 99, 1}, {30, 9, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(rule.starsFor(c.seconds, c.mistakes), c.stars) << c.seconds << " s, " << c.mistakes << " mistakes";
}

TEST(StarRule, AnUnusableRuleSaysWhy) {
    // The default rule has to pass its own check, because it is what a level with a faulty or
    // absent rule is scored by.
    EXPECT_EQ(StarRule{}.fault(), "");
    EXPECT_EQ(StarRule({0, 20, 1}).fault(), "threeStarSeconds must be above 0");
    // Only a two-star limit below the three-star one is refused here; the message leaves equal
    // limits allowed.
    EXPECT_EQ(StarRule({30, 20, 1}).fault(), "twoStarSeconds must not be below threeStarSeconds");
    EXPECT_EQ(StarRule({10, 20, 0}).fault(), "mistakesPerStar must be at least 1");
}

TEST(LevelBestText, StarsAndPlayTimesReadAsThePlayerSeesThem) {
    EXPECT_EQ(game::starsText(0), "\u2606\u2606\u2606");
    EXPECT_EQ(game::starsText(2), "\u2605\u2605\u2606");
    EXPECT_EQ(game::playTimeText(6049), "0:06.0");
    // 754321 ms is 12 minutes (720000 ms) plus 34321 ms, shown with one decimal as 34.3. Seconds
    // are padded to two digits, as the 06 above shows, but minutes are not.
    EXPECT_EQ(game::playTimeText(754321), "12:34.3");
}

// A saved best is read back only while it could have been saved: anything else is one error line
// and is forgotten, in the store too.
TEST(LevelBestRead, HostileSavedValuesAreRefusedWithOneErrorLine) {
    // Each row gives the stored pair, the pair that must come back and the number of error lines.
    // Time and stars are judged separately: in the row with -5 ms the time falls back to 0 while
    // its 2 stars survive. MaxMilliseconds itself is still accepted, and 0 with 0 is a valid "no
    // result" that causes no error.
    const struct {
        int time;
        int stars;
        int readTime;
        int readStars;
        int errors;
    } cases[] = {
        {65000, 2, 65000, 2, 0},
        {0, 0, 0, 0, 0},
        {-5, 2, 0, 2, 1},
        {INT_MAX, 3, 0, 3, 1},
        {LevelBest::MaxMilliseconds, 1, LevelBest::MaxMilliseconds, 1, 0},
        {1000, 4, 1000, 0, 1},
        {INT_MIN, -1, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.time) + " ms, " + std::to_string(c.stars) + " stars");
        // A new world for each row keeps the store and the error list of one row out of the next.
        testing_support::TestWorld world;
        world.usePrefs();
        world.prefs().setInt("bestTime4", c.time);
        world.prefs().setInt("bestStars4", c.stars);

        const LevelBest best = LevelBest::read(world.prefs(), world.log(), 4);
        EXPECT_EQ(best.milliseconds, c.readTime);
        EXPECT_EQ(best.stars, c.readStars);
        const auto errors = world.errors();
        ASSERT_EQ(static_cast<int>(errors.size()), c.errors) << world.logText();
        if (c.errors) {
            // Either key may be the one at fault, so the first line only has to name one of them.
            EXPECT_TRUE(errors[0].find("bestTime4") != std::string::npos ||
                        errors[0].find("bestStars4") != std::string::npos)
                << errors[0];
        }

        // The second read finds the refused value already gone from the store. Were it only
        // ignored, this read would report it again and the count would double.
        LevelBest::read(world.prefs(), world.log(), 4);
        EXPECT_EQ(static_cast<int>(world.errors().size()), c.errors) << "a refused value is reported once";
    }
}

TEST(LevelBestRead, AbsentKeysAreNoResultAndEachLevelHasItsOwn) {
    testing_support::TestWorld world;
    world.usePrefs();
    // Only level 2 is saved, so the zeros read for level 3 show that the level number is part of
    // the key and that a missing key is not treated as a bad value.
    LevelBest{3000, 3}.save(world.prefs(), 2);
    const LevelBest two = LevelBest::read(world.prefs(), world.log(), 2);
    const LevelBest three = LevelBest::read(world.prefs(), world.log(), 3);
    EXPECT_EQ(two.milliseconds, 3000);
    EXPECT_EQ(two.stars, 3);
    EXPECT_EQ(three.milliseconds, 0);
    EXPECT_EQ(three.stars, 0);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// "GamePlay" with three levels, the controller's panels and a score: level 1 has three stars
// within 10 s and two within 20 s, a star lost every 2 mistakes; level 2's rule is faulty;
// level 3 has none.
class LevelScoreTest : public testing::Test {
protected:
    LevelScoreTest() {
        world.usePrefs();
        // The result panel and its labels start inactive with their parent, so a test can find
        // them only once the level has been completed. The rules list is matched to levels by
        // position: its first entry is for level 1, the second, with a zero limit, for level 2,
        // and level 3 is past its end.
        world.writeScene("GamePlay", R"({ "objects": [
            { "id": "l1", "name": "Level1", "active": false }, { "id": "l2", "name": "Level2", "active": false },
            { "id": "l3", "name": "Level3", "active": false },
            { "name": "Loader", "components": [ { "type": "LevelManager",
                "Levels": [ { "ref": "l1" }, { "ref": "l2" }, { "ref": "l3" } ] } ] },
            { "name": "Canvas", "children": [
                { "id": "play", "name": "GamePlay" },
                { "id": "complete", "name": "LevelComplete", "active": false, "children": [
                    { "id": "next", "name": "Next" },
                    { "id": "stars", "name": "Stars", "components": [ { "type": "Text" } ] },
                    { "id": "time", "name": "Time", "components": [ { "type": "Text" } ] },
                    { "id": "newBest", "name": "NewBest" } ] },
                { "id": "over", "name": "GameOver", "active": false },
                { "id": "pause", "name": "Pause", "active": false },
                { "id": "wait", "name": "PleaseWait", "components": [ { "type": "Slider" } ] } ] },
            { "name": "Controller", "components": [ { "type": "GameManager",
                "pnLevelComplete": { "ref": "complete" }, "pnGamePlay": { "ref": "play" }, "pnGameOver": { "ref": "over" },
                "pnPause": { "ref": "pause" }, "nextButton": { "ref": "next" }, "pnPleaseWait": { "ref": "wait" },
                "slider": { "ref": "wait" } } ] },
            { "name": "Score", "components": [ { "type": "LevelScore",
                "rules": [ { "threeStarSeconds": 10, "twoStarSeconds": 20, "mistakesPerStar": 2 },
                           { "threeStarSeconds": 0 } ],
                "starsLabel": { "ref": "stars" }, "timeLabel": { "ref": "time" }, "newBest": { "ref": "newBest" } } ] } ] })");
    }
    // Stores the level first, since the scene picks its level and rule from the preferences as it
    // starts. The step lets the components run their first frame before a test uses them.
    void startLevel(int level) {
        game::Preferences::Instance()->Level(level);
        world.scenes().loadNow("GamePlay");
        world.step();
    }
    // Reports the win, then runs two frames so that the result is on screen before the labels are
    // read.
    void complete() {
        GameManager::instance->LevelComplete();
        world.step(2);
    }
    // Looks the singleton up on each call, so it stays right after a test loads the scene again; a
    // reference kept across startLevel would point into the old scene.
    LevelScore& score() { return *LevelScore::instance; }
    std::string label(const char* path) { return world.find(path)->getComponent<platform::Text>()->text; }
    // The default of -1 is neither a valid time nor a valid star count, so it tells "nothing
    // stored" apart from a stored 0.
    int saved(const std::string& key) { return world.prefs().getInt(key, -1); }

    testing_support::TestWorld world;
};

TEST_F(LevelScoreTest, PlayTimeLeavesOutPausesAndTheResultIsSavedAndShown) {
    startLevel(1);
    world.run(4);
    GameManager::instance->btn_pause();
    // These 30 s pass while the game is paused. Counted in, they would give 36 s and a single star
    // by time; left out, play time is 4 + 2 = 6 s.
    world.run(30);
    GameManager::instance->btn_resume();
    world.run(2);
    score().noteMistake();
    score().noteMistake();
    complete();
    // Comes after the end on purpose: the count must stay at 2, which costs one star (3 - 2 / 2 =
    // 2).
    score().noteMistake();

    EXPECT_NEAR(score().seconds(), 6, 0.05);
    EXPECT_EQ(score().mistakes(), 2) << "a mistake after the end does not count";
    EXPECT_EQ(score().stars(), 2);
    // The 50 ms allowance is three frames of 1/60 s, since runs and pauses begin and end on frame
    // boundaries.
    EXPECT_NEAR(saved("bestTime1"), 6000, 50);
    EXPECT_EQ(saved("bestStars1"), 2);
    EXPECT_EQ(label("Canvas/LevelComplete/Stars"), "\u2605\u2605\u2606");
    EXPECT_EQ(label("Canvas/LevelComplete/Time"), "Time 0:06.0    Mistakes 2    Best 0:06.0");
    EXPECT_TRUE(world.find("Canvas/LevelComplete/NewBest"));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// The best time and the best stars are each the best of any run, so a slower clean run can
// raise the stars without taking the time.
TEST_F(LevelScoreTest, ASlowerRunKeepsTheBestTimeAndRaisesOnlyTheStars) {
    // The earlier best is faster but has fewer stars, so the new run of 8 s without mistakes wins
    // on stars (3 against 1) and loses on time (8000 against 3000 ms).
    world.prefs().setInt("bestTime1", 3000);
    world.prefs().setInt("bestStars1", 1);
    startLevel(1);
    world.run(8);
    complete();

    EXPECT_EQ(score().stars(), 3);
    EXPECT_EQ(saved("bestTime1"), 3000);
    EXPECT_EQ(saved("bestStars1"), 3);
    // Without mistakes the label leaves out the mistakes part altogether.
    EXPECT_EQ(label("Canvas/LevelComplete/Time"), "Time 0:08.0    Best 0:03.0");
    EXPECT_FALSE(world.find("Canvas/LevelComplete/NewBest"));
}

TEST_F(LevelScoreTest, AHostileSavedBestGivesWayToTheRunsResult) {
    // Taken at face value, neither number could be beaten: no run is shorter than -40 ms or earns
    // more than 9 stars. Both have to be dropped for the run's 25 s and 1 star to be saved, at one
    // error line each.
    world.prefs().setInt("bestTime1", -40);
    world.prefs().setInt("bestStars1", 9);
    startLevel(1);
    world.run(25);
    complete();

    EXPECT_NEAR(saved("bestTime1"), 25000, 50);
    EXPECT_EQ(saved("bestStars1"), 1);
    EXPECT_TRUE(world.find("Canvas/LevelComplete/NewBest"));
    EXPECT_EQ(world.errors().size(), 2u) << world.logText();
}

TEST_F(LevelScoreTest, ALostLevelScoresNothing) {
    startLevel(1);
    world.run(3);
    GameManager::instance->GameOver();
    world.step();
    // The loss is already decided, so this late win must change nothing. The -1 results below show
    // that no key was written, not even a zero.
    GameManager::instance->LevelComplete();
    world.run(3);

    EXPECT_EQ(score().stars(), 0);
    EXPECT_EQ(saved("bestTime1"), -1);
    EXPECT_EQ(saved("bestStars1"), -1);
}

TEST_F(LevelScoreTest, AFaultyOrMissingRuleFallsBackToTheDefault) {
    const StarRule fallback;
    for (int level : {2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        startLevel(level);
        // One second past the default three-star limit must give exactly 2 stars. The time comes
        // from the rule itself, so other default limits keep the test valid as long as the
        // two-star limit lies more than a second higher.
        world.run(fallback.threeStarSeconds + 1);
        complete();
        EXPECT_EQ(score().stars(), 2);
    }
    const auto errors = world.errors();
    // Both levels ran in the same world, so its error list covers both: the faulty rule of level 2
    // is reported once, and the absent rule of level 3 is no error.
    ASSERT_EQ(errors.size(), 1u) << world.logText();
    EXPECT_NE(errors[0].find("star rule of level 2: threeStarSeconds must be above 0"), std::string::npos) << errors[0];
}

}  // namespace
