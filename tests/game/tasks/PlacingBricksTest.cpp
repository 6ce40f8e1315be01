/*
 * Plays the job of carrying cement and bricks from their stacks to a wall (level 1) or into a
 * block machine (level 3). World points are projected to pixels and sent as pointer input; the job
 * makes an item at the touched stack, lets it follow the pointer and judges it on release. Items
 * alternate, cement then brick, and a single counter gives both the next place in the list and the
 * kind wanted. Tests read the result from stacks, arrows, slider, notice, sounds and log, and jump
 * ahead by giving the job a starting counter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/flow/Preferences.h"
#include "game/tasks/PlacingBricks.h"
#include "platform/services/animation/Animator.h"
#include "platform/services/audio/Audio.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/services/tween/TweenAnimation.h"
#include "platform/frontend/ui/Slider.h"
#include "platform/frontend/ui/Text.h"
#include "support/HeardSounds.h"
#include "support/TestWorld.h"
#include "game/tasks/JobScene.h"

using namespace platform;
using tasks_testing::said;

namespace {

// The spawn points and the mixer share z = -0.6 with the places, so a drag in the plane facing the
// camera can bring an item exactly onto its place.
constexpr glm::vec3 CementSpawn{-4, 0, -0.6f};
constexpr glm::vec3 BrickSpawn{4, 0, -0.6f};
constexpr glm::vec3 Mixer{0, -3, -0.6f};

// Places rise in steps of 0.1 on one vertical line. Even indexes are for cement, odd ones for
// bricks.
glm::vec3 placeAt(int index) { return {0, 0.1f * static_cast<float>(index), -0.6f}; }

std::string vec(glm::vec3 v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// The camera looks along +Z from 10 m in front of the stacks; the spawn points stand in front
// of the stacks, and the places in the same plane as the spawn points. `extra` adds fields to
// the job.
std::string jobScene(int places, const std::string& extra, bool controller) {
    std::string placeObjects;
    std::string placeRefs;
    for (int i = 0; i < places; ++i) {
        // A place starts inactive and with its renderer off, so a test that sees either switched
        // on knows the job did it.
        const std::string id = "p" + std::to_string(i);
        placeObjects += R"(, { "id": ")" + id + R"(", "name": "Place)" + std::to_string(i) + R"(", "active": false,
            "position": )" + vec(placeAt(i)) +
                        R"(, "components": [ { "type": "MeshRenderer", "enabled": false } ] })";
        placeRefs += std::string(i ? ", " : "") + R"({ "ref": ")" + id + R"(" })";
    }
    // With autoPlay off, a stack that pulses has been set going by the job.
    const std::string pulse = R"({ "type": "TweenAnimation", "kind": "Scale", "value": [1.2, 1.2, 1.2],
        "duration": 0.5, "loops": -1, "loopType": "Yoyo", "autoPlay": false })";
    // The slider ends at 23 because a full wall of 46 items holds 23 bricks.
    return R"({ "prefabs": {
        "cementItem": { "components": [ { "type": "MeshRenderer" } ] },
        "brickItem": { "components": [ { "type": "MeshRenderer" } ] } },
      "objects": [
        { "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
        { "id": "cementStack", "name": "CementStack", "tag": "Cement", "position": [-4, 0, 0],
          "components": [ { "type": "BoxCollider" }, )" +
           pulse + R"( ] },
        { "id": "brickStack", "name": "BrickStack", "tag": "Brick", "position": [4, 0, 0],
          "components": [ { "type": "BoxCollider" }, )" +
           pulse + R"( ] },
        { "id": "cementSpawn", "name": "CementSpawn", "position": )" +
           vec(CementSpawn) + R"( },
        { "id": "brickSpawn", "name": "BrickSpawn", "position": )" +
           vec(BrickSpawn) + R"( },
        { "id": "mixer", "name": "Mixer", "position": )" +
           vec(Mixer) + R"( },
        { "id": "arrow1", "name": "Arrow1" },
        { "id": "arrow2", "name": "Arrow2", "active": false },
        { "id": "arrow3", "name": "Arrow3", "active": false },
        { "id": "slider", "name": "Progress", "components": [ { "type": "Slider", "maxValue": 23 } ] },
        { "name": "Notice", "components": [ { "type": "Text" }, { "type": "Notice" } ] },
        { "id": "machine", "name": "Machine", "components": [ { "type": "Animator",
            "states": [ { "name": "Idle" }, { "name": "BaseCreator" } ], "parameters": ["MakeBlocks"] } ] })" +
           placeObjects + R"(,
        { "name": "Job", "components": [ { "type": "PlacingBricks",
            "cement": { "prefab": "cementItem" }, "brick": { "prefab": "brickItem" },
            "placingPosition": [ )" +
           placeRefs + R"( ],
            "mixturePos": { "ref": "mixer" }, "brickInstPos": { "ref": "brickSpawn" }, "cementInstPos": { "ref": "cementSpawn" },
            "brickStack": { "ref": "brickStack" }, "cementStack": { "ref": "cementStack" },
            "Arrow1": { "ref": "arrow1" }, "Arrow2": { "ref": "arrow2" }, "Arrow3": { "ref": "arrow3" },
            "Cementmaterial": { "asset": "cement" }, "blocks": { "ref": "machine" }, "slider": { "ref": "slider" })" +
           extra + R"( } ] })" + (controller ? ", " + tasks_testing::levelControllerObjects() : "") + R"( ] })";
}

class BrickJob : public testing::Test {
protected:
    // Six places at level `level`.
    void load(int level = 1) { load(level, 6, "", false); }
    void load(int level, int places, const std::string& extra, bool controller) {
        world.usePrefs();
        auto recorder = std::make_unique<testing_support::HeardSounds>();
        // The plain pointer is taken before the recorder moves into the audio system, which owns
        // it from then on; it is good only as long as that backend is in use.
        heard = recorder.get();
        world.system<platform::Audio>().useBackend(std::move(recorder));
        // The level decides between wall and block machine, so it has to be stored before the
        // scene and its job are loaded.
        game::Preferences::Instance()->Level(level);
        // The scene names this asset, so it must be registered before the scene is loaded.
        auto cement = std::make_shared<Material>();
        cement->name = "cement";
        world.assets().add("cement", cement);
        world.writeScene("Bricks", jobScene(places, extra, controller));
        ASSERT_TRUE(world.scenes().loadNow("Bricks")) << world.logText();
        world.step();
    }

    Engine& engine() { return world.engine(); }
    Input& input() { return world.system<Input>(); }
    SceneObject& object(const std::string& path) {
        if (SceneObject* found = world.find(path)) return *found;
        throw std::runtime_error("no active object " + path + " in:\n" + world.logText());
    }
    bool shown(const std::string& path) { return world.find(path) != nullptr; }
    bool touchable(const char* stack) { return object(stack).getComponent<BoxCollider>()->enabled(); }
    TweenAnimation& pulse(const char* stack) { return *object(stack).getComponent<TweenAnimation>(); }
    // Shown or not.
    SceneObject& place(int index) {
        // Walks over the objects because find does not reach inactive ones. The visitor returns
        // false to stop, here at the first match.
        SceneObject* found = nullptr;
        world.forEachObject([&](SceneObject& candidate) {
            if (candidate.name() == "Place" + std::to_string(index)) found = &candidate;
            return found == nullptr;
        });
        if (!found) throw std::runtime_error("no place " + std::to_string(index));
        return *found;
    }
    // The item made last under that name that is still shown.
    SceneObject& item(const std::string& name) {
        if (SceneObject* found = newest(name)) return *found;
        throw std::runtime_error("no item " + name + " in:\n" + world.logText());
    }
    SceneObject* newest(const std::string& name) {
        // Goes through to the end without stopping, so the last match wins; a later item of the
        // same name replaces an earlier one.
        SceneObject* last = nullptr;
        world.forEachObject([&](SceneObject& candidate) {
            if (candidate.name() == name && candidate.activeInHierarchy()) last = &candidate;
            return true;
        });
        return last;
    }
    // Counts hidden items as well. An accepted item is hidden but still counted, which lets a test
    // prove that no second one was made.
    int items(const std::string& name) {
        int count = 0;
        world.forEachObject([&](SceneObject& candidate) {
            count += candidate.name() == name;
            return true;
        });
        return count;
    }

    // Projects to clip space, divides by w and maps -1..1 to a view of 1280 by 720. Pixel rows
    // count from the top, so y is turned over: a point straight ahead of the camera gives (640,
    // 360), and ndc.y = 1 gives row 0.
    glm::vec2 pixelOf(glm::vec3 point) {
        const Camera& camera = *Camera::main(engine());
        const glm::vec4 clip = camera.projectionMatrix(camera.aspect()) * camera.viewMatrix() * glm::vec4(point, 1);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {(ndc.x + 1) / 2 * 1280, (1 - ndc.y) / 2 * 720};
    }
    // The pointer stays down afterwards; a drag or a release has to follow.
    void touch(glm::vec3 point) {
        input().pointerDown(pixelOf(point));
        world.step();
    }
    void dragTo(glm::vec3 point) {
        input().pointerMove(pixelOf(point));
        world.step();
    }
    void release() {
        input().pointerUp(input().pointerPosition());
        world.step();
    }
    // Touches the stack behind the spawn point, puts the item exactly at `at` and lets go.
    SceneObject& dropAt(glm::vec3 spawn, glm::vec3 at) {
        // The ray from the camera at z = -10 through a spawn point goes on into the stack behind
        // it: through x = -4 at z = -0.6 it reaches x of about -4.26 at z = 0, close to the
        // stack's centre.
        touch(spawn);
        // Compared exactly, so callers must pass one of the two spawn constants; any other point
        // would be read as the brick's.
        SceneObject& made = item(spawn == CementSpawn ? "Cement" : "Brick");
        // Sets the position directly, since a drag through pixels would bring in small errors. The
        // pointer does not move again before the release, so this is the position that gets
        // judged.
        made.transform().setPosition(at);
        release();
        return made;
    }

    testing_support::TestWorld world;
    const testing_support::HeardSounds* heard = nullptr;
};

TEST_F(BrickJob, TheWantedStackMakesAnItemThatFollowsTheTouchOnThePlaneFacingTheCamera) {
    load();
    EXPECT_TRUE(touchable("CementStack"));
    EXPECT_FALSE(touchable("BrickStack"));
    touch(CementSpawn);
    SceneObject* cement = newest("Cement");
    ASSERT_TRUE(cement);
    EXPECT_LT(glm::distance(cement->transform().position(), CementSpawn), 1e-4);
    EXPECT_FALSE(shown("Arrow1"));
    EXPECT_TRUE(shown("Arrow2"));
    EXPECT_TRUE(shown("Place0")) << "the cement's place is shown when it is picked up";

    // In the item's own plane, where the ray through the pixel meets it at this very point.
    const glm::vec3 onTheWay{-1.5f, 1.2f, -0.6f};
    dragTo(onTheWay);
    EXPECT_LT(glm::distance(cement->transform().position(), onTheWay), 1e-3);
    // Off the centre by 0.2, to show that a drop need not be exact.
    dragTo(placeAt(0) + glm::vec3(0.2f, 0, 0));
    release();

    EXPECT_EQ(said(world, "cement here"), 1);
    EXPECT_FALSE(cement->activeSelf()) << "the accepted item goes; its place shows the cement";
    EXPECT_TRUE(place(0).getComponent<MeshRenderer>()->enabled());
    // Compares the material object itself, not its name.
    EXPECT_EQ(place(0).getComponent<MeshRenderer>()->material, world.assets().find<Material>("cement"));
    EXPECT_FALSE(touchable("CementStack"));
    EXPECT_TRUE(touchable("BrickStack"));
    EXPECT_TRUE(shown("Arrow3"));
    EXPECT_FALSE(shown("Arrow2"));
}

TEST_F(BrickJob, TouchingTheStackNotWantedMakesNothing) {
    load();
    touch(BrickSpawn);
    release();
    EXPECT_EQ(items("Brick"), 0);
    EXPECT_FALSE(shown("Arrow2"));
    EXPECT_TRUE(shown("Arrow1"));
}

// A drop is taken on its place only: over it as seen and within the reach (3 on a wall, 4 at the
// block machine); beside it, even well within the reach, it is sent back. A drop at exactly the
// reach does nothing.
struct Drop {
    int level;
    float offset;
    enum { Accepted, SentBack, Stays } outcome;
};

class BrickDrop : public BrickJob, public testing::WithParamInterface<Drop> {};

TEST_P(BrickDrop, IsTakenOnlyOnItsPlace) {
    const Drop drop = GetParam();
    load(drop.level);
    // Block mode takes its first cement only after the slides into the machine.
    dropAt(CementSpawn, placeAt(0));
    // Longer than the two slides of 0.5 s and a further second. On a wall nothing is pending and
    // the time merely passes.
    world.run(2.1);
    ASSERT_TRUE(touchable("BrickStack")) << world.logText();

    // This drop's sounds only, after the first cement's.
    const auto before = static_cast<std::ptrdiff_t>(heard->names.size());
    // Copies what came after the first `before` names at each call. An index is kept rather than
    // an iterator, since an iterator would become invalid when the list grows.
    const auto sounds = [&] { return std::vector<std::string>(heard->names.begin() + before, heard->names.end()); };
    // Away from the spawn point, so the way back is long.
    const glm::vec3 droppedAt = placeAt(1) - glm::vec3(drop.offset, 0, 0);
    // The drop is moved along x only, from a place at x = 0. With 3.0 the distance is then exactly
    // 3, without rounding, which the case of a drop at the very reach depends on.
    SceneObject& brick = dropAt(BrickSpawn, droppedAt);
    EXPECT_TRUE(place(1).getComponent<MeshRenderer>()->enabled()) << "every drop shows the place's renderer";
    world.run(0.5);
    // A copy, since the brick may move on. Together with the next run 1.1 s pass, just over the
    // one second a flight back takes.
    const glm::vec3 halfway = brick.transform().position();
    world.run(0.6);

    switch (drop.outcome) {
        case Drop::Accepted:
            EXPECT_EQ(sounds(), (std::vector<std::string>{"pickUp", "placed"}));
            EXPECT_FALSE(brick.activeSelf());
            // The first cement and this brick.
            EXPECT_EQ(world.find("Job")->getComponent<game::PlacingBricks>()->counter, 2);
            break;
        case Drop::SentBack:
            EXPECT_EQ(sounds(), (std::vector<std::string>{"pickUp", "refused"}));
            // For a drop 2.9 to the left the way back is about 6.9 long, so after half a second
            // about 3.45 must remain.
            EXPECT_NEAR(glm::distance(halfway, BrickSpawn), glm::distance(droppedAt, BrickSpawn) / 2, 0.1)
                << "halfway back after half a second";
            EXPECT_LT(glm::distance(brick.transform().position(), BrickSpawn), 1e-4) << "back after 1 s";
            EXPECT_EQ(world.find("Job")->getComponent<game::PlacingBricks>()->counter, 1);
            EXPECT_TRUE(touchable("BrickStack"));
            break;
        case Drop::Stays: {
            EXPECT_EQ(sounds(), std::vector<std::string>{"pickUp"}) << "neither taken nor sent back";
            EXPECT_LT(glm::distance(brick.transform().position(), droppedAt), 1e-5);
            EXPECT_TRUE(brick.activeSelf());
            // Still the dragged item: a touch that picks up nothing drags it on (with the offset
            // of its own pick-up), and lets it go nearer.
            touch({0, 3, -0.6f});
            // The brick was picked up at its own centre, so its offset is zero and it comes right
            // under the pointer. It does not merely repeat the pointer's step of -1 from where it
            // lay.
            dragTo({-1, 3, -0.6f});
            EXPECT_LT(glm::distance(brick.transform().position(), glm::vec3(-1, 3, -0.6f)), 1e-3);
            brick.transform().setPosition(placeAt(1));
            release();
            // Covers the block machine's two slides, after which an accepted item is hidden; on a
            // wall it is hidden at once.
            world.run(1.1);
            EXPECT_FALSE(brick.activeSelf()) << "accepted after all";
            break;
        }
    }
}

// 0.9 and 1.1 lie on either side of the place's edge; 2.9 and 3.1 around the wall's reach of 3,
// 3.9 and 4.1 around the machine's 4. Being inside or outside the reach makes no difference once
// the drop is beside the place.
INSTANTIATE_TEST_SUITE_P(Reach, BrickDrop,
                         testing::Values(Drop{1, 0.9f, Drop::Accepted}, Drop{1, 1.1f, Drop::SentBack},
                                         Drop{1, 2.9f, Drop::SentBack}, Drop{1, 3.1f, Drop::SentBack},
                                         Drop{1, 3.0f, Drop::Stays}, Drop{3, 0.9f, Drop::Accepted},
                                         Drop{3, 1.1f, Drop::SentBack}, Drop{3, 3.9f, Drop::SentBack},
                                         Drop{3, 4.1f, Drop::SentBack}, Drop{3, 4.0f, Drop::Stays}));

// Sent back, an item waits in front of its stack and is what the next touch there picks up, so
// no second item is made inside it.
TEST_F(BrickJob, ASentBackItemIsTheOneTheNextTouchOfItsStackTakes) {
    load();
    // Two to the right of the place is beside it though within the reach of 3, so the item flies
    // back.
    SceneObject& first = dropAt(CementSpawn, placeAt(0) + glm::vec3(2, 0, 0));
    // Halfway through the flight of one second, so the touch below meets an item still on its way.
    world.run(0.5);
    touch(CementSpawn);
    EXPECT_EQ(items("Cement"), 1);
    EXPECT_LT(glm::distance(first.transform().position(), CementSpawn), 1e-4) << "its flight back ends at once";
    dragTo(placeAt(0));
    // The old flight had half a second left; had it survived the touch, it would have pulled the
    // item off within this second.
    world.run(1);
    EXPECT_LT(glm::distance(first.transform().position(), placeAt(0)), 1e-3) << "no flight pulls it away";
    release();
    EXPECT_EQ(said(world, "cement here"), 1);
    EXPECT_FALSE(first.activeSelf());

    touch(BrickSpawn);
    EXPECT_EQ(items("Brick"), 1) << "a taken item waits for nothing";
}

TEST_F(BrickJob, WallBrickCountsOnTheSliderAndCallsForCementAgain) {
    load();
    dropAt(CementSpawn, placeAt(0));
    dropAt(BrickSpawn, placeAt(1));
    EXPECT_EQ(said(world, "2"), 1) << "the count is logged";
    EXPECT_TRUE(shown("Place1"));
    // The counter stands at 2, but only one of the two items is a brick.
    EXPECT_EQ(object("Progress").getComponent<Slider>()->value(), 1);
    EXPECT_TRUE(touchable("CementStack"));
    EXPECT_FALSE(touchable("BrickStack"));
    EXPECT_TRUE(shown("Arrow1"));
    EXPECT_FALSE(shown("Arrow2"));
}

// The notice says what was just taken; the wall's count is of bricks, out of its 23.
TEST_F(BrickJob, EveryTakenItemPutsItsLineOnTheNotice) {
    // Eight items laid means four bricks, so the cement goes to place 8 and the brick at place 9
    // is number 10 / 2 = 5.
    load(1, 46, R"(, "counter": 8)", false);
    // Looks the label up at each call, because the second load below replaces the scene and its
    // objects.
    const auto notice = [&] { return object("Notice").getComponent<Text>()->text; };
    dropAt(CementSpawn, placeAt(8));
    EXPECT_EQ(notice(), "Cement laid");
    dropAt(BrickSpawn, placeAt(9));
    EXPECT_EQ(notice(), "Brick 5 of 23 laid");

    world.run(3);
    // The same world again, now at level 3, where the notice has its own line for the machine.
    load(3);
    dropAt(CementSpawn, placeAt(0));
    world.run(0.5);
    EXPECT_EQ(notice(), "Cement in the machine");
}

TEST_F(BrickJob, The46thItemCompletesTheWallTwoSecondsLater) {
    // Two items short of the end: the cement for place 44 and the last brick for place 45. The
    // controller objects are added because this test goes on to the end of the level.
    load(1, 46, R"(, "counter": 44)", true);
    dropAt(CementSpawn, placeAt(44));
    dropAt(BrickSpawn, placeAt(45));
    EXPECT_EQ(said(world, "46"), 1);
    for (const char* arrow : {"Arrow1", "Arrow2", "Arrow3"}) EXPECT_FALSE(shown(arrow)) << arrow;
    EXPECT_FALSE(touchable("CementStack")) << "nothing is left to cement";
    // Still silent at 1.9 s and reported by 2.1 s, which places the completion about two seconds
    // after the last brick.
    world.run(1.9);
    EXPECT_EQ(said(world, "Level Complete Fun"), 0);
    world.run(0.2);
    EXPECT_EQ(said(world, "Level Complete Fun"), 1);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(BrickJob, PastTheEndOfTheListATouchMakesAnItemThatGoesNowhere) {
    // Two places and a counter of 2: the next place would be index 2, which the list does not
    // have.
    load(1, 2, R"(, "counter": 2)", false);
    EXPECT_TRUE(touchable("CementStack")) << "left as the scene had it";
    touch(CementSpawn);
    SceneObject* cement = newest("Cement");
    ASSERT_TRUE(cement);
    dragTo({-1, 1, -0.6f});
    release();
    // Longer than a flight back, so an item wrongly sent off would have been seen to move or
    // vanish by now.
    world.run(1.1);
    EXPECT_LT(glm::distance(cement->transform().position(), CementSpawn), 1e-4) << "neither dragged nor sent back";
    EXPECT_TRUE(cement->activeSelf());
    EXPECT_EQ(said(world, "cement here"), 0);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// Block mode, step by step: each accepted item slides into its intake (0.5 s) and on to the
// mixer (0.5 s); brick wanted 1 s after cement; the machine runs 2 s after every pair and calls
// for cement 5 s after that; after the third pair both stacks stay untouchable.
TEST_F(BrickJob, BlockModeFeedsThreePairsToTheMachine) {
    load(3);
    EXPECT_TRUE(pulse("CementStack").isPlaying());
    Animator& machine = *object("Machine").getComponent<Animator>();
    for (int pair = 0; pair < 3; ++pair) {
        SCOPED_TRACE(pair);
        ASSERT_TRUE(touchable("CementStack"));
        touch(CementSpawn);
        EXPECT_FALSE(pulse("CementStack").isPlaying()) << "the touched stack holds still";
        // Kept as a reference, because item() finds shown items only and this one is hidden once
        // it is in the mixer.
        SceneObject& cement = item("Cement");
        // Dropped 0.6 beside the centre: near enough to be accepted, yet with a way to slide, so
        // that reaching the intake proves something.
        cement.transform().setPosition(placeAt(2 * pair) + glm::vec3(0.6f, 0, 0));
        release();
        world.run(0.5);
        // One line per accepted item: the cement of the second round is the third item, 2 * 1 + 1.
        EXPECT_EQ(said(world, "Working"), 2 * pair + 1);
        EXPECT_LT(glm::distance(cement.transform().position(), placeAt(2 * pair)), 1e-4) << "in its intake";
        // 1.05 s after the drop, just past the end of both slides.
        world.run(0.55);
        EXPECT_FALSE(cement.activeSelf()) << "gone into the mixer";
        ASSERT_TRUE(touchable("BrickStack"));
        EXPECT_TRUE(pulse("BrickStack").isPlaying());

        dropAt(BrickSpawn, placeAt(2 * pair + 1));
        // Counted at the drop itself, before the brick has slid in.
        EXPECT_EQ(world.find("Job")->getComponent<game::PlacingBricks>()->counter, 2 * pair + 2);
        EXPECT_FALSE(touchable("BrickStack"));
        EXPECT_FALSE(touchable("CementStack")) << "the next cement waits for the block";
        // The machine's two seconds run from the end of the brick's slides, about 1 s after the
        // drop. At 1.05 + 1.9 = 2.95 s it still rests, at 3.15 s it runs.
        world.run(1.05);
        world.run(1.9);
        EXPECT_EQ(machine.currentState(), "Idle");
        world.run(0.2);
        EXPECT_EQ(machine.currentState(), "BaseCreator");
        EXPECT_TRUE(machine.getBool("MakeBlocks"));
        // Put back by hand so that the next round can again see the change from Idle to
        // BaseCreator.
        machine.play("Idle");
        // Reaches the call for the next cement, which the first check of the following round
        // needs. After the third pair there is no such call.
        world.run(5);
    }
    EXPECT_EQ(said(world, "Brick Complete"), 1);
    EXPECT_FALSE(touchable("CementStack"));
    EXPECT_FALSE(touchable("BrickStack"));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// The player reaches for the brick as soon as the cement is taken, while it still slides in.
TEST_F(BrickJob, BlockModeTakesTheFirstBrickDraggedRightAfterItsCement) {
    load(3);
    dropAt(CementSpawn, placeAt(0));
    // Checked with no time run after the drop: the brick's stack is open while the cement is still
    // sliding.
    ASSERT_TRUE(touchable("BrickStack"));
    EXPECT_FALSE(touchable("CementStack"));
    SceneObject& brick = dropAt(BrickSpawn, placeAt(1));
    // Enough for the brick's two slides, which overlap with those of the cement.
    world.run(1.1);
    EXPECT_FALSE(brick.activeSelf()) << "into the mixer";
    EXPECT_EQ(said(world, "Working"), 2);
    // 3.1 s after the brick's drop: one second of slides, two of waiting and a small margin.
    world.run(2.0);
    EXPECT_EQ(object("Machine").getComponent<Animator>()->currentState(), "BaseCreator");
}

TEST_F(BrickJob, BlockModeSendsAFarItemBackAndPulsesItsStackAgain) {
    load(3);
    // Five to the right is beyond the machine's reach of 4 as well as beside the place.
    dropAt(CementSpawn, placeAt(0) + glm::vec3(5, 0, 0));
    // Seen right after the release: the stack starts again while the item is still flying back.
    EXPECT_TRUE(pulse("CementStack").isPlaying());
    world.run(1.1);
    EXPECT_LT(glm::distance(item("Cement").transform().position(), CementSpawn), 1e-4);
    EXPECT_EQ(said(world, "Working"), 0);
}

// While an accepted item slides into the machine, a tap drops nothing a second time and its
// stack gives no second item of the kind.
TEST_F(BrickJob, BlockModeTouchesDuringTheSlideCountNothing) {
    load(3);
    dropAt(CementSpawn, placeAt(0));
    // A point away from both stacks. The release that follows must not drop the sliding cement
    // again.
    touch({0, 3, -0.6f});
    release();
    touch(CementSpawn);
    release();
    EXPECT_EQ(items("Cement"), 1);
    // Well past both slides, so a second acceptance would have shown in the log and in the counter
    // by now.
    world.run(3);
    EXPECT_EQ(said(world, "Working"), 1);
    EXPECT_EQ(world.find("Job")->getComponent<game::PlacingBricks>()->counter, 1);
}

}  // namespace
