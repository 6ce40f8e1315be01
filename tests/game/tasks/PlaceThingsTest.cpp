/*
 * Plays two crane jobs, one placing a base and four rods, the other four panes, in a scene written
 * as JSON. The rope end is moved by hand and physics steps let the triggers do the rest: the hook
 * takes a load it touches, and a target takes the load the hook brings. A placement is then read
 * back from the count label, the arrows, the hook and the transforms. The number on the label
 * decides when a job is complete, so a test can start close to the end by choosing the starting
 * text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

#include "game/flow/Preferences.h"
#include "game/machines/AttachOnCollision_QR2.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

using namespace platform;
using game::AttachOnCollision_QR2;
using testing::HasSubstr;
using testing_support::TestWorld;

namespace {

// A hook on a kinematic rope end, loads of both crane jobs lying about, and the targets of both
// jobs in a site whose transform differs from the world's. Every target counts on one label,
// hides the same old arrow and shows the same new one. Unless `bodyBack`, the hook gives no body
// back on release.
std::string placementScene(const std::string& startCount, bool bodyBack) {
    // The turned and unevenly scaled target makes a wrong rotation or scale visible, since the
    // loads start with neither.
    auto target = [](const std::string& name, const std::string& type, const std::string& x) {
        return R"({ "name": ")" + name + R"(", "position": [)" + x +
               R"(, 0.5, 0], "rotation": [0, 30, 0], "scale": [2, 1, 3],
            "components": [ { "type": "BoxCollider", "isTrigger": true }, { "type": ")" +
               type + R"(",
              "Counter": { "ref": "count" }, "OldArrow": { "ref": "old" }, "NewArrow": { "ref": "new" },
              "REND": { "ref": "hook" } } ] })";
    };
    // Loads lie 5 apart at z = -40, far from the targets and from the hook at height 30, so
    // nothing touches at the start. Without gravity they stay where they are put.
    auto load = [](const std::string& name, int slot) {
        return R"({ "name": ")" + name + R"(", "tag": "Load", "position": [)" + std::to_string(slot * 5) +
               R"(, 0, -40], "components": [ { "type": "BoxCollider" }, { "type": "RigidBody", "useGravity": false } ] })";
    };
    std::string targets, loads;
    const char* names[] = {"Base", "Rod1", "Rod2", "Rod3", "Rod4", "glass1", "glass2", "glass3", "glass4"};
    // The first five names belong to the base and rods job, the other four to the panes. A load
    // and its target share a name except for the ending "Target", which the tests use to pair
    // them.
    for (int i = 0; i < 9; ++i) {
        const std::string name = names[i];
        // The targets fill a list of their own, so the first has no comma before it; the loads
        // follow the site object, so each of them does.
        targets +=
            (i ? ", " : "") + target(name + "Target", i < 5 ? "PlaceThings" : "PlaceThings2", std::to_string(i * 6));
        loads += ", " + load(name, i);
    }
    // The hook is a child of the rope end without an offset of its own, so setting the rope end's
    // position sets the hook's as well.
    return R"({ "objects": [
        { "id": "ropeEnd", "name": "RopeEnd", "position": [0, 30, 0],
          "components": [ { "type": "RigidBody", "isKinematic": true, "mass": 5 } ],
          "children": [ { "id": "hookObject", "name": "Hook", "components": [ { "type": "BoxCollider", "isTrigger": true },
            { "type": "AttachOnCollision_QR2", "id": "hook", "tagToAttach": "Load", "newtag": "Picked", "add_rigidbody": )" +
           std::string(bodyBack ? "true" : "false") + R"(, "ropend": { "ref": "ropeEnd" },
              "Arrow1": { "ref": "arrow1" }, "OldArrow": { "ref": "hookArrow" },
              "Base": { "path": "Site/BaseTarget" }, "Rod1": { "path": "Site/Rod1Target" }, "Rod2": { "path": "Site/Rod2Target" },
              "Rod3": { "path": "Site/Rod3Target" }, "Rod4": { "path": "Site/Rod4Target" } } ] } ] },
        { "id": "arrow1", "name": "Arrow1" }, { "id": "hookArrow", "name": "HookArrow" },
        { "name": "Arrows", "children": [ { "id": "old", "name": "OldArrow" }, { "id": "new", "name": "NewArrow", "active": false } ] },
        { "name": "Site", "position": [-20, 0, 10], "rotation": [0, 45, 0], "children": [ )" +
           targets + R"( ] })" + loads + R"(,
        { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "id": "count", "name": "Count", "components": [ { "type": "Text", "text": ")" +
           startCount + R"(" } ] },
            { "id": "play", "name": "Play" }, { "id": "done", "name": "LevelComplete", "active": false },
            { "id": "next", "name": "Next" }, { "id": "wait", "name": "Wait" } ] },
        { "id": "level", "name": "Level1" },
        { "name": "Controller", "components": [
            { "type": "LevelManager", "Levels": [ { "ref": "level" } ] },
            { "type": "GameManager", "pnLevelComplete": { "ref": "done" }, "pnGamePlay": { "ref": "play" },
              "pnGameOver": { "ref": "done" }, "pnPause": { "ref": "done" }, "nextButton": { "ref": "next" },
              "pnPleaseWait": { "ref": "wait" } } ] } ] })";
}

// Kept apart from the gtest fixture so that a test can also build one rig per case in a loop, each
// with a fresh world.
class PlacementRig {
public:
    void load(const std::string& startCount = "0", bool bodyBack = false) {
        world.usePrefs();
        world.writeScene("Placement", placementScene(startCount, bodyBack));
        ASSERT_TRUE(world.scenes().loadNow("Placement")) << world.logText();
        world.step();
    }
    SceneObject& object(const std::string& path) {
        if (SceneObject* found = world.find(path)) return *found;
        throw std::runtime_error("no active object " + path + " in:\n" + world.logText());
    }
    // A frame exactly as long as the fixed time step, so that physics gets to see each position
    // the rope end is set to.
    void physicsStep() { world.stepFrame(GameClock::fixedDeltaTime); }
    // The hook takes the load where it lies, then the rope end swings it into the target.
    void carry(const std::string& load, const std::string& target) {
        Transform& rope = object("RopeEnd").transform();
        rope.setPosition(object(load).transform().position());
        physicsStep();
        // Checked before the swing, because a load that was never picked up would make every later
        // check fail for the wrong reason. The ASSERT leaves only carry(), not the calling test.
        ASSERT_EQ(hook().picked.get(), &object(load)) << world.logText();
        // Lifted clear first, so that the load comes to the target from outside and its entry is a
        // new contact.
        rope.setPosition({0, 30, 0});
        physicsStep();
        rope.setPosition(object("Site/" + target).transform().position());
        physicsStep();
    }
    AttachOnCollision_QR2& hook() { return *object("RopeEnd/Hook").getComponent<AttachOnCollision_QR2>(); }
    std::string count() { return object("Canvas/Count").getComponent<Text>()->text; }
    // A target that find no longer reaches counts as not taking, just like one whose collider is
    // off. The first test also keeps object() from throwing for a hidden target.
    bool targetTakes(const std::string& target) {
        return world.find("Site/" + target) && object("Site/" + target).getComponent<BoxCollider>()->enabled();
    }
    // Hidden arrows are out of find's reach.
    SceneObject& arrow(const std::string& name) { return object("Arrows").transform().find(name)->sceneObject(); }
    // Reads the arrow's own switch, not whether its parents are shown.
    bool shown(const std::string& name) { return arrow(name).activeSelf(); }

    TestWorld world;
};

class Placement : public testing::Test, protected PlacementRig {};

TEST_F(Placement, FiveLoadsGlideIntoPlaceAndTheFifthCompletesTheLevelTwoSecondsLater) {
    load();
    const char* loads[] = {"Base", "Rod1", "Rod2", "Rod3", "Rod4"};
    for (int placed = 1; placed <= 5; ++placed) {
        SCOPED_TRACE(placed);
        const std::string name = loads[placed - 1];
        // The last round swapped the arrows; without this reset the checks below could pass on
        // what an earlier placement did.
        arrow("OldArrow").setActive(true);
        arrow("NewArrow").setActive(false);
        carry(name, name + "Target");

        EXPECT_EQ(count(), std::to_string(placed));
        EXPECT_FALSE(hook().picked) << "let go";
        EXPECT_FALSE(AttachOnCollision_QR2::Picked);
        EXPECT_FALSE(targetTakes(name + "Target"));
        EXPECT_FALSE(shown("OldArrow"));
        EXPECT_EQ(shown("NewArrow"), placed < 5) << "the last placement hides both arrows";

        SceneObject& part = object(name);
        // Taken while the target can still be found. The marker disappears after a second, yet its
        // transform is read again below as the place where the part must be.
        const Transform& place = object("Site/" + name + "Target").transform();
        EXPECT_EQ(part.transform().parent(), &object("Site").transform());
        world.run(1.0);
        EXPECT_FALSE(world.find("Site/" + name + "Target")) << "the marker goes 1 s after";
        world.run(1.0);
        EXPECT_LT(glm::distance(part.transform().position(), place.position()), 1e-4f);
        // A quaternion and its negative describe the same rotation, so the dot product may be near
        // 1 or near -1; abs accepts both.
        EXPECT_GT(std::abs(glm::dot(part.transform().rotation(), place.rotation())), 0.9999f);
        // Local scales can be compared directly because part and target both hang under the site.
        EXPECT_EQ(part.transform().localScale(), place.localScale());
        EXPECT_EQ(world.count("Level Complete Fun"), placed == 5 ? 1 : 0);
    }
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// The hook gives the part a falling body back as it lets go; the part still stays in its place.
TEST_F(Placement, APartSetInPlaceStaysThereWhenTheHookGivesItABodyBack) {
    load("0", true);
    // Copied as a value, because the target is gone by the time the part's position is compared.
    const glm::vec3 place = object("Site/BaseTarget").transform().position();
    carry("Base", "BaseTarget");
    // Long enough to tell: under the earth's gravity a body left to fall would be more than 100 m
    // down after 5 s.
    world.run(5.0);
    EXPECT_LT(glm::distance(object("Base").transform().position(), place), 1e-3f) << world.logText();
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST(PlacementTotal, TheTotalCompletesTheJobOneShortDoesNot) {
    struct Case {
        const char* load;
        const char* startCount;
        bool completes;
    };
    // The label alone sets the count: Rod3 brought at "4" makes 5 and completes its job, while
    // glass2 needs only "3" because the panes are complete at 4. One less at the start leaves each
    // job open.
    for (const Case& c :
         {Case{"Rod3", "4", true}, Case{"Rod3", "3", false}, Case{"glass2", "3", true}, Case{"glass2", "2", false}}) {
        SCOPED_TRACE(std::string(c.load) + " at " + c.startCount);
        PlacementRig rig;
        rig.load(c.startCount);
        rig.carry(c.load, std::string(c.load) + "Target");
        EXPECT_EQ(rig.count(), std::to_string(std::stoi(c.startCount) + 1));
        EXPECT_EQ(rig.shown("NewArrow"), !c.completes);
        // 1.9 s without and 2.1 s with the message place the completion about two seconds after
        // the placement.
        rig.world.run(1.9);
        EXPECT_EQ(rig.world.count("Level Complete Fun"), 0);
        rig.world.run(0.2);
        EXPECT_EQ(rig.world.count("Level Complete Fun"), c.completes ? 1 : 0);
    }
}

TEST_F(Placement, AnUncarriedLoadOrOneOfTheOtherJobIsIgnored) {
    load();
    // An uncarried Base, pushed into its target.
    object("Base").transform().setPosition(object("Site/BaseTarget").transform().position());
    // The contact happens in this step with nothing on the hook, so being the right part in the
    // right place is not enough.
    physicsStep();
    // A carried pane: not a part of the base and rods.
    carry("glass1", "Rod2Target");
    // One line for the uncarried base and one for the pane; the check leaves room for further
    // colliders.
    EXPECT_GE(world.count("yes it is here"), 2) << "every entering collider is seen";
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(targetTakes("BaseTarget"));
    EXPECT_TRUE(targetTakes("Rod2Target"));
    EXPECT_EQ(hook().picked.get(), &object("glass1")) << "still carried";
    EXPECT_EQ(object("Base").tag(), "Load");
}

TEST_F(Placement, ATargetTakesOneLoadOnly) {
    load();
    carry("Rod1", "Rod1Target");
    // Rod2 is of the right job, so only the earlier placement can make the target refuse it. The
    // target must still be found here, which holds because a carry takes a few physics steps and
    // the marker stays for a second.
    carry("Rod2", "Rod1Target");
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(hook().picked.get(), &object("Rod2"));
}

TEST_F(Placement, ACountLabelThatIsNotANumberLeavesTheLoadOnTheHook) {
    load("three");
    carry("Base", "BaseTarget");
    // ElementsAre allows exactly one error. The checks after it show that the label is judged
    // before anything is changed: count, hook, target and parent are as they were.
    EXPECT_THAT(world.errors(), testing::ElementsAre(
                                    HasSubstr("the count label \"Canvas/Count\" holds \"three\", not a whole number")));
    EXPECT_EQ(count(), "three");
    EXPECT_EQ(hook().picked.get(), &object("Base"));
    EXPECT_TRUE(targetTakes("BaseTarget"));
    EXPECT_EQ(object("Base").transform().parent(), &object("RopeEnd/Hook").transform());
}

}  // namespace
