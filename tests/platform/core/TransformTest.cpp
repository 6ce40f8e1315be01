/*
 * Pins down the conventions of rotations and of the transform hierarchy: angles in degrees read
 * back from 0 to 360, forward as +Z, and world poses composed from parent scale, rotation and
 * position. The tests set a pose through one accessor and read it through another, so local and
 * world values are checked against each other. Comparisons go through a tolerance, wider where
 * angles are recovered from a quaternion.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Euler.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(Euler, AnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 in, out;
    };
    const Case cases[] = {
        {{0, -10, 0}, {0, 350, 0}},
        {{0, 0, -10}, {0, 0, 350}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 200, 10}, {330, 200, 10}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) expectNear(eulerFromQuat(quatFromEuler(c.in)), c.out, 1e-3f);
}

TEST(Euler, PositiveYawTurnsForwardTowardRight) {
    expectNear(quatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    expectNear(lookRotation({1, 0, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    // Looking backwards must be a half turn about Y; a half turn about X would also face -Z but
    // leave up pointing down.
    expectNear(lookRotation({0, 0, -1}) * glm::vec3(0, 1, 0), {0, 1, 0});
}

TEST(TransformTest, WorldPoseFollowsParents) {
    TestWorld world;
    Transform& parent = world.engine().createObject("Parent").transform();
    Transform& child = world.engine().createObject("Child", &parent).transform();
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale(glm::vec3(2));
    child.setLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is doubled by the parent's scale to (0, 0, 2), turned by the 90 degree
    // yaw to (2, 0, 0), then moved by 10 along X.
    expectNear(child.position(), {12, 0, 0});
    expectNear(child.eulerAngles(), {0, 90, 0}, 1e-3f);
    child.setPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0); yaw leaves it alone and the scale of 2 halves
    // it.
    expectNear(child.localPosition(), {0, 2, 0});
    child.setRotation(quatFromEuler({0, 0, 0}));
    // Cancelling the parent's yaw of 90 takes a local yaw of -90, which reads back as 270.
    expectNear(child.localEulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNot) {
    TestWorld world;
    Transform& a = world.engine().createObject("A").transform();
    Transform& b = world.engine().createObject("B").transform();
    Transform& load = world.engine().createObject("Load").transform();
    a.setPosition({5, 0, 0});
    a.setEulerAngles({0, 45, 0});
    a.setLocalScale(glm::vec3(2));
    load.setPosition({1, 2, 3});
    load.setEulerAngles({10, 20, 30});

    load.setParent(&a);
    expectNear(load.position(), {1, 2, 3});
    expectNear(load.eulerAngles(), {10, 20, 30}, 1e-3f);
    // Under a parent of scale 2, a world scale of 1 means the local scale was halved on attaching.
    expectNear(load.lossyScale(), {1, 1, 1});
    EXPECT_EQ(&a.child(0), &load);
    EXPECT_EQ(world.engine().activeScene().roots().size(), 2u);

    load.setParent(&b, false);
    // B sits unrotated and unscaled at the origin, so once the local values are kept as they are,
    // world and local position agree.
    expectNear(load.position(), load.localPosition());
    load.setParent(nullptr);
    EXPECT_EQ(load.parent(), nullptr);
    EXPECT_THROW(a.setParent(&a), std::invalid_argument);
}

TEST(TransformTest, ParentingUnderAnInactiveObjectDisablesBehaviours) {
    struct Counter : Behaviour {
        int disables = 0;
        void onDisable() override { ++disables; }
    };
    TestWorld world;
    SceneObject& hidden = world.engine().createObject("Hidden");
    hidden.setActive(false);
    SceneObject& load = world.engine().createObject("Load");
    auto& counter = load.addComponent<Counter>();
    load.transform().setParent(&hidden.transform());
    EXPECT_FALSE(load.activeInHierarchy());
    EXPECT_TRUE(load.activeSelf());
    // The move alone calls onDisable, before any frame is stepped, while the object's own active
    // flag stays set.
    EXPECT_EQ(counter.disables, 1);
}

TEST(TransformTest, RotateAboutLocalAxesAccumulates) {
    TestWorld world;
    Transform& wheel = world.engine().createObject("Wheel").transform();
    for (int i = 0; i < 9; ++i) wheel.rotate({10, 0, 0});
    // The tolerance is wide because pitch near 90 degrees is very sensitive to rounding when read
    // from a quaternion.
    expectNear(wheel.localEulerAngles(), {90, 0, 0}, 1e-2f);
    wheel.setLocalEulerAngles({0, 0, 0});
    wheel.rotate({0, 1, 0}, 90);
    wheel.rotate({1, 0, 0}, 90);  // local X now points along world -Z
    expectNear(wheel.up(), {1, 0, 0}, 1e-4f);
}

}  // namespace
