/*
 * Keeps one class-wide list of enabled machines and finds in it the one whose controls are shown.
 * Machines enter the list in onEnable and leave it in onDisable. machineAxis works from the other
 * end: it climbs from the reading part to its machine and passes the input on only if that machine
 * holds the controls.
 */
#include "game/machines/MachineControls.h"

#include <algorithm>

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Errors.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {
namespace {

// Starts at the part's own object and climbs, so the nearest machine wins; null when there is none
// up to the root.
const MachineControls* machineOf(const platform::SceneObject& part) {
    for (const platform::Transform* at = &part.transform(); at; at = at->parent())
        if (const auto* machine = at->sceneObject().getComponent<MachineControls>()) return machine;
    return nullptr;
}

// Sibling indices from the scene root down; the surviving scene's objects come after the
// active scene's.
std::vector<int> hierarchyPlace(const platform::SceneObject& object) {
    // The second child of the third root object in the active scene collects 1, 2, 0 and is
    // reversed to 0, 2, 1. Vectors compare item by item, so a parent comes before its children.
    std::vector<int> place;
    for (const platform::Transform* at = &object.transform(); at; at = at->parent()) place.push_back(at->siblingIndex());
    place.push_back(&object.scene() == &object.engine().persistentScene() ? 1 : 0);
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

// Holds plain pointers in the order of enabling, which need not be hierarchy order.
std::vector<MachineControls*> MachineControls::enabled_;

void MachineControls::describe(platform::TypeBuilder<MachineControls>& type) {
    type.classState([] { enabled_.clear(); })
        .field("controls", &MachineControls::controls)
        .field("focus", &MachineControls::focus)
        .field("viewDistance", &MachineControls::viewDistance)
        .field("viewPitch", &MachineControls::viewPitch)
        .field("viewYaw", &MachineControls::viewYaw);
}

// Unset controls are reported once on the first frame; the machine then stays drivable.
bool MachineControls::holdsControls() const { return !controls || controls->activeInHierarchy(); }

void MachineControls::onEnable() { enabled_.push_back(this); }

void MachineControls::onDisable() { std::erase(enabled_, this); }

void MachineControls::onFirstFrame() {
    if (!controls) throw platform::MissingReference("controls: must name the machine's on-screen controls object");
}

platform::Transform& MachineControls::focusPoint() const { return focus ? *focus : transform(); }

MachineControls* MachineControls::active() {
    MachineControls* found = nullptr;
    for (MachineControls* machine : enabled_) {
        // holdsControls is true for a machine with unset controls, so these are ruled out first;
        // otherwise such a machine could count as the active one all the time.
        if (!machine->controls || !machine->holdsControls()) continue;
        // Only while a hand-over shows two panels at once does the order matter.
        if (!found || hierarchyPlace(machine->sceneObject()) < hierarchyPlace(found->sceneObject())) found = machine;
    }
    return found;
}

float machineAxis(const platform::Behaviour& reader, std::string_view axis) {
    const MachineControls* machine = machineOf(reader.sceneObject());
    // A reader outside any machine gets the axis unconditionally.
    if (machine && !machine->holdsControls()) return 0;
    return reader.engine().system<platform::Input>().axis(axis);
}

}  // namespace game
