/*
 * Checks rotation conventions, the transform hierarchy and the reporting of moved transforms. The
 * Euler tests pin down the angle range and the direction of a positive yaw, and the hierarchy
 * tests build their expected world and local poses on the same conventions. For watchers, a change
 * does not reach the counter at once: reportMovedTransforms delivers it, so a test makes its
 * change, asks for the report and then reads the count. Counters are unwatched before they go out
 * of scope.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Euler.h"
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
    // Negative angles come back a full turn higher, so -10 reads as 350 and -30 as 330, while
    // angles already in range stay as they are.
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
    // Looking straight back must keep up as +Y; a half turn about X would also face -Z but leave
    // the object upside down.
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
    // The parent's scale makes the child's local z of 1 into 2, the yaw of 90 turns that toward
    // +X, and the parent's x of 10 brings it to 12.
    expectNear(child.position(), {12, 0, 0});
    expectNear(child.eulerAngles(), {0, 90, 0}, 1e-3f);
    child.setPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0); yaw leaves Y alone and the scale of 2 halves
    // it.
    expectNear(child.localPosition(), {0, 2, 0});
    child.setRotation(quatFromEuler({0, 0, 0}));
    // A world yaw of 0 under a parent yawed by 90 needs a local yaw of -90, which reads back as
    // 270.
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
    // The world scale stays 1 under a parent scaled by 2, so reparenting has to adjust the local
    // scale as well as position and rotation.
    expectNear(load.lossyScale(), {1, 1, 1});
    EXPECT_EQ(&a.child(0), &load);
    // Load has left the scene's roots, so A and B remain.
    EXPECT_EQ(world.engine().activeScene().roots().size(), 2u);

    load.setParent(&b, false);
    // With false the local pose is kept instead. B sits unmoved at the origin, so local and world
    // positions agree.
    expectNear(load.position(), load.localPosition());
    load.setParent(nullptr);
    EXPECT_EQ(load.parent(), nullptr);
    // Parenting to itself would close a loop in the hierarchy, so it is refused with an exception.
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
    // Reparenting alone must disable the behaviour, because the new parent is inactive; the
    // object's own active flag is left untouched.
    load.transform().setParent(&hidden.transform());
    EXPECT_FALSE(load.activeInHierarchy());
    EXPECT_TRUE(load.activeSelf());
    EXPECT_EQ(counter.disables, 1);
}

TEST(TransformTest, RotateAboutLocalAxesAccumulates) {
    TestWorld world;
    Transform& wheel = world.engine().createObject("Wheel").transform();
    for (int i = 0; i < 9; ++i) wheel.rotate({10, 0, 0});
    expectNear(wheel.localEulerAngles(), {90, 0, 0}, 1e-2f);
    wheel.setLocalEulerAngles({0, 0, 0});
    wheel.rotate({0, 1, 0}, 90);
    wheel.rotate({1, 0, 0}, 90);  // local X now points along world -Z
    // A turn of 90 about world -Z carries +Y to +X. Had the second turn used the world X axis, up
    // would have ended along +Z.
    expectNear(wheel.up(), {1, 0, 0}, 1e-4f);
}

// Counts how often the engine reported its transform, or a parent's, as moved.
struct MoveCounter final : TransformWatcher {
    int told = 0;
    void transformMoved() override { ++told; }
};

// Top / Middle / Watched / Below, and Other beside them; the counter watches Watched.
struct WatchRig {
    // Members are initialised in this order, so the world exists before its transforms and a
    // parent before its child.
    TestWorld world;
    Engine& engine = world.engine();
    Transform& top = engine.createObject("Top").transform();
    Transform& middle = engine.createObject("Middle", &top).transform();
    Transform& watched = engine.createObject("Watched", &middle).transform();
    Transform& below = engine.createObject("Below", &watched).transform();
    Transform& other = engine.createObject("Other").transform();
    MoveCounter counter;

    WatchRig() { watched.watch(counter); }
    // The body runs before the members are destroyed, so the counter and the watched transform are
    // both still alive here.
    ~WatchRig() { watched.unwatch(counter); }
    // Reports what moved so far and forgets it, so a case can change something afresh.
    void settle() {
        engine.reportMovedTransforms();
        counter.told = 0;
    }
};

TEST(TransformWatchers, ToldOnceOfWhatMovesItAndOfNothingElse) {
    struct Case {
        const char* name;
        // A plain function pointer suffices because the lambdas below capture nothing and work on
        // the rig they are given.
        void (*change)(WatchRig&);
        int told;
    };
    const Case cases[] = {
        {"its own position, set three times",
         [](WatchRig& r) {
             // Several changes between two reports count as one move.
             for (int i = 0; i < 3; ++i) r.watched.setLocalPosition({1.0f * i, 0, 0});
         },
         1},
        {"a grandparent's rotation", [](WatchRig& r) { r.top.rotate({0, 30, 0}); }, 1},
        {"a parent's scale", [](WatchRig& r) { r.middle.setLocalScale(glm::vec3(2)); }, 1},
        {"a new parent", [](WatchRig& r) { r.watched.setParent(&r.other, false); }, 1},
        {"the new parent after the move",
         [](WatchRig& r) {
             r.watched.setParent(&r.other);
             // The reparenting itself is reported and forgotten here, so the count covers just the
             // later move of the new parent.
             r.settle();
             r.other.translate({1, 0, 0});
         },
         1},
        {"the old parent after the move",
         [](WatchRig& r) {
             r.watched.setParent(&r.other);
             r.settle();
             // Watched no longer hangs below Middle, so this must not reach the counter.
             r.middle.translate({1, 0, 0});
         },
         0},
        {"a parent taken into another tree",
         [](WatchRig& r) {
             // Watched moves along inside Middle's subtree, so Other becomes its grandparent and
             // must now affect it.
             r.middle.setParent(&r.other);
             r.settle();
             r.other.setLocalScale(glm::vec3(3));
         },
         1},
        {"an object below it", [](WatchRig& r) { r.below.setPosition({0, 5, 0}); }, 0},
        {"an object beside it", [](WatchRig& r) { r.other.setPosition({0, 5, 0}); }, 0},
        {"its own position after it stopped watching",
         [](WatchRig& r) {
             r.watched.unwatch(r.counter);
             r.watched.setPosition({0, 5, 0});
             // Watching again before the report must not bring back the earlier move. It also
             // gives the rig's destructor a watch to remove.
             r.watched.watch(r.counter);
         },
         0},
    };
    for (const Case& c : cases) {
        WatchRig rig;
        // Clears whatever building the rig reported, so that the count starts from the case's own
        // change.
        rig.settle();
        c.change(rig);
        rig.engine.reportMovedTransforms();
        EXPECT_EQ(rig.counter.told, c.told) << c.name;
    }
}

TEST(TransformWatchers, AMovedObjectDestroyedBeforeTheReportIsLeftOut) {
    TestWorld world;
    Engine& engine = world.engine();
    Transform& doomed = engine.createObject("Doomed").transform();
    Transform& doomedChild = engine.createObject("Child", &doomed).transform();
    Transform& kept = engine.createObject("Kept").transform();
    MoveCounter childCounter;
    MoveCounter keptCounter;
    doomedChild.watch(childCounter);
    kept.watch(keptCounter);
    doomed.translate({1, 0, 0});
    kept.translate({1, 0, 0});
    // The child is already marked as moved through its parent, but its counter lets go before the
    // object is destroyed.
    doomedChild.unwatch(childCounter);
    engine.destroy(doomed.sceneObject());
    engine.step(0);  // no physics step, so nothing reports before the objects go
    engine.reportMovedTransforms();
    EXPECT_EQ(keptCounter.told, 1);
    EXPECT_EQ(childCounter.told, 0);
    // The counter is declared after the world and so is destroyed first; without this the
    // transform would still refer to it.
    kept.unwatch(keptCounter);
}

}  // namespace
