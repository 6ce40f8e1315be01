/*
 * Adds one table of default key, stick and pad bindings, from which the machines and the camera
 * get their axes by name.
 */
#include "game/machines/MachineAxes.h"

#include "platform/core/settings/Settings.h"

namespace game {

void addMachineAxes(platform::Settings& settings) {
    // Axes may share keys because machineAxis gives 0 to a machine that does not hold the
    // controls. Signs differ between them: W is negative for MCUD but positive for ExcvatorArm,
    // whose stick is therefore "-LeftY" where MCUD has "LeftY". An axis is found by its string, so
    // a name must be spelled the same here and where it is read. The table is a raw string: a C++
    // comment placed inside it would become part of the data.
    settings.addToDefault("input.bindings", {R"({
        "MCLR": {"negative": ["LeftArrow", "A"], "positive": ["RightArrow", "D"], "stick": "LeftX"},
        "MCUD": {"negative": ["UpArrow", "W"], "positive": ["DownArrow", "S"], "stick": "LeftY"},
        "Vertical": {"negative": ["DownArrow", "S"], "positive": ["UpArrow", "W"],
                     "padNegative": ["LeftShoulder"], "padPositive": ["RightShoulder"]},
        "Rope": {"negative": ["Q"], "positive": ["E"], "padNegative": ["LeftShoulder"], "padPositive": ["RightShoulder"]},
        "Horizontal": {"negative": ["LeftArrow", "A"], "positive": ["RightArrow", "D"], "stick": "LeftX"},
        "ExcvatorBody": {"negative": ["LeftArrow", "A"], "positive": ["RightArrow", "D"], "stick": "LeftX"},
        "ExcvatorArm": {"negative": ["DownArrow", "S"], "positive": ["UpArrow", "W"], "stick": "-LeftY"},
        "ExcvatorForeArm": {"negative": ["F"], "positive": ["R"], "padNegative": ["DpadDown"], "padPositive": ["DpadUp"]},
        "ExcvatorHand": {"negative": ["Z"], "positive": ["X"], "padNegative": ["DpadLeft"], "padPositive": ["DpadRight"]},
        "Drop": {"positive": ["Space"], "padPositive": ["A"]},
        "NextMachine": {"positive": ["Tab"], "padPositive": ["Y"]},
        "CameraYaw": {"negative": ["J"], "positive": ["L"], "stick": "RightX"},
        "CameraPitch": {"negative": ["K"], "positive": ["I"], "stick": "-RightY"},
        "CameraView": {"positive": ["C"], "padPositive": ["X"]}
    })"});
}

}  // namespace game
