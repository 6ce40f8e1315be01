#pragma once

#include <memory>
#include <vector>

#include "platform/services/audio/AudioClip.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"

namespace platform {
class Text;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

class MachineControls;

// A yard with several machines: exactly one holds the controls at a time (its controls
// object shown, the others' hidden); btnNextMachine hands them to the next in the list.
class MachineSelector : public platform::Behaviour {
public:
    std::vector<platform::Handle<MachineControls>> machines;
    // Index into `machines` of the one driven first.
    int current = 0;
    // Shows the driven machine's name; optional.
    platform::Handle<platform::Text> label;
    // Played on every switch; optional.
    std::shared_ptr<platform::AudioClip> switchClip;

    static void describe(platform::TypeBuilder<MachineSelector>& type);

    void onFirstFrame() override;
    void btnNextMachine();

private:
    void select(int index);
};

}  // namespace game
