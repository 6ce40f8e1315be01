/*
 * Turns the JSON of axis bindings into checked AxisBinding records, then uses them to turn held
 * keys, held pad buttons and raw stick values into axis values. parse() checks the two numbers
 * first and hands the members of the JSON object to parseAxis(), which routes their contents to
 * keys(), buttons() or parseStick(). The first fault ends the parse with an exception, so a caller
 * gets a complete set of bindings or none. heldValue() needs only a binding and the held sets,
 * while stickValue() also depends on the two numbers stored by parse().
 */
#include "platform/services/input/InputBindings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/engine/EnumNames.h"
#include "platform/services/input/KeyCode.h"
#include "platform/core/settings/JsonText.h"

namespace platform {

// The argument's value is unused: its type picks the overload, which is how namesOf() reaches the
// table of its own enum. A new enumerator compiles without an entry here but then has no name to
// bind it by.
std::span<const std::pair<GamepadButton, std::string_view>> enumEntries(GamepadButton) {
    using enum GamepadButton;
    // Static storage keeps the returned span valid after the call. The size must match the
    // entries: a larger one would add pairs with an empty name.
    static constexpr std::array<std::pair<GamepadButton, std::string_view>, 14> entries{{
        {A, "A"},
        {B, "B"},
        {X, "X"},
        {Y, "Y"},
        {Back, "Back"},
        {Start, "Start"},
        {LeftShoulder, "LeftShoulder"},
        {RightShoulder, "RightShoulder"},
        {LeftStick, "LeftStick"},
        {RightStick, "RightStick"},
        {DpadUp, "DpadUp"},
        {DpadDown, "DpadDown"},
        {DpadLeft, "DpadLeft"},
        {DpadRight, "DpadRight"},
    }};
    return entries;
}

std::span<const std::pair<GamepadStick, std::string_view>> enumEntries(GamepadStick) {
    using enum GamepadStick;
    static constexpr std::array<std::pair<GamepadStick, std::string_view>, 6> entries{{
        {LeftX, "LeftX"},
        {LeftY, "LeftY"},
        {RightX, "RightX"},
        {RightY, "RightY"},
        {TriggerLeft, "TriggerLeft"},
        {TriggerRight, "TriggerRight"},
    }};
    return entries;
}

namespace {

using Json = nlohmann::json;

template <NamedEnum E>
std::string namesOf() {
    std::string names;
    for (const auto& [value, name] : enumEntries(E{})) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw InputBindingError("input.bindings: " + where + ": " + what);
}

std::vector<std::string> names(const Json& value, const std::string& where) {
    if (!value.is_array()) fail(where, "expected a list of names, got " + describeJson(value));
    std::vector<std::string> result;
    for (const Json& entry : value) {
        if (!entry.is_string()) fail(where, "expected a name, got " + describeJson(entry));
        result.push_back(entry.get<std::string>());
    }
    return result;
}

std::vector<int> keys(const Json& value, const std::string& where) {
    std::vector<int> result;
    for (const std::string& name : names(value, where)) {
        auto code = keyCodeFromName(name);
        if (!code) fail(where, "unknown key '" + name + "' (keys: " + keyCodeNames() + ")");
        result.push_back(*code);
    }
    return result;
}

std::vector<GamepadButton> buttons(const Json& value, const std::string& where) {
    std::vector<GamepadButton> result;
    for (const std::string& name : names(value, where)) {
        auto button = parseEnum<GamepadButton>(name);
        if (!button) fail(where, "unknown pad button '" + name + "' (buttons: " + namesOf<GamepadButton>() + ")");
        result.push_back(*button);
    }
    return result;
}

void parseStick(const Json& value, const std::string& where, AxisBinding& binding) {
    if (!value.is_string()) fail(where, "expected a stick name, got " + describeJson(value));
    // The view points into the JSON value's own string, so it stays valid for this call; a view of
    // the temporary from get<std::string>() would dangle.
    std::string_view name = value.get_ref<const std::string&>();
    // "-LeftY" becomes sign -1 and the name "LeftY". One dash is removed, so "--LeftY" is looked
    // up as "-LeftY" and refused.
    if (name.starts_with('-')) {
        binding.stickSign = -1;
        name.remove_prefix(1);
    }
    binding.stick = parseEnum<GamepadStick>(name);
    if (!binding.stick)
        fail(where, "unknown stick '" + value.get<std::string>() + "' (sticks: " + namesOf<GamepadStick>() +
                        ", with a leading - to flip one)");
}

AxisBinding parseAxis(const std::string& axis, const Json& members) {
    if (!members.is_object()) fail(axis, "expected an object of bindings, got " + describeJson(members));
    // Members left out of the JSON keep their defaults: empty lists, which never count as held,
    // and no stick.
    AxisBinding binding;
    binding.axis = axis;
    for (const auto& [member, value] : members.items()) {
        const std::string where = axis + "." + member;
        if (member == "negative") binding.negativeKeys = keys(value, where);
        else if (member == "positive") binding.positiveKeys = keys(value, where);
        else if (member == "padNegative") binding.negativeButtons = buttons(value, where);
        else if (member == "padPositive") binding.positiveButtons = buttons(value, where);
        else if (member == "stick") parseStick(value, where, binding);
        else fail(where, "unknown member (members: negative, positive, padNegative, padPositive, stick)");
    }
    return binding;
}

// An empty list gives false, so a direction without bindings stays at rest.
template <class T>
bool anyHeld(const std::vector<T>& bound, const std::set<T>& held) {
    return std::ranges::any_of(bound, [&](const T& entry) { return held.contains(entry); });
}

}  // namespace

InputBindings InputBindings::parse(const Json& bindings, double deadZone, double fullDeflection) {
    if (!bindings.is_object()) throw InputBindingError("input.bindings: expected an object of axis names");
    // Written as a negated range so that NaN fails too. A dead zone of 1 would leave stickValue()
    // no range to stretch.
    if (!(deadZone >= 0 && deadZone < 1))
        throw InputBindingError("input.deadZone: expected a number from 0 up to (not including) 1, got " +
                                    std::to_string(deadZone));
    if (!(fullDeflection > 0 && fullDeflection <= 1))
        throw InputBindingError("input.fullDeflection: expected a number above 0, up to 1, got " +
                                std::to_string(fullDeflection));
    InputBindings result;
    result.deadZone_ = static_cast<float>(deadZone);
    result.fullDeflection_ = static_cast<float>(fullDeflection);
    for (const auto& [axis, members] : bindings.items()) result.axes_.push_back(parseAxis(axis, members));
    return result;
}

// Keys and buttons count together per direction, so a key for +1 and a pad button for -1 give 1 -
// 1 = 0, and two bound keys held for one direction still give 1.
float InputBindings::heldValue(const AxisBinding& binding, const std::set<int>& keys,
                               const std::set<GamepadButton>& buttons) {
    const bool negative = anyHeld(binding.negativeKeys, keys) || anyHeld(binding.negativeButtons, buttons);
    const bool positive = anyHeld(binding.positiveKeys, keys) || anyHeld(binding.positiveButtons, buttons);
    return static_cast<float>(positive) - static_cast<float>(negative);
}

// With a dead zone of 0.2 and full deflection at 0.9, raw 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and
// raw 0.95 gives 0.9375, which passes 0.9 and reads 1.
float InputBindings::stickValue(const AxisBinding& binding, float raw) const {
    const float size = std::min(std::abs(raw), 1.0f);
    // Past this test the dead zone is below size, which is at most 1, so the divisor that follows
    // is above 0.
    if (size <= deadZone_) return 0;
    const float stretched = (size - deadZone_) / (1 - deadZone_);
    // The size was worked out without a sign; it takes the raw value's sign first and then the
    // binding's flip, so raw -0.6 with stickSign -1 ends as +0.5.
    return std::copysign(stretched >= fullDeflection_ ? 1.0f : stretched, raw) * binding.stickSign;
}

}  // namespace platform
