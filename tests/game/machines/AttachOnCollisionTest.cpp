/*
 * Drives the crane hook's pick and release in a small scene written as JSON, with loads moved into
 * the hook's trigger by hand. A rig loads the scene for a given level, and its `touch` takes a
 * load out of the hook and back in, a physics step each, so that a new contact arises. The tests
 * then read the load's parent, tag, layer and body, the mass on the rope end and the count of
 * "Pick" log entries. The carrying flag belongs to the class and not to one hook, so a second hook
 * in the scene shows that it holds for both.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/flow/Preferences.h"
#include "game/machines/AttachOnCollision_QR2.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Button.h"
#include "support/TestWorld.h"

using namespace platform;
using game::AttachOnCollision_QR2;
using testing_support::TestWorld;

namespace {

// Two hooks far apart, loads away from both, and the hook's guidance and target objects.
std::string hookScene(const std::string& hookExtras) {
    // The component's text is left open at the end so that `hookExtras` can add fields to it. The
    // extras must therefore begin with a comma, and they reach the first hook alone.
    const std::string hook = R"("type": "AttachOnCollision_QR2", "tagToAttach": "Load", "newtag": "Picked",
        "Arrow1": { "ref": "arrow1" }, "OldArrow": { "ref": "oldArrow" }, "ropend": { "ref": "ropend" },
        "Base": { "ref": "baseTarget" }, "glass2": { "ref": "glassTarget" })";
    // A target place starts hidden and with its collider off, so a test can tell that picking the
    // load switched on both.
    const std::string target = R"("active": false, "components": [ { "type": "BoxCollider", "isTrigger": true, "enabled": false } ])";
    const std::string load = R"("tag": "Load", "components": [ { "type": "BoxCollider" }, { "type": "RigidBody", "mass": 250, "useGravity": false } ])";
    // The fields `Base` and `glass2` point at the target places, while the objects named "Base"
    // and "glass2" are the loads that belong there. The rope end's mass of 2 and the load's 250
    // differ so that it shows which of them hangs on the rope.
    return R"({ "objects": [
        { "name": "Yard", "children": [ { "id": "drop", "name": "DropParent" } ] },
        { "id": "ropend", "name": "RopeEnd", "components": [ { "type": "RigidBody", "isKinematic": true, "mass": 2 } ] },
        { "id": "hook", "name": "Hook", "layer": 5, "components": [ { "type": "BoxCollider", "isTrigger": true }, { )" +
           hook + hookExtras + R"( } ] },
        { "name": "Hook2", "position": [50, 0, 0], "components": [ { "type": "BoxCollider", "isTrigger": true }, { )" + hook +
           R"( } ] },
        { "id": "arrow1", "name": "Arrow1", "active": false },
        { "id": "button", "name": "DropButton", "active": false, "components": [ { "type": "Button",
            "onClick": [ { "ref": "hook", "component": "AttachOnCollision_QR2", "method": "EnableBoxCollider" } ] } ] },
        { "id": "oldArrow", "name": "OldArrow" },
        { "id": "baseTarget", "name": "BaseTarget", )" + target + R"( },
        { "id": "glassTarget", "name": "GlassTarget", )" + target + R"( },
        { "name": "Base", "position": [0, 0, 20], )" + load + R"( },
        { "name": "glass2", "position": [0, 0, 30], )" + load + R"( },
        { "name": "Rod1", "position": [0, 0, 40], )" + load + R"( } ] })";
}

// The hook scene in a world of its own, played as `level`.
class HookRig {
public:
    void load(const std::string& hookExtras = "", int level = 1) {
        world.usePrefs();
        // The level is stored before the scene loads, so the hook finds it already in place when
        // it starts.
        game::Preferences::Instance()->Level(level);
        world.writeScene("Hook", hookScene(hookExtras));
        ASSERT_TRUE(world.scenes().loadNow("Hook")) << world.logText();
        world.step();
    }
    // Throws with the world's log instead of handing back null. Hidden objects are not found, so a
    // successful lookup also proves that the object is active.
    SceneObject& object(const std::string& name) {
        if (SceneObject* found = world.find(name)) return *found;
        throw std::runtime_error("no active object " + name + " in:\n" + world.logText());
    }
    AttachOnCollision_QR2& hook(const char* name = "Hook") { return *object(name).getComponent<AttachOnCollision_QR2>(); }
    // Moves the load away, then into the hook, a physics step each.
    void touch(const char* load, const char* hookName = "Hook") {
        Transform& moved = object(load).transform();
        // A load already inside the trigger would make no new contact, so it is first taken 100 up
        // and given a step there.
        moved.setPosition({0, 100, 0});
        world.stepFrame(GameClock::fixedDeltaTime);
        moved.setPosition(object(hookName).transform().position());
        world.stepFrame(GameClock::fixedDeltaTime);
    }
    float ropeMass() { return object("RopeEnd").getComponent<RigidBody>()->mass(); }

    TestWorld world;
};

// Inheriting the rig lets the tests call its helpers directly, while a test that needs a new world
// for each case can make rigs of its own.
class Hook : public ::testing::Test, protected HookRig {};

TEST_F(Hook, PickCarriesTheLoadAndShowsItsPlaceDetachGivesItBack) {
    load(R"(, "parent": { "ref": "drop" })");
    touch("Base");
    SceneObject& base = object("Base");
    EXPECT_EQ(world.count("Pick"), 1);
    EXPECT_EQ(base.transform().parent(), &object("Hook").transform());
    EXPECT_EQ(base.tag(), "Picked");
    EXPECT_EQ(base.layer(), 5);
    // A carried load has no body of its own, and its 250 moves to the rope end in place of the 2
    // there.
    EXPECT_EQ(base.getComponent<RigidBody>(), nullptr);
    EXPECT_FLOAT_EQ(ropeMass(), 250) << "the load's weight hangs on the rope end";
    EXPECT_TRUE(object("BaseTarget").activeSelf());
    EXPECT_TRUE(object("BaseTarget").getComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(hook().OldArrow->activeSelf());
    EXPECT_TRUE(hook().Arrow1->activeSelf()) << "inverted from hidden";
    EXPECT_TRUE(AttachOnCollision_QR2::Picked);

    hook().Detach();
    // The field refers to "DropParent", yet the load lands beside that object, under "Yard", and
    // not inside it.
    EXPECT_EQ(base.transform().parent(), &object("Yard").transform()) << "the parent field's own parent";
    // The body is made anew on release, so its mass and interpolation have to be set again and are
    // checked here.
    ASSERT_NE(base.getComponent<RigidBody>(), nullptr);
    EXPECT_FLOAT_EQ(base.getComponent<RigidBody>()->mass(), 250);
    EXPECT_EQ(base.getComponent<RigidBody>()->interpolation, RigidBodyInterpolation::Interpolate);
    EXPECT_FALSE(base.getComponent<BoxCollider>()->isTrigger());
    EXPECT_FLOAT_EQ(ropeMass(), 2);
    EXPECT_FALSE(AttachOnCollision_QR2::Picked);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(Hook, AReleasedLoadKeepsTheCarriedTagForAQuarterSecond) {
    load();
    touch("Base");
    hook().Detach();
    // The contact is real, but the tag is still "Picked" and the hook takes only "Load", so the
    // count stays at 1.
    touch("Base");
    EXPECT_EQ(world.count("Pick"), 1) << "still tagged Picked";
    // The steps of the second touch have used up part of the delay, so a quarter second more takes
    // it past its end.
    world.run(0.25);
    EXPECT_EQ(object("Base").tag(), "Load");
    touch("Base");
    EXPECT_EQ(world.count("Pick"), 2);
}

TEST_F(Hook, WithoutOldTagAReleasedLoadBecomesUntaggedForGood) {
    load(R"(, "oldtag": false)");
    touch("Base");
    hook().Detach();
    world.run(0.3);
    EXPECT_EQ(object("Base").tag(), "Untagged");
    // "Untagged" does not match the hook's "Load", so this contact leaves the count at 1 even
    // after the delay.
    touch("Base");
    EXPECT_EQ(world.count("Pick"), 1);
}

TEST_F(Hook, NoHookPicksWhileAnyHookCarries) {
    load();
    touch("Base");
    // Tries the free hook first, then the one that is carrying: both must refuse the rod while
    // "Base" hangs on the first.
    touch("Rod1", "Hook2");
    touch("Rod1", "Hook");
    EXPECT_EQ(world.count("Pick"), 1);
    EXPECT_FALSE(hook("Hook2").picked);
    EXPECT_EQ(object("Rod1").tag(), "Load");
}

TEST(HookGlass, GlassPanesShowTheirPlaceOnlyInLevelSeven) {
    for (const int level : {6, 7}) {
        SCOPED_TRACE(level);
        HookRig rig;
        rig.load("", level);
        rig.touch("glass2");
        EXPECT_EQ(rig.world.count("Pick"), 1);
        // `glass2` is the hook's field and leads to "GlassTarget", not to the load of that name.
        // The load is picked in both levels, but its place shows in level 7 and stays hidden in
        // level 6.
        EXPECT_EQ(rig.hook().glass2->activeSelf(), level == 7);
    }
}

TEST_F(Hook, TheDropButtonShowsWhileCarryingAndReleasesInsteadOfItsSceneBinding) {
    load(R"(, "btnDrop": { "ref": "button" })");
    touch("Base");
    // This lookup succeeds only if the pick has shown the button, which the scene starts hidden.
    SceneObject& button = object("DropButton");
    // Invokes the click event directly, so whatever is bound to it runs at once, without a tap or
    // a frame between.
    button.getComponent<Button>()->onClick.invoke(*button.getComponent<Button>());
    EXPECT_FALSE(hook().picked);
    EXPECT_FALSE(button.activeSelf());
    EXPECT_TRUE(world.errors().empty()) << "the scene's own binding is gone: " << world.logText();
}

}  // namespace
