/*
 * Loads a wall of chunks into a simulated world, sets a body moving against it and checks which
 * chunks come loose. wallScene writes the scene as JSON, load puts it in place and fetches the
 * wall, and after some simulated time the tests read the outcome through looseChunks and chunk.
 * Until load has run, wall is null, so load comes before looseChunks. The chunks of a 3 x 3 x 1
 * wall are centred at x -1, 0 and 1, y 0.5, 1.5 and 2.5, and z 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/fracture/ChunkedStructure.h"
#include "platform/fracture/StructureChunk.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A wall of 1 m chunks, 100 kg each and loosened by 2000 N, standing on the ground with its
// face toward -z.
std::string wallScene(glm::ivec3 counts) {
    const std::string vector =
        "[" + std::to_string(counts.x) + ", " + std::to_string(counts.y) + ", " + std::to_string(counts.z) + "]";
    // Size and counts take the same text, so a cell is 1 m on each side before jitter; for 3 x 3 x
    // 1 the mass comes to 900.
    return R"({ "objects": [
        { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] },
        { "name": "Wall", "components": [ { "type": "ChunkedStructure", "size": )" +
           vector + R"(, "counts": )" + vector + R"(, "jitter": 0.2, "seed": 7, "forceThreshold": 2000, "mass": )" +
           std::to_string(100 * counts.x * counts.y * counts.z) + R"( } ] } ] })";
}

class Structure : public testing::Test {
protected:
    void load(const std::string& scene) {
        world.writeScene("Wall", scene);
        ASSERT_TRUE(world.engine().scenes().loadNow("Wall")) << world.logText();
        world.step();
        wall = world.engine().find("Wall")->getComponent<ChunkedStructure>();
    }
    StructureChunk& chunk(int x, int y, int z = 0) {
        const std::string path = "Wall/Chunk_" + std::to_string(x) + "_" + std::to_string(y) + "_" + std::to_string(z);
        SceneObject* found = world.engine().find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->getComponent<StructureChunk>();
    }
    std::vector<std::string> looseChunks() {
        std::vector<std::string> names;
        for (const auto& piece : wall->chunks())
            if (piece->loose()) names.push_back(piece->sceneObject().name());
        return names;
    }
    // A block thrown without gravity at the wall's face, `speed` m/s along +z.
    void throwBlock(glm::vec3 from, float speed, float mass) {
        SceneObject& block = world.engine().createObject("Block");
        block.transform().setPosition(from);
        block.addComponent<BoxCollider>().size = glm::vec3(0.4f);
        auto& body = block.addComponent<RigidBody>();
        body.mass = mass;
        // Without gravity the block keeps its height: at 0.5 m/s its front needs 1.6 s for the 0.8
        // m to the wall's face and would otherwise have dropped to the ground by then.
        body.useGravity = false;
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
    // Compared exactly, with no tolerance: a chunk that stays in the wall must not shift at all
    // when the one beside it is torn out.
    EXPECT_EQ(chunk(1, 2).transform().position(), glm::vec3(0, 2.5f, 0)) << "its neighbours stand where they stood";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(Structure, ALightTouchDetachesNothing) {
    load(wallScene({3, 3, 1}));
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
    SceneObject& scoop = world.engine().createObject("Scoop");
    scoop.transform().setPosition({-3, 1.5f, -0.2f});
    scoop.addComponent<BoxCollider>().size = glm::vec3(0.6f);
    scoop.addComponent<RigidBody>().isKinematic = true;
    // The scoop's leading side starts at x = -2.7 and stops near -1.3, about 0.2 m past the wall's
    // side at -1.5. At 0.2 m/s that takes about 350 steps of 4 mm, at 5 m/s about 14 of 0.1 m.
    while (scoop.transform().position().x < -1.6f) {
        scoop.transform().translate({speed * 0.02f, 0, 0});
        world.engine().step(GameClock::fixedDeltaTime);
    }
    run(1);
    if (speed < 1)
        EXPECT_TRUE(looseChunks().empty());
    else
        EXPECT_EQ(looseChunks(), std::vector<std::string>{"Chunk_0_1_0"});
}

INSTANTIATE_TEST_SUITE_P(Speeds, StructureScooped, testing::Values(0.2f, 5.0f));

}  // namespace
