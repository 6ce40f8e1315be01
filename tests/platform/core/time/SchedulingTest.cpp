/*
 * Checks delayed calls, coroutine routines and physics steps against the game clock. The fixture
 * puts one Timer into a TestWorld, and the tests schedule work on it, advance the world by frames
 * or seconds, and read the times or frame numbers it recorded. All the waiting here is in game
 * time, so the time scale stretches or stops it. Routines end with their object's activity, while
 * delayed calls survive deactivation, and destroying the owner ends both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Scheduler.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/GameClock.h"
#include "platform/core/time/Routine.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Keeps the game time of every wake-up so tests can read the timeline.
class Timer : public Behaviour {
public:
    std::vector<double> ticks;
    std::vector<double> routineTicks;
    // Set by the tests to release routines that wait for a condition.
    bool flag = false;

    static void describe(TypeBuilder<Timer>& type) {
        // Delayed calls find their method by these names. WithArgument is listed so that invoking
        // it fails because of its parameter and not because the name is unknown.
        type.method("Tick", &Timer::Tick).method("Chain", &Timer::Chain).method("WithArgument", &Timer::WithArgument);
    }
    void Tick() { ticks.push_back(clock().time()); }
    void Chain() {
        Tick();
        // Schedules itself again from inside the call. The new call must wait for the next frame,
        // or a zero delay would loop without end.
        invoke("Chain", 0);
    }
    void WithArgument(int) {}

    Routine everyHalfSecond(int count) {
        for (int i = 0; i < count; ++i) {
            co_await waitSeconds(0.5);
            routineTicks.push_back(clock().time());
        }
    }
    Routine untilFlag() {
        co_await waitUntil([this] { return flag; });
        routineTicks.push_back(clock().time());
    }
    // Logs "<name>@<frame>" when woken, then runs `then`.
    std::vector<std::string> wakes;
    // The parameters are taken by value because the coroutine outlives the caller's statement, and
    // references to temporaries would dangle after the first wait. The awaiter comes from a
    // function so that it is made inside the routine.
    Routine wake(std::string name, std::function<detail::WaitAwaiter()> wait, std::function<void()> then = {}) {
        co_await wait();
        wakes.push_back(name + "@" + std::to_string(clock().frameCount()));
        if (then) then();
    }
    Routine failing() {
        // Waits a frame first, so the exception is thrown while the scheduler resumes the routine
        // and not inside startRoutine.
        co_await nextFrame();
        throw MissingReference("a required reference is not set");
    }
};

class Scheduling : public ::testing::Test {
protected:
    Scheduling() {
        world.types().add<Timer>("Timer");
        timer = &world.createObject("Clock").addComponent<Timer>();
    }
    TestWorld world;
    Timer* timer;
};

TEST_F(Scheduling, DelayedCallFiresOnceAtItsGameTime) {
    timer->invoke("Tick", 0.5);
    // A step is 1/60 of a second, so 29 of them reach 0.483 and the 30th reaches 0.5.
    world.step(29);
    EXPECT_TRUE(timer->ticks.empty());
    world.step();
    ASSERT_EQ(timer->ticks.size(), 1u);
    EXPECT_NEAR(timer->ticks[0], 0.5, 1e-9);
    world.step(60);
    EXPECT_EQ(timer->ticks.size(), 1u);
}

TEST_F(Scheduling, NothingAdvancesWhileTheTimeScaleIsZero) {
    timer->invoke("Tick", 0.5);
    timer->startRoutine(timer->everyHalfSecond(2));
    world.clock().setTimeScale(0);
    world.run(5);
    EXPECT_TRUE(timer->ticks.empty());
    EXPECT_TRUE(timer->routineTicks.empty());
    EXPECT_EQ(world.clock().time(), 0);
    world.clock().setTimeScale(1);
    // Slightly more than a second, so rounding cannot push the second tick, due at 1.0, out of the
    // run.
    world.run(1.01);
    EXPECT_EQ(timer->ticks.size(), 1u);
    EXPECT_EQ(timer->routineTicks.size(), 2u);
}

TEST_F(Scheduling, HalfTimeScaleDoublesTheWait) {
    timer->startRoutine(timer->everyHalfSecond(1));
    world.clock().setTimeScale(0.5f);
    // At half speed this is 0.475 of game time, just short of the 0.5 wait; the next 0.1 brings it
    // to 0.525.
    world.run(0.95);
    EXPECT_TRUE(timer->routineTicks.empty());
    world.run(0.1);
    EXPECT_EQ(timer->routineTicks.size(), 1u);
}

TEST_F(Scheduling, ZeroDelayChainRunsOncePerFrame) {
    timer->invoke("Chain", 0);
    world.step(3);
    EXPECT_EQ(timer->ticks.size(), 3u);
}

TEST_F(Scheduling, UnknownOrArgumentTakingMethodsFailWhenScheduled) {
    // The error has to come from invoke itself, not a second later when the call would be due.
    EXPECT_THROW(timer->invoke("Nope", 1), std::invalid_argument);
    EXPECT_THROW(timer->invoke("WithArgument", 1), std::invalid_argument);
}

TEST_F(Scheduling, CancelAndIsInvoking) {
    timer->invoke("Tick", 1);
    EXPECT_TRUE(timer->isInvoking("Tick"));
    timer->cancelInvoke("Tick");
    EXPECT_FALSE(timer->isInvoking("Tick"));
    world.run(2);
    EXPECT_TRUE(timer->ticks.empty());
}

TEST_F(Scheduling, DelayedCallsSurviveDeactivationButNotDestruction) {
    timer->invoke("Tick", 0.2);
    timer->sceneObject().setActive(false);
    world.run(0.3);
    EXPECT_EQ(timer->ticks.size(), 1u);

    SceneObject& other = world.createObject("Other");
    auto& doomed = other.addComponent<Timer>();
    doomed.invoke("Tick", 0.2);
    // The call is still pending when its owner goes, and dropping it must not log an error.
    world.destroy(other);
    world.run(0.3);
    EXPECT_TRUE(world.errors().empty());
}

TEST_F(Scheduling, RoutinesStopWhenTheirObjectIsDeactivated) {
    timer->startRoutine(timer->everyHalfSecond(4));
    world.run(0.6);
    EXPECT_EQ(timer->routineTicks.size(), 1u);
    // Switching off ends the routine for good. Switching on again does not resume it, so the count
    // of ticks stays at 1.
    timer->sceneObject().setActive(false);
    timer->sceneObject().setActive(true);
    world.run(2);
    EXPECT_EQ(timer->routineTicks.size(), 1u);
    EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

// Due by time, by frame and by condition, started in another order than their due times.
TEST_F(Scheduling, RoutinesDueInOneFrameWakeInStartOrderAndOnesStartedMeanwhileWaitAFrame) {
    // Due after 0.3 * 60 = 18 frames. Its follow-up starts a routine with no wait during frame 18,
    // which may wake only in frame 19.
    timer->startRoutine(timer->wake("slow", [] { return waitSeconds(0.3); }, [this] {
        timer->startRoutine(timer->wake("spawned", [] { return waitSeconds(0); }));
    }));
    timer->startRoutine(timer->wake("condition", [this] { return waitUntil([this] { return timer->flag; }); }));
    world.step(12);
    // Started at frame 12 and due 5.4 frames later, so it also wakes in frame 18. With the flag
    // set and the next-frame wait begun after frame 17, all four fall due together.
    timer->startRoutine(timer->wake("quick", [] { return waitSeconds(0.09); }));
    world.step(5);
    EXPECT_TRUE(timer->wakes.empty());
    timer->startRoutine(timer->wake("frame", [] { return nextFrame(); }));
    timer->flag = true;
    world.step(2);
    EXPECT_EQ(timer->wakes, (std::vector<std::string>{"slow@18", "condition@18", "quick@18", "frame@18", "spawned@19"}));
    EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

// However long they would still wait, stopped routines go within a frame and never wake.
TEST_F(Scheduling, StoppedRoutinesAreFreedAtOnceWhateverTheyWaitFor) {
    const std::vector<std::pair<const char*, std::function<void(Timer&)>>> stops{
        {"stopAllRoutines", [](Timer& owner) { owner.stopAllRoutines(); }},
        {"deactivated", [](Timer& owner) { owner.sceneObject().setActive(false); }},
        {"behaviour destroyed", [this](Timer& owner) { world.destroy(owner); }},
        {"object destroyed", [this](Timer& owner) { world.destroy(owner.sceneObject()); }},
    };
    // Runs for 50 seconds of game time, longer than this test, so one routine must remain after
    // each stop. It shows that stopping one owner leaves the others alone.
    timer->startRoutine(timer->everyHalfSecond(100));
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        auto& owner = world.createObject("Owner").addComponent<Timer>();
        owner.startRoutine(owner.wake("long", [] { return waitSeconds(100); }));
        owner.startRoutine(owner.wake("never", [] { return waitUntil([] { return false; }); }));
        world.step();
        stop(owner);
        world.step(2);
        EXPECT_EQ(world.scheduler().routineCount(), 1u) << "only the fixture's own routine is left";
    }
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(Scheduling, RoutineWaitsForACondition) {
    timer->startRoutine(timer->untilFlag());
    world.step(10);
    EXPECT_TRUE(timer->routineTicks.empty());
    timer->flag = true;
    world.step();
    EXPECT_EQ(timer->routineTicks.size(), 1u);
}

TEST_F(Scheduling, AnExceptionEndsTheRoutineWithAnErrorLine) {
    timer->startRoutine(timer->failing());
    world.step(3);
    ASSERT_EQ(world.errors().size(), 1u);
    // The line has to name the component type and the object, and the failed routine must be gone.
    EXPECT_NE(world.errors()[0].find("Timer.routine on \"Clock\""), std::string::npos) << world.errors()[0];
    EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST_F(Scheduling, PhysicsStepsFollowGameTime) {
    // Needs no registration, because it is added by its C++ type and not by name.
    struct Stepper : Behaviour {
        int steps = 0;
        void onPhysicsStep() override { ++steps; }
    };
    auto& stepper = world.createObject("Stepper").addComponent<Stepper>();
    world.run(1.0);
    // 50 steps a second means one step per 0.02 of game time. The paused second adds none, and the
    // one at double speed adds 100.
    EXPECT_EQ(stepper.steps, 50);
    world.clock().setTimeScale(0);
    world.run(1.0);
    EXPECT_EQ(stepper.steps, 50);
    world.clock().setTimeScale(2);
    world.run(1.0);
    EXPECT_EQ(stepper.steps, 150);
}

TEST(GameClockTest, LongStallsAreCappedAndScalesClamped) {
    GameClock clock;
    clock.beginFrame(5.0);
    // Only the frame's game step is capped; the real time still counts the full five seconds.
    EXPECT_NEAR(clock.deltaTime(), GameClock::maximumDeltaTime, 1e-6);
    EXPECT_NEAR(clock.realtimeSinceStartup(), 5.0, 1e-9);
    clock.setTimeScale(-2);
    EXPECT_EQ(clock.timeScale(), 0);
    // Comparisons with NaN are false, so a plain lower-bound test could let it through. The clock
    // must turn it into 0.
    clock.setTimeScale(std::nanf(""));
    EXPECT_EQ(clock.timeScale(), 0);
}

}  // namespace
