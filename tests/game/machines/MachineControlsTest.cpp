// Which machine holds the controls, as the play camera asks every frame.
#include <gtest/gtest.h>

#include <cstdint>

#include <glm/glm.hpp>

#include "game/machines/MachineCamera.h"
#include "game/machines/MachineControls.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/SceneObject.h"
#include "support/TestWorld.h"

using namespace platform;
using game::MachineControls;
using testing_support::TestWorld;

namespace {

// Plain pointers to objects that live in the world; those of a destroyed machine must not be used
// again.
struct Machine {
    SceneObject* object;
    SceneObject* panel;
    MachineControls* controls;
};

// The panel is an object of its own, not a child of the machine, so the two can be activated
// separately. The order of these calls sets which machine comes earlier in the hierarchy.
Machine addMachine(TestWorld& world, const char* name, glm::vec3 at, bool shown) {
    SceneObject& panel = world.createObject(std::string(name) + "Panel");
    panel.setActive(shown);
    SceneObject& object = world.createObject(name);
    object.transform().setPosition(at);
    auto& controls = object.addComponent<MachineControls>();
    controls.controls = &panel;
    return {&object, &panel, &controls};
}

// However much else stands in the scene, the camera's frame searches none of it.
TEST(MachineControlsActive, TheCameraFindsTheDrivenMachineWithoutSearchingTheScene) {
    for (int props : {10, 10000}) {
        SCOPED_TRACE(props);
        TestWorld world;
        for (int i = 0; i < props; ++i) world.createObject("Prop");
        addMachine(world, "Truck", {0, 0, 0}, false);
        const Machine digger = addMachine(world, "Digger", {40, 0, 0}, true);
        SceneObject& camera = world.createObject("Camera");
        camera.addComponent<game::MachineCamera>();
        world.step();
        // The count is taken after one frame, so searches made while the components start up are
        // left out; the second that follows must add none.
        const std::uint64_t visitsBefore = world.engine().searchVisits();
        world.run(1);
        EXPECT_EQ(world.engine().searchVisits(), visitsBefore);
        EXPECT_EQ(MachineControls::active(), digger.controls);
        // The undriven truck stands 40 m from the digger, so a distance of 14 shows which machine
        // the camera follows.
        EXPECT_NEAR(glm::distance(camera.transform().position(), digger.object->transform().position()), 14, 0.2f);
    }
}

TEST(MachineControlsActive, FollowsPanelsEnablingDisablingAndDestruction) {
    TestWorld world;
    const Machine truck = addMachine(world, "Truck", {0, 0, 0}, true);
    const Machine digger = addMachine(world, "Digger", {40, 0, 0}, false);
    world.step();
    EXPECT_EQ(MachineControls::active(), truck.controls);

    truck.panel->setActive(false);
    digger.panel->setActive(true);
    // No frame runs between the changes and the query, so the answer has to reflect the panels as
    // they are now, not as they were in the last step.
    EXPECT_EQ(MachineControls::active(), digger.controls) << "the panel shown decides";

    digger.controls->setEnabled(false);
    EXPECT_EQ(MachineControls::active(), nullptr);
    digger.controls->setEnabled(true);
    EXPECT_EQ(MachineControls::active(), digger.controls);

    digger.object->setActive(false);
    // The digger's panel is still shown here; its inactive machine is passed over all the same.
    EXPECT_EQ(MachineControls::active(), nullptr);
    digger.object->setActive(true);

    // Both shown during a hand-over: the earlier in the hierarchy, whichever woke first.
    truck.controls->setEnabled(false);
    // Switching off and on makes the truck the last one enabled, so its win below shows that
    // hierarchy order decides.
    truck.controls->setEnabled(true);
    truck.panel->setActive(true);
    EXPECT_EQ(MachineControls::active(), truck.controls);

    world.destroy(*truck.object);
    world.step();
    EXPECT_EQ(MachineControls::active(), digger.controls);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
