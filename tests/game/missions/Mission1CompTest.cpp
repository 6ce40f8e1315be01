/*
 * Checks a demolition goal that counts detach requests from a building's chunks, shows the count
 * on a slider and completes the level two seconds after the 160th. The fixture loads the shipped
 * scene and drives the chunks directly, then advances the clock and reads the slider, the hidden
 * chunks and the log. Two static counters are involved: the chunks raise StructureChunk::a, and
 * the goal copies it into Mission1Comp::a as frames run. The last test plays the same scene in a
 * separate process and judges it by its log file alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/missions/Mission1Comp.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/fracture/ChunkedStructure.h"
#include "platform/frontend/fracture/StructureChunk.h"
#include "platform/frontend/visual/Material.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Slider.h"
#include "support/GameProcess.h"
#include "support/TestWorld.h"

using game::Mission1Comp;
using platform::ChunkedStructure;
using platform::StructureChunk;
using testing::HasSubstr;
using testing::Not;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// The fracturing probe as the game ships it: a building of 72 chunks, the goal on the
// demolition slider, a level controller.
class DemolitionGoal : public testing::Test {
protected:
    DemolitionGoal() {
        world.usePrefs();
        world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
        platform::Material::loadLibrary(CS_TEST_ASSETS_DIR "/materials.json", world.assets());
        // A value the goal would not start with, so that reading 0 after the first frame proves a
        // reset and not just an untouched static.
        Mission1Comp::a = 9;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(world.scenes().loadNow("FractureProbe")) << world.logText();
        world.step();
        building = world.find("Site/Building")->getComponent<ChunkedStructure>();
    }
    platform::SceneObject& goalObject() { return *world.find("Canvas/GamePlayPanel/Demolition"); }
    float slider() { return goalObject().getComponent<platform::Slider>()->value(); }
    int hiddenChunks() {
        int hidden = 0;
        for (const auto& chunk : building->chunks()) hidden += !chunk->sceneObject().activeSelf();
        return hidden;
    }
    // Requests until the count is `target`: whole collapses, then single chunks.
    void requestUpTo(int target) {
        while (StructureChunk::a + static_cast<int>(building->chunks().size()) <= target) building->collapse();
        // Fewer requests than the building has chunks are left here, so the index stays in range.
        // From 0 to 159 with 72 chunks, two collapses give 144 and chunks 0 to 14 give the other
        // 15. The index restarts at 0 on each call, so a chunk can be asked again, and a target
        // already reached requests nothing.
        for (size_t i = 0; StructureChunk::a < target; ++i) building->chunks()[i]->requestDetach();
    }

    TestWorld world;
    ChunkedStructure* building = nullptr;
};

TEST_F(DemolitionGoal, TheSliderFollowsTheCountAndThe160thRequestCompletesTheLevelTwoSecondsLater) {
    ASSERT_EQ(building->chunks().size(), 72u);
    EXPECT_EQ(Mission1Comp::a, 0) << "reset on the goal's first frame";
    requestUpTo(159);
    world.step(2);
    EXPECT_EQ(Mission1Comp::a, 159) << "the chunks' count is copied";
    EXPECT_EQ(slider(), 159);
    EXPECT_EQ(hiddenChunks(), 0);

    requestUpTo(160);
    // No frame runs between the request and this check, so the chunk must be hidden within the
    // request itself.
    EXPECT_EQ(hiddenChunks(), 1) << "the chunk of the 160th request";
    // The two runs bracket the delay: nothing is logged at 1.9 s, and the message is there at 2.1
    // s.
    world.run(1.9);
    EXPECT_FALSE(world.logged("Level Complete Fun"));
    world.run(0.2);
    EXPECT_EQ(world.count("Level Complete Fun"), 1);
    requestUpTo(162);
    // Longer than the two-second delay, so a second completion would have had time to show up in
    // the log.
    world.run(2.5);
    EXPECT_EQ(world.count("Level Complete Fun"), 1) << "later reports are ignored by the controller";
    EXPECT_GE(hiddenChunks(), 3) << "every request from the 160th on hides its chunk (falling ones hit the ground too)";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(DemolitionGoal, ADisabledGoalListensToNothingAndAnEnabledOneAgain) {
    goalObject().getComponent<Mission1Comp>()->setEnabled(false);
    requestUpTo(170);
    world.run(3);
    EXPECT_EQ(hiddenChunks(), 0) << "no listener: nothing raised, no chunk hidden";
    EXPECT_FALSE(world.logged("Level Complete Fun"));
    EXPECT_EQ(Mission1Comp::a, 170) << "the count is copied all the same";

    goalObject().getComponent<Mission1Comp>()->setEnabled(true);
    // The count is already past 160 while nobody listened, so this single request shows that a
    // later report completes the level just as the 160th does.
    requestUpTo(171);
    world.run(2.1);
    EXPECT_GE(hiddenChunks(), 1);
    EXPECT_TRUE(world.logged("Level Complete Fun"));
}

// The probe's input script, played through the real executable: the scoop's swings raise the
// count step by step and the level completes.
TEST(FractureRun, TheExcavatorKnocksChunksOffUntilTheLevelCompletes) {
    TempDir dir;
    const std::string log = dir.file("run.log");
    const auto run = testing_support::runGame(
        dir, {"--headless", "--scene", "FractureProbe", "--script", CS_TEST_ASSETS_DIR "/scripts/fracture.script",
              "--seconds", "14", "--log", log, "--prefs", dir.file("prefs.sqlite")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = testing_support::readText(log);
    EXPECT_THAT(text, Not(HasSubstr("error:")));
    std::vector<int> counts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto number = line.find("] ");
        // Keeps the lines that hold nothing but digits after the time stamp: a line ending in "]
        // 37" gives 37, while one with words is passed over.
        if (number != std::string::npos && line.find_first_not_of("0123456789", number + 2) == std::string::npos)
            counts.push_back(std::stoi(line.substr(number + 2)));
    }
    ASSERT_GE(counts.size(), 160u) << text;
    // Entry 0 must be 1, entry 159 must be 160 and so on, so a skipped, repeated or reordered
    // count fails at the first wrong entry.
    for (size_t i = 0; i < counts.size(); ++i) ASSERT_EQ(counts[i], static_cast<int>(i) + 1) << "counted one by one";
    EXPECT_THAT(text, HasSubstr("Level Complete Fun"));
}

}  // namespace
