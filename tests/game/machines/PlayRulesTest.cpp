// The rules that make the machines playable: who reads the controls, what stops the hook,
// the drop button's key.
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "game/machines/AttachOnCollision_QR2.h"
#include "game/machines/MachineSelector.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/settings/Settings.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Kept apart from the test fixture so that the tests that loop over cases can create a fresh world
// for each case, while PlayRules inherits the same helpers.
class PlayRig {
public:
    void load(const std::string& json) {
        world.writeScene("Play", json);
        // A failure here ends this function and not the test that called it.
        ASSERT_TRUE(world.scenes().loadNow("Play")) << world.logText();
    }
    // The value stays in force until the axis is set again, so a test releases a control by
    // holding it at 0.
    void hold(const char* axis, float value) { world.system<Input>().setAxis("test", axis, value); }
    // Looks up a path such as "Digger/Boom". Hidden objects are not found, and the exception then
    // reports the path together with the log.
    Transform& object(const char* path) {
        SceneObject* found = world.find(path);
        if (!found) throw std::runtime_error(std::string("no active ") + path + " in:\n" + world.logText());
        return found->transform();
    }

    TestWorld world;
};

class PlayRules : public ::testing::Test, protected PlayRig {};

// A truck and an excavator on the same keys: W is throttle and boom alike.
const char* twoMachines = R"({ "objects": [
    { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
    { "name": "Panels", "children": [ { "id": "truckPanel", "name": "TruckPanel" }, { "id": "digPanel", "name": "DigPanel" } ] },
    { "id": "truck", "name": "Truck", "position": [0, 1, 0],
      "components": [ { "type": "CharacterController" }, { "type": "VehicleDriver" },
                      { "type": "MachineControls", "controls": { "ref": "truckPanel" } } ] },
    { "id": "dig", "name": "Digger", "position": [20, 0, 0],
      "components": [ { "type": "MachineControls", "controls": { "ref": "digPanel" } },
        { "type": "ExcavatorControl", "body": { "ref": "joint" }, "lBow": { "ref": "boom" }, "arm": { "ref": "joint" },
          "hand": { "ref": "joint" }, "minLBow": -90, "maxLBow": 90, "value": [0, 0, 1] } ],
      "children": [ { "id": "boom", "name": "Boom" }, { "id": "joint", "name": "Joint" } ] },
    { "name": "Selector", "components": [ { "type": "MachineSelector", "machines": [ { "ref": "truck" }, { "ref": "dig" } ] } ] } ] })";

TEST_F(PlayRules, OnlyTheSelectedMachineReadsTheControlsTheyShare) {
    load(twoMachines);
    // The truck starts above its resting height, so it gets a moment to settle before the throttle
    // is applied.
    world.run(0.3);
    hold("Vertical", 1);
    hold("ExcvatorArm", 1);
    world.run(0.5);
    // Both axes are held at once, so the truck moving while the boom stays at zero shows that
    // selection decides who reads them.
    EXPECT_GT(object("Truck").position().z, 3) << "the truck holds the controls first";
    EXPECT_FALSE(world.find("Panels/DigPanel"));
    EXPECT_NEAR(object("Digger/Boom").localEulerAngles().z, 0, 1e-4) << "the boom stays";

    world.find("Selector")->getComponent<game::MachineSelector>()->btnNextMachine();
    // The axes are still held across the switch, so the truck staying at this spot means it
    // stopped listening, not that the key was let go.
    const float parkedAt = object("Truck").position().z;
    world.run(0.5);
    EXPECT_NEAR(object("Truck").position().z, parkedAt, 1e-4) << "the truck no longer drives";
    // Half a second holds 25 physics steps of 0.02 s, so one degree a step gives 25; the tolerance
    // allows for one step more or less.
    EXPECT_NEAR(object("Digger/Boom").localEulerAngles().z, 25, 1) << "a degree a physics step";
    EXPECT_FALSE(world.find("Panels/TruckPanel"));
    EXPECT_TRUE(world.logged("driving Digger")) << world.logText();
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST(PlayRulesSceneData, AFaultIsOneErrorLineThatSaysWhatAndWhere) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each case breaks the valid two-machine scene in one place: an index one past the end of two
    // machines, a machine without its controls reference, and a shortcut that names no axis.
    for (const Case& c : {
             Case{R"("machines")", R"("current": 2, "machines")", "current: 2 is not an index into machines (0 to 1)"},
             Case{R"("controls": { "ref": "digPanel" })", R"("viewDistance": 10)",
                  "\"Digger\": controls: must name the machine's on-screen controls object"},
             Case{R"({ "name": "Selector")", R"({ "name": "Key", "components": [ { "type": "Button" }, { "type": "ButtonShortcut" } ] },
                  { "name": "Selector")", "\"Key\": axis: names no axis"},
         }) {
        SCOPED_TRACE(c.message);
        // A new rig for each case starts with an empty error list, so the count of one below
        // belongs to this fault alone.
        PlayRig rig;
        std::string json = twoMachines;
        // The text to replace must occur in the scene exactly as written, spaces included; if it
        // does not, find returns npos and replace throws.
        json.replace(json.find(c.from), std::string_view(c.from).size(), c.to);
        rig.load(json);
        rig.world.step();
        // This has to stop the case when it fails, because the next line reads the first error.
        ASSERT_EQ(rig.world.errors().size(), 1u) << rig.world.logText();
        EXPECT_NE(rig.world.errors()[0].find(c.message), std::string::npos) << rig.world.errors()[0];
    }
}

