// What lets a player work the crane by eye: keys that run the trolley the way the help says,
// a landing guide under the hook, and a camera that stays put while the crane slews.
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "game/machines/AttachOnCollision_QR2.h"
#include "game/machines/LandingGuide.h"
#include "game/machines/MachineCamera.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/frontend/ui/Text.h"
#include "platform/services/input/VirtualButton.h"
#include "support/ShippedScenes.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A crane over open ground: its jib along +X from the mast at the origin, the trolley midway
// (hook at x 7), the load "Base" straight under the hook and its target place at the out stop.
// `cameraExtras` go into the camera's MachineCamera.
std::string craneSite(const std::string& cameraExtras = "") {
    // The stops at x 2 and 12 put the midway trolley at 7, right above the load, whose top is at
    // height 1. The point "Pos" hangs at 19.5, and with the rope's 10 that gives the 9.5 the tests
    // expect of the hook. The hook's field `Base` leads to the target place, not to the load of
    // that name. `cameraExtras` continue an open object, so they must begin with a comma.
    return R"({ "objects": [
        { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
        { "id": "panel", "name": "Panel" },
        { "name": "Crane", "components": [
            { "type": "MachineControls", "controls": { "ref": "panel" }, "focus": { "ref": "ropeEnd" } },
            { "type": "CraneControl_QR2", "id": "crane",
              "craneRotationObject": { "ref": "top" }, "trollyObject": { "ref": "trolly" },
              "trollyInStop": { "ref": "in" }, "trollyOutStop": { "ref": "out" },
              "ropecontroll": "Rope", "Rope": { "ref": "rope" }, "RopeExtension": [0, 0.1, 0],
              "rope": { "ref": "anchor" }, "pos": { "ref": "pos" } } ],
          "children": [ { "id": "top", "name": "Top", "position": [0, 20, 0], "children": [
            { "id": "in", "name": "In", "position": [2, 0, 0] },
            { "id": "out", "name": "Out", "position": [12, 0, 0] },
            { "id": "seat", "name": "Seat", "position": [0.5, -1, 1] },
            { "id": "trolly", "name": "Trolly", "children": [ { "id": "pos", "name": "Pos", "position": [0, -0.5, 0] } ] } ] } ] },
        { "id": "anchor", "name": "Anchor", "children": [ { "id": "rope", "name": "Rope", "scale": [1, 10, 1] } ] },
        { "id": "ropeEnd", "name": "RopeEnd", "components": [ { "type": "RopeEnd", "id": "ropeEndC", "rope": { "ref": "rope" } },
                                                               { "type": "RigidBody", "isKinematic": true } ],
          "children": [ { "name": "Hook", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1, 0.6, 1] },
            { "type": "AttachOnCollision_QR2", "id": "hook", "tagToAttach": "Load", "newtag": "Picked",
              "Arrow1": { "ref": "arrow" }, "OldArrow": { "ref": "arrow" }, "Base": { "ref": "target" } } ] } ] },
        { "id": "arrow", "name": "Arrow" },
        { "name": "Base", "tag": "Load", "position": [7, 0.5, 0], "scale": [2, 1, 2], "components": [ { "type": "BoxCollider" } ] },
        { "id": "target", "name": "BaseTarget", "active": false, "position": [12, 0.5, 0], "scale": [3, 1, 3],
          "components": [ { "type": "BoxCollider", "isTrigger": true, "enabled": false } ] },
        { "name": "Guide", "components": [ { "type": "LandingGuide", "ropeEnd": { "ref": "ropeEndC" }, "hook": { "ref": "hook" },
            "crane": { "ref": "crane" }, "line": { "ref": "line" }, "ring": { "ref": "ring" } } ],
          "children": [ { "name": "Line", "components": [ { "type": "MeshRenderer", "id": "line", "mesh": "Cylinder" } ] },
                        { "name": "Ring", "components": [ { "type": "MeshRenderer", "id": "ring" } ] } ] },
        { "name": "Camera", "position": [0, 50, -30], "components": [ { "type": "MachineCamera")" +
           cameraExtras + R"( } ] },
        { "id": "area", "name": "WorkArea", "position": [6, 0, 0], "rotation": [0, 90, 0] } ] })";
}

// Kept apart from the fixture so that a test can build a new site for each of its cases.
class SiteRig {
public:
    void load(const std::string& json = craneSite()) {
        world.usePrefs();
        world.writeScene("Site", json);
        ASSERT_TRUE(world.scenes().loadNow("Site")) << world.logText();
        // Gives the trolley, the rope end and the guide a moment to take their places before
        // anything is measured.
        world.run(0.2);
    }
    void hold(const char* axis, float value) { world.system<Input>().setAxis("test", axis, value); }
    Transform& object(const char* path) {
        SceneObject* found = world.find(path);
        if (!found) throw std::runtime_error(std::string("no active ") + path + " in:\n" + world.logText());
        return found->transform();
    }
    game::LandingGuide& guide() { return *world.find("Guide")->getComponent<game::LandingGuide>(); }
    // Drops the height, so distances are measured over the ground. The mast stands at the origin,
    // so the length of this is the hook's distance from it.
    glm::vec2 flat(glm::vec3 point) { return {point.x, point.z}; }
    // This is the rope end's position. The hook's trigger is a child centred on it and 0.6 high,
    // so its underside is 0.3 lower.
    glm::vec3 hook() { return object("RopeEnd").position(); }

