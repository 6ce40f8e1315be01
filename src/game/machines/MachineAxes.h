#pragma once

namespace platform {
class Settings;
}

namespace game {

// The player's axes and their default keys and pad controls (the crane, the excavator, the
// vehicles, the camera), added to the default of the input's "input.bindings". A new machine's
// axis goes here; a settings file that sets "input.bindings" replaces the whole table.
void addMachineAxes(platform::Settings& settings);

}  // namespace game