// A crane over the ground, its rope hanging from 20 m, with a hook on the rope's end and a
// platform whose top is `platformTop` metres up under part of the jib.
std::string craneOverGround(float hookX) {
    // Both trolley stops refer to the same object, so hookX alone fixes where the rope hangs. The
    // ground's top is at height 0, and the platform, centred at 2.5 and 5 m high, has its top at 5
    // and spans x from 8 to 12. A hookX of 0 is therefore over bare ground and 10 is over the
    // platform.
    return R"({ "objects": [
        { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
        { "name": "Platform", "position": [10, 2.5, 0], "components": [ { "type": "BoxCollider", "size": [4, 5, 4] } ] },
        { "name": "Crane", "components": [ { "type": "CraneControl_QR2",
            "craneRotationObject": { "ref": "top" }, "trollyObject": { "ref": "trolly" },
            "trollyInStop": { "ref": "stop" }, "trollyOutStop": { "ref": "stop" },
            "ropecontroll": "Rope", "Rope": { "ref": "rope" }, "RopeExtension": [0, 0.5, 0],
            "rope": { "ref": "anchor" }, "pos": { "ref": "pos" } } ] },
        { "id": "top", "name": "Top" },
        { "id": "stop", "name": "Stop", "position": [)" + std::to_string(hookX) + R"(, 20, 0] },
        { "id": "trolly", "name": "Trolly", "children": [ { "id": "pos", "name": "Pos" } ] },
        { "id": "anchor", "name": "Anchor", "children": [ { "id": "rope", "name": "Rope", "scale": [1, 4, 1] } ] },
        { "name": "RopeEnd", "components": [ { "type": "RopeEnd", "rope": { "ref": "rope" }, "gap": 0.5,
                                               "shadow": { "ref": "shadow" } } ],
          "children": [ { "name": "Hook", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1, 0.6, 1] } ] } ] },
        { "id": "shadow", "name": "Shadow" } ] })";
}

TEST(HookOnTheRope, StopsOnWhatIsUnderItAndTheRopeStopsLengthening) {
    struct Case {
        float hookX;
        float surface;
    };
    // The two cases pair a hook position with the height of what lies under it: the ground at 0
    // and the platform's top at 5.
    for (const Case c : {Case{0, 0}, Case{10, 5}}) {
        SCOPED_TRACE(c.hookX);
        PlayRig rig;
        auto& world = rig.world;
        const auto object = [&](const char* path) -> Transform& { return rig.object(path); };
        const auto hold = [&](const char* axis, float value) { rig.hold(axis, value); };
        rig.load(craneOverGround(c.hookX));
        world.run(0.2);
        EXPECT_NEAR(object("Shadow").position().y, c.surface, 0.08) << "on the surface, not at the trolley";
        EXPECT_NEAR(object("Shadow").position().x, c.hookX, 1e-3);
        hold("Rope", 1);
        // At half a metre a frame, the rope grows from 4 m to the ground in about 31 frames. Three
        // seconds is far longer, so it is the surface that ends the descent and not the time.
        world.run(3);
        // The hook's trigger (0.6 m high) sinks 0.25 m into what it rests on; rays find a
        // box's top only to some centimetres.
        EXPECT_NEAR(object("RopeEnd").position().y, c.surface + 0.05f, 0.08);
        const float rested = object("Rope").localScale().y;
        // The rope hangs from height 20 and ends 0.5 m above the rope end, so its scale is its
        // length in metres. Resting at 0.05 over the ground gives 20 - 0.05 - 0.5 = 19.45, and
        // over the platform 14.45.
        EXPECT_NEAR(rested, 20 - object("RopeEnd").position().y - 0.5f, 0.02);
        // The lengthening control is still held during this half second.
        world.run(0.5);
        EXPECT_NEAR(object("Rope").localScale().y, rested, 0.02) << "it stays stopped";
        hold("Rope", -1);
        world.step(10);
        // Ten frames at 0.5 m make 5 m. Getting the full amount at once also shows that no hidden
        // length piled up while the control was held against the surface, since that would have to
        // be wound in first.
        EXPECT_NEAR(object("Rope").localScale().y, rested - 5, 0.02) << "and winds up as before";
        EXPECT_TRUE(world.errors().empty()) << world.logText();
    }
}

}  // namespace