    TestWorld world;
};

class CraneSite : public ::testing::Test, protected SiteRig {};

TEST_F(CraneSite, WAndUpRunTheTrolleyOutAwayFromTheMastSAndDownRunItIn) {
    auto& input = world.system<Input>();
    // The key bindings come from the settings, so they are set up before the scene that reads the
    // axes is loaded.
    input.configure(world.settings());
    load();
    // The cases run on one site, two outwards and then two inwards, so the trolley comes back
    // instead of being pressed against a stop.
    const struct {
        int key;
        float direction;
    } cases[] = {{'w', 1}, {KeyCode::UpArrow, 1}, {'s', -1}, {KeyCode::DownArrow, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const float before = glm::length(flat(hook()));
        input.pressKey(c.key);
        world.run(0.5);
        input.releaseKey(c.key);
        // The trolley coasts after the key is let go, so it gets time to stop. Otherwise its
        // leftover motion would count towards the next key.
        world.run(3);
        // Multiplying by the direction lets one check serve both ways: from 7.0 out to 7.5 gives
        // 0.5, and from 7.5 in to 7.0 gives 0.5 as well.
        EXPECT_GT((glm::length(flat(hook())) - before) * c.direction, 0.2f);
        EXPECT_NEAR(hook().y, 9.5f, 1e-3) << "the hook keeps its height: Q and E move it";
    }
}

TEST_F(CraneSite, TheGuideRingsTheSpotBelowAndTurnsGreenWhereLoweringIsTaken) {
    load();
    // An empty hook over a load it would take.
    EXPECT_NEAR(object("Guide/Ring").position().y, 1.03f, 0.05f) << "on the load's top";
    EXPECT_NEAR(glm::distance(flat(object("Guide/Ring").position()), flat(hook())), 0, 1e-3);
    // With the hook at 9.5 this is 9.5 - 0.3 - 1 = 8.2, from the underside of the trigger to the
    // top of the load.
    EXPECT_NEAR(object("Guide/Line").localScale().y, hook().y - 0.3f - 1, 0.06) << "from the hook's bottom down";
    EXPECT_TRUE(guide().isOverPlace());

    // Lowers the hook until it meets the load, then lifts it a little, so that the load is carried
    // clear of the ground when the guide looks below it.
    hold("Rope", 1);
    world.run(2);
    hold("Rope", -1);
    world.run(0.5);
    hold("Rope", 0);
    // The path runs through the hook, so it is found only if the load has become its child.
    ASSERT_TRUE(world.find("RopeEnd/Hook/Base")) << "taken";
    // One more frame lets the guide work from a hook that carries, whose right place is now the
    // target and no longer a load.
    world.step();
    EXPECT_FALSE(guide().isOverPlace()) << "a load carried over open ground";
    EXPECT_EQ(world.find("Guide/Ring")->getComponent<MeshRenderer>()->ownMaterial().color, guide().elsewhere);

    // A negative value runs the trolley out. The first three seconds bring it to the stop at 12,
    // and the next three let the load come to rest over the target place.
    hold("MCUD", -1);
    world.run(3);
    hold("MCUD", 0);
    world.run(3);
    // Fatal, because the green ring expected below means nothing if the hook is not over the
    // place.
    ASSERT_NEAR(hook().x, 12, 1e-3) << "at the out stop, over the target place";
    EXPECT_TRUE(guide().isOverPlace());
    EXPECT_EQ(world.find("Guide/Ring")->getComponent<MeshRenderer>()->ownMaterial().color, guide().overPlace);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(CraneSite, TheGuideStandsWhereTheCoastingHookComesToRest) {
    load();
    // Slewing and running the trolley together makes the resting point depend on both motions, so
    // neither can be left out of the forecast.
    hold("MCLR", -1);
    hold("MCUD", 1);
    world.run(1.5);
    hold("MCLR", 0);
    hold("MCUD", 0);
    // The controls are already free in this frame, so the ring shows where the hook will coast to
    // and not where further driving would take it.
    world.step();
    const glm::vec2 foreseen = flat(object("Guide/Ring").position());
    // The ring must be well away from the hook at this moment; a guide drawn straight below it
    // would otherwise pass if the crane stopped at once.
    EXPECT_GT(glm::distance(foreseen, flat(hook())), 1) << "still coasting";
    world.run(8);
    EXPECT_NEAR(glm::distance(foreseen, flat(hook())), 0, 0.05);
}

// The on-screen controls of the crane levels drive what their labels name, the trolley out
// away from the mast as the keys do.
TEST(CraneButtons, InLevelsOneAndSevenEachSaysWhatItMoves) {
    const struct {
        const char* control;
        const char* axis;
        float value;
        // The trolley's sign is easy to turn round: -1 on its axis is out, away from the mast, and
        // 1 is in.
        const char* label;
    } controls[] = {{"SlewLeft", "MCLR", -1, "Slew\nleft"},      {"SlewRight", "MCLR", 1, "Slew\nright"},
                    {"TrolleyOut", "MCUD", -1, "Trolley\nout"}, {"TrolleyIn", "MCUD", 1, "Trolley\nin"},
                    {"RopeUp", "Rope", -1, "Hook\nup"},         {"RopeDown", "Rope", 1, "Hook\ndown"}};
    // The controls hang at a different place in each of the two levels, so the path is looked up
    // from the level's own root.
    for (const auto& [level, panelPath] : {std::pair{1, "CranePhase/Controls/CraneControls"}, {7, "Canvas/CraneControls"}}) {
        SCOPED_TRACE(level);
        TestWorld world;
        ASSERT_TRUE(testing_support::loadShippedGamePlay(world, level)) << world.logText();
        const Transform* panel = world.find("Levels/Level" + std::to_string(level))->transform().find(panelPath);
        ASSERT_NE(panel, nullptr);
        for (const auto& c : controls) {
            SCOPED_TRACE(c.control);
            const Transform* control = panel->find(c.control);
            ASSERT_NE(control, nullptr);
            const auto& button = *control->sceneObject().getComponent<VirtualButton>();
            EXPECT_EQ(button.axis, c.axis);
            // Axis and value are compared along with the label, so a button that says one thing
            // and drives the opposite way is caught.
            EXPECT_EQ(button.value.value, c.value);
            EXPECT_EQ(control->find("Label")->sceneObject().getComponent<Text>()->text, c.label);
        }
    }
}

// Slewing the crane a quarter turn moves the hook round the mast; a camera on the work area stays.
TEST(CraneCamera, OnTheWorkAreaItDoesNotSwingWithTheSlewAndTheCabIsAChoice) {
    struct Case {
        const char* camera;
        bool stays;
    };
    // Without extras the camera goes with the hook and has to move, which proves that the turn is
    // large enough to notice. With a work area it has to stay.
    for (const Case c : {Case{"", false}, Case{R"(, "workArea": { "ref": "area" }, "areaDistance": 25, "cab": { "ref": "seat" })", true}}) {
        SCOPED_TRACE(c.camera);
        SiteRig site;
        site.load(craneSite(c.camera));
        // Lets the camera finish its approach first, or its own travel would be taken for a swing.
        site.world.run(3);
        const glm::vec3 place = site.object("Camera").position();
        const glm::vec3 ahead = site.object("Camera").forward();
        // Turning the top directly carries the hook from 7 along x to 7 along z, about 9.9 away,
        // without waiting for the slew drive.
        site.object("Crane/Top").rotate({0, 1, 0}, 90);
        site.world.run(3);
        EXPECT_EQ(glm::distance(site.object("Camera").position(), place) < 0.01f, c.stays);
        // What follows needs the work area and the cab, which only the second case has.
        if (!c.stays) continue;
        // A camera could stay in place and still turn after the hook, so its direction is compared
        // too.
        EXPECT_LT(glm::distance(site.object("Camera").forward(), ahead), 0.01f);

        EXPECT_NEAR(glm::distance(site.object("Camera").position(), site.object("WorkArea").position()), 25, 0.05);
        auto& camera = *site.world.find("Camera")->getComponent<game::MachineCamera>();
        // The button switches between the two views: the first press goes to the cab and the
        // second returns to the work area.
        camera.btn_View();
        site.world.run(3);
        // The seat is a child of the top and has turned with it, so the camera must find it where
        // it is now, not where it was when the scene loaded.
        EXPECT_NEAR(glm::distance(site.object("Camera").position(), site.object("Crane/Top/Seat").position()), 0, 0.05)
            << "in the cab";
        const glm::vec3 toHook = glm::normalize(site.hook() - site.object("Camera").position());
        // A dot product above 0.99 allows about 8 degrees between the view and the line to the
        // hook.
        EXPECT_GT(glm::dot(site.object("Camera").forward(), toHook), 0.99f) << "looking at the hook";
        camera.btn_View();
        site.world.run(3);
        EXPECT_NEAR(glm::distance(site.object("Camera").position(), site.object("WorkArea").position()), 25, 0.05)
            << "and back";
    }
}

}  // namespace
