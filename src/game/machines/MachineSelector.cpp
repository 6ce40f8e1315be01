/*
 * Hands the controls from one listed machine to the next by showing its controls object and hiding
 * the others. Both the first frame and the button go through select, which also updates the label
 * and the log.
 */
#include "game/machines/MachineSelector.h"

#include <stdexcept>
#include <string>

#include "game/machines/MachineControls.h"
#include "game/flow/Sounds.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Text.h"

namespace game {

void MachineSelector::describe(platform::TypeBuilder<MachineSelector>& type) {
    type.field("machines", &MachineSelector::machines)
        .field("current", &MachineSelector::current)
        .field("label", &MachineSelector::label)
        .field("switchClip", &MachineSelector::switchClip)
        .method("btnNextMachine", &MachineSelector::btnNextMachine);
}

void MachineSelector::onFirstFrame() {
    // Comes before the range check, whose message subtracts 1 from the size, and before select,
    // which indexes the list unchecked.
    if (machines.empty()) throw std::invalid_argument("machines: lists no machine to drive");
    if (current < 0 || current >= static_cast<int>(machines.size()))
        throw std::invalid_argument("current: " + std::to_string(current) + " is not an index into machines (0 to " +
                                    std::to_string(machines.size() - 1) + ")");
    select(current);
}

void MachineSelector::btnNextMachine() {
    // Wraps at the end: with three machines, index 2 leads to 3 % 3 = 0. The sound is played here
    // and not in select, so the first choice is silent.
    select((current + 1) % static_cast<int>(machines.size()));
    playOnce(sceneObject(), switchClip);
}

// Hidden first, so that for no moment two machines hold the controls. A machine without
// controls has said so itself.
void MachineSelector::select(int index) {
    current = index;
    // The chosen machine is skipped so that its controls are not switched off and on again when it
    // is already the current one.
    for (int i = 0; i < static_cast<int>(machines.size()); ++i)
        if (i != index && machines[i]->controls) machines[i]->controls->setActive(false);
    MachineControls& chosen = *machines[index];
    if (chosen.controls) chosen.controls->setActive(true);
    const std::string name = chosen.sceneObject().name();
    if (label) label->text = name;
    log().info("driving " + name);
}

}  // namespace game
