// Levels 2 and 3 of the shipped "GamePlay": where the brick job's items are picked up, wait
// after a refused drop, and are laid.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "game/tasks/PlacingBricks.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/services/input/Input.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// The space between two bricks of a row.
constexpr float Joint = 0.06f;

struct Box {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
};

// The world box of an object's shape (the primitives fill the unit cube).
Box boxOf(const SceneObject& object) {
    const glm::mat4 toWorld = object.transform().localToWorldMatrix();
    Box box;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point = toWorld * glm::vec4(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                                    corner & 4 ? 0.5f : -0.5f, 1);
        box.min = glm::min(box.min, point);
        box.max = glm::max(box.max, point);
    }
    return box;
}

// How far apart two boxes are along the axis that parts them most; below 0 they overlap.
float gap(const Box& a, const Box& b) {
    const glm::vec3 apart = glm::max(b.min - a.max, a.min - b.max);
    return std::max({apart.x, apart.y, apart.z});
}

class BrickLevel : public testing::Test {
protected:
    void load(int level) {
        ASSERT_TRUE(testing_support::loadShippedGamePlay(world, level)) << world.logText();
        root = "Levels/Level" + std::to_string(level);
        if (level == 3) {
            // As the truck's arrival on the yard's marker leaves it.
            anyObject("Main Camera").setActive(false);
            anyObject("YardCam").setActive(true);
            anyObject("BlockPhase").setActive(true);
            world.step();
        }
    }

    SceneObject& anyObject(const std::string& name) {
        SceneObject* found = nullptr;
        world.forEachObject([&](SceneObject& candidate) {
            if (candidate.name() == name && candidate.path().starts_with(root + "/")) found = &candidate;
            return found == nullptr;
        });
        if (!found) throw std::runtime_error("no " + name + " under " + root);
        return *found;
    }
    game::PlacingBricks& job() { return *anyObject("Job").getComponent<game::PlacingBricks>(); }

    glm::vec2 pixelOf(glm::vec3 point) {
        const Camera& camera = *Camera::main(world.engine());
        const glm::vec4 clip = camera.projectionMatrix(camera.aspect()) * camera.viewMatrix() * glm::vec4(point, 1);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {(ndc.x + 1) / 2 * 1280, (1 - ndc.y) / 2 * 720};
    }
    // The item a touch on the stack picks up.
    SceneObject& pickFrom(const std::string& stack, const std::string& item) {
        world.system<Input>().pointerDown(pixelOf(anyObject(stack).transform().position()));
        world.step();
        SceneObject* made = nullptr;
        world.forEachObject([&](SceneObject& candidate) {
            if (candidate.name() == item && candidate.activeInHierarchy()) made = &candidate;
            return true;
        });
        if (!made) throw std::runtime_error("a touch on " + stack + " picked up no " + item + ":\n" + world.logText());
        return *made;
    }

    testing_support::TestWorld world;
    std::string root;
};

struct Supply {
    int level;
    const char* stack;
    const char* item;
};

class ItemPickedUp : public BrickLevel, public testing::WithParamInterface<Supply> {};

// A refused item flies back to where it was picked up, so that spot must be clear of the stack.
TEST_P(ItemPickedUp, IsInFrontOfItsStackNotInsideIt) {
    const Supply supply = GetParam();
    load(supply.level);
    if (std::string(supply.item) == "Brick") job().InatilizeBrickItems();
    SceneObject& item = pickFrom(supply.stack, supply.item);
    EXPECT_GT(gap(boxOf(item), boxOf(anyObject(supply.stack))), 0.1f);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

INSTANTIATE_TEST_SUITE_P(Levels, ItemPickedUp,
                         testing::Values(Supply{2, "CementStack", "Cement"}, Supply{2, "BrickStack", "Brick"},
                                         Supply{3, "CementStack", "Cement"}, Supply{3, "BrickStack", "Brick"}),
                         [](const testing::TestParamInfo<Supply>& info) {
                             return "Level" + std::to_string(info.param.level) + info.param.item;
                         });

TEST_F(BrickLevel, TheWallsPlacesStayAJointAwayFromThePillars) {
    load(2);
    for (const char* pillar : {"ColumnLeft", "ColumnRight"}) {
        const Box column = boxOf(anyObject(pillar));
        for (const auto& place : job().placingPosition) {
            SCOPED_TRACE(place->sceneObject().name());
            EXPECT_GE(gap(boxOf(place->sceneObject()), column), Joint - 1e-4f) << pillar;
        }
    }
}

}  // namespace
