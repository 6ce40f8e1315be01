#include "game/machines/MachineControls.h"

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Errors.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {
namespace {

const MachineControls* machineOf(const platform::SceneObject& part) {
    for (const platform::Transform* at = &part.transform(); at; at = at->parent())
        if (const auto* machine = at->sceneObject().getComponent<MachineControls>()) return machine;
    return nullptr;
}

}  // namespace

void MachineControls::describe(platform::TypeBuilder<MachineControls>& type) {
    type.field("controls", &MachineControls::controls)
        .field("focus", &MachineControls::focus)
        .field("viewDistance", &MachineControls::viewDistance)
        .field("viewPitch", &MachineControls::viewPitch)
        .field("viewYaw", &MachineControls::viewYaw);
}

// Unset controls are reported once on the first frame; the machine then stays drivable.
bool MachineControls::holdsControls() const { return !controls || controls->activeInHierarchy(); }

void MachineControls::onFirstFrame() {
    if (!controls) throw platform::MissingReference("controls: must name the machine's on-screen controls object");
}

platform::Transform& MachineControls::focusPoint() const { return focus ? *focus : transform(); }

MachineControls* MachineControls::active(const platform::Engine& engine) {
    MachineControls* found = nullptr;
    engine.forEachObject([&](platform::SceneObject& object) {
        auto* machine = object.activeInHierarchy() ? object.getComponent<MachineControls>() : nullptr;
        if (machine && machine->isActiveAndEnabled() && machine->controls && machine->holdsControls()) found = machine;
        return found == nullptr;
    });
    return found;
}

float machineAxis(const platform::Behaviour& reader, std::string_view axis) {
    const MachineControls* machine = machineOf(reader.sceneObject());
    if (machine && !machine->holdsControls()) return 0;
    return reader.engine().system<platform::Input>().axis(axis);
}

}  // namespace game
