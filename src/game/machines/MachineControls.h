#pragma once

#include <string_view>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"

namespace platform {
class Engine;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// Which machine the player is driving. The machines share keys (W drives the truck, runs the
// trolley and raises the boom), so a machine carrying this reads the player's axes only while
// its on-screen controls object is shown: a phase switch that swaps the control panels, or
// the yard's MachineSelector, hands the controls over. A machine without one always reads them.
class MachineControls : public platform::Behaviour {
public:
    // The machine's on-screen controls; required, since showing them is what selects it.
    platform::Handle<platform::SceneObject> controls;
    // What the play camera looks at; the machine itself when unset.
    platform::Handle<platform::Transform> focus;
    // The play camera's view of the machine: metres from the focus, degrees above it, and
    // degrees around it from behind the focus's own heading.
    float viewDistance = 14;
    float viewPitch = 25;
    float viewYaw = 0;

    static void describe(platform::TypeBuilder<MachineControls>& type);

    void onEnable() override;
    void onFirstFrame() override;
    void onDisable() override;
    bool holdsControls() const;
    platform::Transform& focusPoint() const;

    // The machine holding the controls: the first active one, in hierarchy order, whose
    // controls are shown. Looks only at the enabled machines, never at the rest of the scene.
    static MachineControls* active();

private:
    // Enabled machines, kept by the machines themselves: the camera asks every frame.
    static std::vector<MachineControls*> enabled_;
};

// The player's value of `axis` for the machine `reader` is part of (MachineControls on its
// object or a parent); 0 while another machine holds the controls.
float machineAxis(const platform::Behaviour& reader, std::string_view axis);

}  // namespace game