namespace {

// A hook with its drop button, and a load already touching it.
const char* hookWithDropButton = R"({ "objects": [
    { "id": "ropend", "name": "RopeEnd", "components": [ { "type": "RigidBody", "isKinematic": true } ],
      "children": [ { "id": "hook", "name": "Hook", "components": [ { "type": "BoxCollider", "isTrigger": true },
        { "type": "AttachOnCollision_QR2", "tagToAttach": "Load", "newtag": "Picked", "btnDrop": { "ref": "drop" },
          "ropend": { "ref": "ropend" }, "Arrow1": { "ref": "arrow" }, "OldArrow": { "ref": "arrow" } },
        { "type": "HookFeedback" } ] } ] },
    { "id": "arrow", "name": "Arrow" },
    { "id": "drop", "name": "DropButton", "active": false,
      "components": [ { "type": "Button" }, { "type": "ButtonShortcut", "axis": "Drop" } ] },
    { "name": "Load", "tag": "Load", "components": [ { "type": "BoxCollider" }, { "type": "RigidBody", "useGravity": false } ] },
    { "name": "Notice", "components": [ { "type": "Text" }, { "type": "Notice" } ] } ] })";

std::string noticeText(TestWorld& world) { return world.find("Notice")->getComponent<Text>()->text; }

TEST_F(PlayRules, TheDropKeyLetsTheLoadGoWhileTheDropButtonShows) {
    auto& input = world.system<Input>();
    // The key bindings come from the settings, and Space can act on the "Drop" axis only once they
    // are in place.
    input.configure(world.settings());
    world.usePrefs();
    // Space goes down before the scene exists, so it is already held when the pick-up makes the
    // button appear. The check on the load's parent below then shows that such a press does not
    // count.
    input.pressKey(KeyCode::Space);
    load(hookWithDropButton);
    world.step(3);
    // Picked is a static member, so it is read from the class and not from the hook in this scene.
    ASSERT_TRUE(game::AttachOnCollision_QR2::Picked) << world.logText();
    EXPECT_TRUE(world.find("DropButton")) << "shown while a load hangs on the hook";
    EXPECT_EQ(object("Load").parent(), &object("RopeEnd/Hook")) << "a key held as the button appears drops nothing";

    // A frame with the key up has to come between the two presses, so that the second one is seen
    // as new.
    input.releaseKey(KeyCode::Space);
    world.step();
    input.pressKey(KeyCode::Space);
    world.step();
    EXPECT_FALSE(game::AttachOnCollision_QR2::Picked);
    // The path still runs through the hook: in this frame the load has its body back but has not
    // yet left its parent.
    EXPECT_NE(object("RopeEnd/Hook/Load").sceneObject().getComponent<RigidBody>(), nullptr) << "its body back";
    world.step();
    EXPECT_EQ(noticeText(world), "Let go of Load");
    // The wait is slightly longer than the line stays up, and it also gives the button time to be
    // hidden.
    world.run(2.1);
    EXPECT_EQ(noticeText(world), "") << "the line clears itself";
    EXPECT_FALSE(world.find("DropButton"));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace

namespace {

TEST_F(PlayRules, ThePlayCameraFollowsTheMachineHoldingTheControlsAndTurnsWithTheStick) {
    std::string json = twoMachines;
    // The last "] }" in the text closes the object list. Replacing zero characters there inserts
    // the camera as one more element, which is why the inserted text begins with a comma.
    json.replace(json.rfind("] }"), 0,
                 R"(, { "name": "Camera", "position": [0, 50, 0], "components": [ { "type": "MachineCamera" } ] } )");
    load(json);
    const auto distanceTo = [&](const char* machine) {
        return glm::distance(object("Camera").position(), object(machine).position());
    };
    // The camera starts 50 m up and glides, so it is given time to settle before its distance is
    // measured.
    world.run(3);
    EXPECT_NEAR(distanceTo("Truck"), 14, 0.2) << "the view's default distance";
    // The truck has not been steered and faces +Z, so being behind it means a smaller z.
    EXPECT_LT(object("Camera").position().z, object("Truck").position().z) << "behind the truck";
    world.find("Selector")->getComponent<game::MachineSelector>()->btnNextMachine();
    world.run(3);
    EXPECT_NEAR(distanceTo("Digger"), 14, 0.2) << "glided over to the excavator";
    const glm::vec3 before = object("Camera").position();
    hold("CameraYaw", 1);
    world.run(0.5);
    // The axis goes back to 0 before the view settles. Left held, it would keep turning the
    // camera, and the finger drag further down would prove nothing.
    hold("CameraYaw", 0);
    world.run(3);
    // The distance is the same while the position has moved by more than 5 m, so the camera went
    // around the machine and not away from it.
    EXPECT_NEAR(distanceTo("Digger"), 14, 0.2);
    EXPECT_GT(glm::distance(object("Camera").position(), before), 5) << "turned around it";

    const glm::vec3 beforeFinger = object("Camera").position();
    auto& input = world.system<Input>();
    // Down, move and up are spread over frames so that the 100 pixel drag to the right is seen as
    // movement of one finger, matched by its id.
    input.fingerDown(7, {640, 300});
    world.step();
    input.fingerMove(7, {740, 300});
    world.step();
    input.fingerUp(7);
    world.run(3);
    EXPECT_GT(glm::distance(object("Camera").position(), beforeFinger), 5) << "a second finger dragged it round";
}

}  // namespace
