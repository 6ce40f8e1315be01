/*
 * Checks the order in which the engine calls behaviours, from creation through frames to
 * destruction, and what happens when objects are woken, hidden, spawned or destroyed in the
 * middle. Probe components append each call to one shared list, and hooks let a test change the
 * scene from inside a call. A test sets up objects, steps whole frames and compares the list with
 * the expected sequence. Setup itself records calls, so tests clear the list where they care about
 * a later frame alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/Routine.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Shared by the probes of a test, so entries from different objects interleave in true call order;
// the fixture empties it before each test.
std::vector<std::string> calls;
// Physics steps interleave with every frame after the first; most tests leave them out.
bool recordPhysics = false;

// Records every engine call as "<object>:<call>"; hooks let a test act inside a call.
class Probe : public Behaviour {
public:
    std::function<void(Probe&)> onFrameHook;
    std::function<void(Probe&)> onCreateHook;
    std::function<void(Probe&)> onFirstFrameHook;

    // Makes Ping known by name, which is how onFirstFrame schedules it.
    static void describe(TypeBuilder<Probe>& type) { type.method("Ping", &Probe::Ping); }

    void onCreate() override { record("create"); if (onCreateHook) onCreateHook(*this); }
    void onEnable() override { record("enable"); }
    // Starts two delayed calls to show where they land: Ping with zero delay comes after the frame
    // calls of this same frame, the routine after those of the next one. The hook runs before both
    // are scheduled.
    void onFirstFrame() override {
        record("first");
        if (onFirstFrameHook) onFirstFrameHook(*this);
        invoke("Ping", 0);
        startRoutine(waitAFrame());
    }
    void onFrame() override { record("frame"); if (onFrameHook) onFrameHook(*this); }
    void onPhysicsStep() override {
        if (recordPhysics) record("physics");
    }
    void onDisable() override { record("disable"); }
    void onDestroy() override { record("destroy"); }
    void Ping() { record("invoke"); }

private:
    // Suspends at once, so its entry appears one frame after it was started, provided the object
    // has not been deactivated meanwhile.
    Routine waitAFrame() {
        co_await nextFrame();
        record("routine");
    }
    void record(const std::string& call) { calls.push_back(sceneObject().name() + ":" + call); }
};

// Inherits every call: the frame passes must still visit it.
class InheritingProbe : public Probe {};

class Lifecycle : public ::testing::Test {
protected:
    // Resets the globals, which would otherwise carry entries and the physics setting over from an
    // earlier test.
    Lifecycle() {
        calls.clear();
        recordPhysics = false;
        world.engine().types().add<Probe>("Probe");
    }
    // If the object is active in its hierarchy, create and enable are already in the list when
    // this returns; under an inactive parent nothing is recorded until activation.
    Probe& probe(const std::string& name, Transform* parent = nullptr) {
        return world.engine().createObject(name, parent).addComponent<Probe>();
    }
    TestWorld world;
};

TEST_F(Lifecycle, FrameOrderFromCreationToDestruction) {
    recordPhysics = true;
    probe("A");
    // 1/60 s frames: the first physics step falls in the second frame.
    world.step(2);
    world.engine().destroy(world.engine().find("A")->transform().sceneObject());
    world.step();
    const std::vector<std::string> expected = {
        "A:create", "A:enable",
        // frame 1: no physics step due yet; the zero-delay invoke runs after the frame calls
        "A:first", "A:frame", "A:invoke",
        // frame 2: the one-frame routine resumes after the frame calls
        "A:physics", "A:frame", "A:routine",
        // frame 3: still called, destroyed at the end of the frame
        "A:physics", "A:frame", "A:disable", "A:destroy"};
    EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, FirstFrameComesBeforeTheFirstPhysicsStep) {
    recordPhysics = true;
    // Gets past the world's opening frame, in which no physics step is due, so that the probe's
    // first frame can contain some.
    world.step(2);
    probe("Late");
    world.engine().clock().setTimeScale(3);  // several physics steps in the next frame
    world.step();
    ASSERT_GE(calls.size(), 4u);
    // Entries 0 and 1 are the create and enable recorded by probe() itself, so index 2 is the
    // first call made by the frame.
    EXPECT_EQ(calls[2], "Late:first");
    EXPECT_EQ(calls[3], "Late:physics");
}

TEST_F(Lifecycle, InactiveObjectsWakeOnFirstActivation) {
    SceneObject& root = world.engine().createObject("Root");
    root.setActive(false);
    probe("Child", &root.transform());
    world.step();
    EXPECT_TRUE(calls.empty());
    root.setActive(true);
    // Both calls happen inside setActive, with no step in between.
    EXPECT_EQ(calls, (std::vector<std::string>{"Child:create", "Child:enable"}));
    root.setActive(false);
    root.setActive(true);
    // Creation happens once; later activations repeat only enable and disable.
    EXPECT_EQ(calls, (std::vector<std::string>{"Child:create", "Child:enable", "Child:disable", "Child:enable"}));
}

TEST_F(Lifecycle, DisabledBehaviourIsCreatedButNotEnabled) {
    SceneObject& object = world.engine().createObject("Off");
    object.setActive(false);
    Probe& off = object.addComponent<Probe>();
    // Switched off while its object is still inactive, so the activation below creates it without
    // enabling it.
    off.setEnabled(false);
    object.setActive(true);
    world.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Off:create"}));
    off.setEnabled(true);
    world.step();
    // onFirstFrame waited for the enabling, although a frame had already passed since creation.
    EXPECT_EQ(calls, (std::vector<std::string>{"Off:create", "Off:enable", "Off:first", "Off:frame", "Off:invoke"}));
}

TEST_F(Lifecycle, ObjectsMadeDuringAFrameStartInTheNextFrame) {
    bool spawned = false;
    probe("Spawner").onFrameHook = [&](Probe& self) {
        // Spawns on the first call only; the second step would otherwise add another object.
        if (spawned) return;
        spawned = true;
        self.engine().createObject("Spawned").addComponent<Probe>();
    };
    world.step();
    // The new object is created and enabled within the spawner's frame call, yet gets no first or
    // frame call in this pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"Spawner:create", "Spawner:enable", "Spawner:first", "Spawner:frame",
                                               "Spawned:create", "Spawned:enable", "Spawner:invoke"}));
    calls.clear();
    world.step();
    // First-frame calls precede the frame calls of older objects too, and zero-delay invokes come
    // before routines resume.
    EXPECT_EQ(calls, (std::vector<std::string>{"Spawned:first", "Spawner:frame", "Spawned:frame", "Spawned:invoke",
                                               "Spawner:routine"}));
}

// First-frame calls run as one sweep in creation order: a behaviour woken during the sweep
// starts in it when it comes later in that order, and in the next pass when earlier.
TEST_F(Lifecycle, BehavioursWokenInAFirstFrameStartInCreationOrder) {
    // Creation order is Behind, Waker, Ahead, which places one sleeper on each side of the waker
    // in the sweep.
    Probe& behind = probe("Behind");
    behind.sceneObject().setActive(false);
    Probe& waker = probe("Waker");
    SceneObject& ahead = world.engine().createObject("Ahead");
    ahead.addComponent<InheritingProbe>();
    ahead.setActive(false);
    waker.onFirstFrameHook = [&](Probe&) {
        ahead.setActive(true);
        behind.sceneObject().setActive(true);
    };
    // Drops the create, enable and disable entries of the setup.
    calls.clear();
    world.step();
    // Behind is enabled but gets no frame call either, since its first-frame call has not run yet.
    // Ahead, later in the order, gets both in this step.
    EXPECT_EQ(calls, (std::vector<std::string>{"Waker:first", "Ahead:enable", "Behind:enable", "Ahead:first",
                                               "Waker:frame", "Ahead:frame", "Waker:invoke"}));
    calls.clear();
    world.step();
    EXPECT_EQ(calls.front(), "Behind:first");
}

TEST_F(Lifecycle, DeactivationDuringIterationSkipsTheRestOfTheFrame) {
    Probe& first = probe("First");
    probe("Second");
    world.step();
    // First was created earlier and so is called earlier, which lets it hide Second before
    // Second's turn.
    first.onFrameHook = [](Probe& self) { self.engine().find("Second")->setActive(false); };
    calls.clear();
    world.step();
    // Second's routine dies with the deactivation.
    EXPECT_EQ(calls, (std::vector<std::string>{"First:frame", "Second:disable", "First:routine"}));
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildrenAtTheEndOfTheFrame) {
    SceneObject& parent = world.engine().createObject("Parent");
    probe("Child", &parent.transform());
    world.step();
    // Handles are taken before destroy because they can be tested afterwards, when plain
    // references would dangle.
    Handle<SceneObject> parentHandle(parent);
    Handle<Probe> childHandle(world.engine().find("Child")->getComponent<Probe>());
    world.engine().destroy(parent);
    EXPECT_TRUE(parentHandle) << "destruction is deferred";
    calls.clear();
    world.step();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    // Marked for destruction before the step, the child still gets its frame call and its routine,
    // then is disabled and destroyed. The parent has no probe and adds no entries.
    EXPECT_EQ(calls, (std::vector<std::string>{"Child:frame", "Child:routine", "Child:disable", "Child:destroy"}));
    // Using a handle to a destroyed object throws instead of reaching freed memory.
    EXPECT_THROW(childHandle->enabled(), MissingReference);
}

// Has no onDisable or onDestroy: a subtree of these alone is torn down without calling out.
class Spinner : public Behaviour {
public:
    void onFrame() override { ++frames; }
    int frames = 0;
};

// Runs the same teardown twice: first with spinners alone, where no call is expected, then with a
// probe one level deeper, whose calls must appear while the rest is still freed.
TEST_F(Lifecycle, SubtreesWithAndWithoutTeardownCallsAreFreedWhole) {
    for (const bool withProbe : {false, true}) {
        SceneObject& root = world.engine().createObject("Root");
        SceneObject& child = world.engine().createObject("Spinning", &root.transform());
        Spinner& spinner = child.addComponent<Spinner>();
        if (withProbe) probe("Probed", &child.transform());
        world.step();
        Handle<SceneObject> rootHandle(root), childHandle(child);
        Handle<Spinner> spinnerHandle(spinner);
        calls.clear();
        world.engine().destroy(root);
        world.step();
        EXPECT_FALSE(rootHandle) << "with probe " << withProbe;
        EXPECT_FALSE(childHandle) << "with probe " << withProbe;
        EXPECT_FALSE(spinnerHandle) << "with probe " << withProbe;
        // Also ensures that the next pass, which reuses the name, does not find this root.
        EXPECT_EQ(world.engine().find("Root"), nullptr);
        const std::vector<std::string> teardown{"Probed:frame", "Probed:routine", "Probed:disable", "Probed:destroy"};
        EXPECT_EQ(calls, withProbe ? teardown : std::vector<std::string>{});
    }
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
    Probe& removed = probe("Holder");
    world.step();
    Handle<Probe> handle(removed);
    // Destroying a component, unlike destroying an object, leaves the object findable and removes
    // just that component.
    world.engine().destroy(removed);
    world.step();
    EXPECT_FALSE(handle);
    ASSERT_NE(world.engine().find("Holder"), nullptr);
    EXPECT_EQ(world.engine().find("Holder")->getComponent<Probe>(), nullptr);
}

TEST_F(Lifecycle, MissingReferenceEndsOnlyTheCurrentCall) {
    struct NeedsTarget : Behaviour {
        Handle<Transform> target;
        int frames = 0;
        void onFrame() override {
            // Counted before the handle is used, so a call that fails still shows up as made.
            ++frames;
            target->setPosition({1, 2, 3});
        }
    };
    SceneObject& object = world.engine().createObject("Crane");
    auto& behaviour = object.addComponent<NeedsTarget>();
    world.step(2);
    // The unset handle throws in both frames; a count of 2 shows that the first failure did not
    // stop later calls, and each failure logs one error.
    EXPECT_EQ(behaviour.frames, 2);
    ASSERT_EQ(world.errors().size(), 2u);
    EXPECT_NE(world.errors()[0].find("onFrame on \"Crane\": a required reference is not set"), std::string::npos)
        << world.errors()[0];
    behaviour.target = object.transform();
    world.step();
    // With the target set, the third call completes: the error count stays at 2 and the position
    // is written.
    EXPECT_EQ(world.errors().size(), 2u);
    EXPECT_EQ(object.transform().position(), glm::vec3(1, 2, 3));
}

TEST_F(Lifecycle, FindSeesActiveObjectsOnly) {
    SceneObject& canvas = world.engine().createObject("Canvas");
    SceneObject& menu = world.engine().createObject("Menu", &canvas.transform());
    menu.addComponent<Probe>();
    EXPECT_EQ(world.engine().find("Canvas/Menu"), &menu);
    // A bare name matches at any depth, while a path with slashes is followed from its root.
    EXPECT_EQ(world.engine().find("Menu"), &menu);
    EXPECT_EQ(world.engine().findComponent<Probe>(), menu.getComponent<Probe>());
    menu.setActive(false);
    EXPECT_EQ(world.engine().find("Menu"), nullptr);
    EXPECT_EQ(world.engine().find("Canvas/Menu"), nullptr);
    EXPECT_EQ(world.engine().findComponent<Probe>(), nullptr);
    // Access by child index still reaches an inactive object, unlike the searches above.
    EXPECT_EQ(&canvas.transform().child(0).sceneObject(), &menu);
    EXPECT_THROW(canvas.transform().child(1), std::out_of_range);
}

}  // namespace
