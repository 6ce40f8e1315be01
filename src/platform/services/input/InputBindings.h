#pragma once

#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

enum class GamepadButton {
    A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, LeftStick, RightStick, DpadUp, DpadDown, DpadLeft, DpadRight
};
enum class GamepadStick { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };

// The names the "input.bindings" setting uses: the enumerators' own.
std::span<const std::pair<GamepadButton, std::string_view>> enumEntries(GamepadButton);
std::span<const std::pair<GamepadStick, std::string_view>> enumEntries(GamepadStick);

class InputBindingError : public std::runtime_error {
public:
    explicit InputBindingError(const std::string& what) : std::runtime_error(what) {}
};

// What drives one named axis: keys and pad buttons toward -1 and +1, and a stick (its sign
// flips it, so "up" can be +1 on a stick whose y grows downward).
struct AxisBinding {
    std::string axis;
    std::vector<int> negativeKeys;
    std::vector<int> positiveKeys;
    std::vector<GamepadButton> negativeButtons;
    std::vector<GamepadButton> positiveButtons;
    std::optional<GamepadStick> stick;
    float stickSign = 1;
};

// The keyboard and gamepad bindings of the named axes, from the settings
// "input.bindings" (axis -> {"negative", "positive", "padNegative", "padPositive": [names],
// "stick": "LeftX" or "-LeftY"}), "input.deadZone" and "input.fullDeflection".
class InputBindings {
public:
    // Throws InputBindingError naming the axis, the member and the bad value.
    static InputBindings parse(const nlohmann::json& bindings, double deadZone, double fullDeflection = 1);

    const std::vector<AxisBinding>& axes() const { return axes_; }
    float deadZone() const { return deadZone_; }

    // -1, 0 or +1: both directions held cancel out.
    static float heldValue(const AxisBinding& binding, const std::set<int>& keys, const std::set<GamepadButton>& buttons);
    // A raw stick value in -1 ... +1 with the dead zone cut out and the rest stretched back to
    // the full range, so the stick still reaches exactly +-1; from the full-deflection share of
    // that range on it reads exactly +-1, since the crane and excavator move only at full
    // deflection and a worn stick may never quite reach its rim.
    float stickValue(const AxisBinding& binding, float raw) const;

private:
    std::vector<AxisBinding> axes_;
    float deadZone_ = 0.2f;
    float fullDeflection_ = 1;
};

}  // namespace platform
