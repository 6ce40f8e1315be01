/*
 * Tests a breakable wall in a simulated world: what a thrown block, a driven scoop, a direct
 * impact or a full collapse sets loose, what then falls for want of support, and how bad data is
 * reported. The Structure fixture writes a JSON scene, loads it and steps once, after which wall
 * points at the loaded component and looseChunks and chunk read its state. The StructureData tests
 * build their own worlds, because they need broken or inactive scenes. StructureChunk holds static
 * state shared by the tests, so counts are compared only after a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/Scene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/fracture/ChunkedStructure.h"
#include "platform/frontend/fracture/StructureChunk.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A wall of 1 m chunks, 100 kg each and loosened by 2000 N, standing on the ground with its
// face toward -z.
std::string wallScene(glm::ivec3 counts, float jitter = 0.2f) {
    const std::string vector =
        "[" + std::to_string(counts.x) + ", " + std::to_string(counts.y) + ", " + std::to_string(counts.z) + "]";
    return R"({ "objects": [
        { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] },
        { "name": "Wall", "components": [ { "type": "ChunkedStructure", "size": )" +
           vector + R"(, "counts": )" + vector + R"(, "jitter": )" + std::to_string(jitter) + R"(, "seed": 7, "forceThreshold": 2000, "mass": )" +
           std::to_string(100 * counts.x * counts.y * counts.z) + R"( } ] } ] })";
}

class Structure : public testing::Test {
protected:
    void load(const std::string& scene) {
        world.writeScene("Wall", scene);
        ASSERT_TRUE(world.scenes().loadNow("Wall")) << world.logText();
        world.step();
        // The component is owned by the scene loaded here and is fetched after the step, by which
        // time the chunks have had their first frame.
        wall = world.find("Wall")->getComponent<ChunkedStructure>();
    }
    StructureChunk& chunk(int x, int y, int z = 0) {
        const std::string path = "Wall/Chunk_" + std::to_string(x) + "_" + std::to_string(y) + "_" + std::to_string(z);
        SceneObject* found = world.find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->getComponent<StructureChunk>();
    }
    std::vector<std::string> looseChunks() {
        std::vector<std::string> names;
        // Names come in the order of wall->chunks(), so an expected list with more than one name
        // would have to follow it.
        for (const auto& piece : wall->chunks())
            if (piece->loose()) names.push_back(piece->sceneObject().name());
        return names;
    }
    // A block thrown without gravity at the wall's face, `speed` m/s along +z.
    void throwBlock(glm::vec3 from, float speed, float mass) {
        SceneObject& block = world.createObject("Block");
        block.transform().setPosition(from);
        block.addComponent<BoxCollider>().setSize(glm::vec3(0.4f));
        auto& body = block.addComponent<RigidBody>();
        body.setMass(mass);
        body.setUseGravity(false);
        body.setVelocity({0, 0, speed});
    }
    void run(double seconds) { world.run(seconds); }

    TestWorld world;
    ChunkedStructure* wall = nullptr;
};

TEST_F(Structure, HitHardEnoughItLosesTheChunkWhereItWasHitAndNoOther) {
    load(wallScene({3, 3, 1}));
    ASSERT_EQ(wall->chunks().size(), 9u);
    const glm::vec3 before = chunk(0, 2).transform().position();
    throwBlock({-1, 2.5f, -1.5f}, 12, 50);
    run(1.5);
    EXPECT_EQ(looseChunks(), std::vector<std::string>{"Chunk_0_2_0"});
    EXPECT_LT(chunk(0, 2).transform().position().y, before.y - 1.5f) << "it fell to the ground";
    EXPECT_GT(chunk(0, 2).transform().position().z, 1) << "pushed on by the block";
    EXPECT_EQ(chunk(1, 2).transform().position(), glm::vec3(0, 2.5f, 0)) << "its neighbours stand where they stood";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(Structure, ALightTouchDetachesNothing) {
    load(wallScene({3, 3, 1}));
    // The block's front starts at z = -1.3 and the wall's face is at -0.5, so it arrives after 0.8
    // / 0.5 = 1.6 s, inside the 2 s that are run.
    throwBlock({-1, 2.5f, -1.5f}, 0.5f, 50);
    run(2);
    EXPECT_TRUE(looseChunks().empty());
    EXPECT_EQ(StructureChunk::a, 0) << "a contact below the threshold is no detach request";
}

// The excavator's scoop: a kinematic body driven through the wall's second row, 0.5 m deep.
class StructureScooped : public Structure, public testing::WithParamInterface<float> {};

TEST_P(StructureScooped, KnocksOutWhatItRunsIntoFastButNotSlowly) {
    const float speed = GetParam();
    load(wallScene({3, 3, 1}));
    SceneObject& scoop = world.createObject("Scoop");
    scoop.transform().setPosition({-3, 1.5f, -0.2f});
    scoop.addComponent<BoxCollider>().setSize(glm::vec3(0.6f));
    scoop.addComponent<RigidBody>().setKinematic(true);
    while (scoop.transform().position().x < -1.6f) {
        // speed is in m/s only while a fixed step lasts 0.02 s; the body is moved by hand, once
        // before each step.
        scoop.transform().translate({speed * 0.02f, 0, 0});
        world.stepFrame(GameClock::fixedDeltaTime);
    }
    run(1);
    if (speed < 1)
        EXPECT_TRUE(looseChunks().empty());
    else
        EXPECT_EQ(looseChunks(), std::vector<std::string>{"Chunk_0_1_0"});
}

INSTANTIATE_TEST_SUITE_P(Speeds, StructureScooped, testing::Values(0.2f, 5.0f));

// Knocked out from below: a chunk still held through its neighbours stands; one that touches
// the rest only along an edge, or nothing at all, falls.
TEST_F(Structure, ChunksLeftWithoutSupportFallAndOnlyThose) {
    load(wallScene({3, 3, 1}, 0));
    // The point is 0.5 m from the centre of Chunk_1_0_0 and about 1.12 m from the centres of its
    // neighbours, so with a reach of 0.6 one chunk is hit.
    wall->impact({0, 0.5f, -0.5f}, 0.6f, 1e5f);
    run(0.5);
    EXPECT_EQ(looseChunks(), std::vector<std::string>{"Chunk_1_0_0"});
    EXPECT_EQ(chunk(1, 1).transform().position(), glm::vec3(0, 1.5f, 0)) << "held by its side neighbours";

    // Takes out Chunk_0_1_0. Chunk_0_2_0 above it now hangs on Chunk_1_2_0, which reaches the
    // ground by way of the column at x = 1.
    wall->impact({-1, 1.5f, -0.5f}, 0.6f, 1e5f);
    run(0.5);
    EXPECT_FALSE(chunk(0, 2).loose()) << "still held through the top row";
    // With Chunk_2_1_0 gone too, nothing joins the middle chunk and the top row to the two bottom
    // chunks, so all four fall together.
    wall->impact({1, 1.5f, -0.5f}, 0.6f, 1e5f);
    run(1);
    for (const auto& [x, y] : {std::pair{1, 1}, {0, 2}, {1, 2}, {2, 2}}) {
        SCOPED_TRACE(chunk(x, y).sceneObject().name());
        EXPECT_TRUE(chunk(x, y).loose());
        // Row 2 rests at 2.5 m, so for the top chunks this asks for a fall of more than half a
        // metre.
        EXPECT_LT(chunk(x, y).transform().position().y, 2.0f) << "it fell";
    }
    EXPECT_FALSE(chunk(0, 0).loose());
    EXPECT_FALSE(chunk(2, 0).loose());
}

TEST_F(Structure, AChunkTouchingOnlyAlongAnEdgeIsNotHeld) {
    load(wallScene({2, 2, 1}, 0));
    // Removing Chunk_0_1_0 and then Chunk_1_0_0 leaves two chunks on a diagonal that meet along
    // the line x = 0, y = 1.
    wall->impact({-0.5f, 1.5f, -0.5f}, 0.6f, 1e5f);
    wall->impact({0.5f, 0.5f, -0.5f}, 0.6f, 1e5f);
    run(0.5);
    EXPECT_TRUE(chunk(1, 1).loose()) << "it met Chunk_0_0_0 only at an edge";
    EXPECT_FALSE(chunk(0, 0).loose());
}

TEST_F(Structure, ImpactsBelowTheThresholdOrOutOfReachDetachNothing) {
    load(wallScene({3, 3, 1}));
    wall->impact({0, 1.5f, 0}, 0.6f, 1500);
    // The nearest part of the wall is its face at z = -0.5, 4.5 m from this point and well past
    // the reach of 1.
    wall->impact({0, 1.5f, -5}, 1, 1e5f);
    run(0.2);
    EXPECT_TRUE(looseChunks().empty());
    EXPECT_EQ(StructureChunk::a, 0);
}

// Every request counts, whether or not the chunk came loose, and logs the count alone; the
// goal's notification needs a listener.
TEST_F(Structure, EveryDetachRequestCountsAndOnlyAListenedGoalHidesChunks) {
    StructureChunk::a = 7;
    load(wallScene({10, 5, 2}));
    ASSERT_EQ(wall->chunks().size(), 100u);
    EXPECT_EQ(StructureChunk::a, 0) << "reset on the chunks' first frame";
    wall->collapse();
    EXPECT_EQ(StructureChunk::a, 100);
    EXPECT_TRUE(world.logged("100"));
    wall->collapse();
    EXPECT_EQ(StructureChunk::a, 200) << "requests on loose chunks count too";
    // The second collapse runs through 101 to 200 and so passes 160 once; the bracket and space
    // keep the match to a number right after a bracket.
    EXPECT_EQ(world.count("] 160"), 1);
    for (const auto& piece : wall->chunks()) EXPECT_TRUE(piece->sceneObject().activeSelf()) << "nobody listens";

    int raised = 0;
    const auto token = StructureChunk::GameComplete.subscribe([&] { ++raised; });
    // The 100 requests of the next collapse then count 159 to 258, and 99 of those are at or above
    // 160.
    StructureChunk::a = 158;
    wall->collapse();
    EXPECT_EQ(raised, 99) << "from the 160th request on, every one";
    int hidden = 0;
    for (const auto& piece : wall->chunks()) hidden += !piece->sceneObject().activeSelf();
    EXPECT_EQ(hidden, 99);
    // GameComplete is static and outlives the test, while the listener writes to the local raised,
    // so it has to be taken off before the test returns.
    StructureChunk::GameComplete.unsubscribe(token);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST(StructureData, BadGenerationDataIsReportedWithTheObjectAndTheField) {
    struct Case {
        const char* fields;
        const char* error;
        // How many chunks are made in spite of the error: a jitter out of range is reported and
        // the structure still built, the other faults leave it empty.
        size_t chunks;
    };
    const Case cases[] = {
        {R"("counts": [2.5, 1, 1])", "counts must be whole numbers", 0},
        {R"("counts": [100, 100, 1])", "4096 chunks in all", 0},
        {R"("counts": [2, 1, 1], "size": [2, 0, 1])", "size must be positive", 0},
        {R"("counts": [2, 1, 1], "mass": -3)", "mass must be positive", 0},
        {R"("counts": [2, 1, 1], "jitter": 0.9)", "jitter must be from 0 to 0.4", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld bad;
        bad.writeScene("Bad", std::string(R"({ "objects": [ { "name": "Wall", "components": [ { "type": "ChunkedStructure", )") +
                                  c.fields + " } ] } ] }");
        ASSERT_TRUE(bad.scenes().loadNow("Bad")) << bad.logText();
        // Read with no step after the load: the load itself succeeds on bad data and the error is
        // already logged by then.
        const auto errors = bad.errors();
        ASSERT_EQ(errors.size(), 1u) << bad.logText();
        EXPECT_NE(errors[0].find("ChunkedStructure on \"Wall\": "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_EQ(bad.find("Wall")->getComponent<ChunkedStructure>()->chunks().size(), c.chunks);
    }
}

// Level roots start inactive: the chunks are made when the structure first wakes, once.
TEST(StructureData, AStructureUnderAnInactiveRootMakesItsChunksWhenItFirstWakes) {
    TestWorld world;
    world.writeScene("Level", R"({ "objects": [ { "name": "Level", "active": false, "children": [
        { "name": "Wall", "components": [ { "type": "ChunkedStructure", "size": [2, 2, 1], "counts": [2, 2, 1] } ] } ] } ] })");
    ASSERT_TRUE(world.scenes().loadNow("Level")) << world.logText();
    SceneObject& level = *world.activeScene().roots().front();
    world.step();
    EXPECT_TRUE(level.transform().children().front()->children().empty());
    level.setActive(true);
    world.step();
    const auto& chunks = world.find("Level/Wall")->getComponent<ChunkedStructure>()->chunks();
    EXPECT_EQ(chunks.size(), 4u);
    level.setActive(false);
    level.setActive(true);
    world.step();
    // Counted on the transform, where a second batch would show as 8 children.
    EXPECT_EQ(world.find("Level/Wall")->transform().children().size(), 4u) << "made once";
    EXPECT_TRUE(chunks.front()->sceneObject().getComponent<BoxCollider>()->isActiveAndEnabled());
    EXPECT_FALSE(chunks.front()->sceneObject().getComponent<RigidBody>()->isActiveAndEnabled()) << "standing chunks are static";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
