/*
 * Translates key names to integer codes and back. Both directions share the table of named keys
 * and the digit prefix, and work out letters, digits and function keys by offset from the first
 * code of their run. A change to the names one direction accepts or writes must be matched in the
 * other, or a written name no longer reads back.
 */
#include "platform/services/input/KeyCode.h"

#include <array>
#include <charconv>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 9> NamedKeys{{
    {"Space", KeyCode::Space},
    {"Escape", KeyCode::Escape},
    {"Return", KeyCode::Return},
    {"Tab", KeyCode::Tab},
    {"Backspace", KeyCode::Backspace},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
}};

constexpr std::string_view DigitPrefix = "Alpha";

}  // namespace

// Matching is case-sensitive. "Alpha7" gives 48 + 7 = 55, while a bare "7" falls through to the
// decimal case and means code 7.
std::optional<int> keyCodeFromName(std::string_view name) {
    for (const auto& [known, code] : NamedKeys)
        if (known == name) return code;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return KeyCode::A + (name[0] - 'A');
    if (name.size() == DigitPrefix.size() + 1 && name.starts_with(DigitPrefix) && name.back() >= '0' &&
        name.back() <= '9')
        return KeyCode::Alpha0 + (name.back() - '0');
    const char* end = name.data() + name.size();
    if (name.size() > 1 && name[0] == 'F') {
        int number = 0;
        auto [stop, error] = std::from_chars(name.data() + 1, end, number);
        // Requiring the number to reach the end refuses "F5x". "F5" gives 282 + 5 - 1 = 286; "F13"
        // falls through and fails as a decimal.
        if (error == std::errc() && stop == end && number >= 1 && number <= KeyCode::F12 - KeyCode::F1 + 1)
            return KeyCode::F1 + number - 1;
    }
    int code = 0;
    auto [stop, error] = std::from_chars(name.data(), end, code);
    // Overflow and trailing text are refused here, and so is a negative number, though it parses.
    if (error == std::errc() && stop == end && !name.empty() && code >= 0) return code;
    return std::nullopt;
}

std::string keyCodeName(int code) {
    for (const auto& [known, named] : NamedKeys)
        if (named == code) return std::string(known);
    if (code >= KeyCode::A && code <= KeyCode::Z) return std::string(1, static_cast<char>('A' + code - KeyCode::A));
    if (code >= KeyCode::Alpha0 && code <= KeyCode::Alpha9) return std::string(DigitPrefix) + std::to_string(code - KeyCode::Alpha0);
    if (code >= KeyCode::F1 && code <= KeyCode::F12) return "F" + std::to_string(code - KeyCode::F1 + 1);
    return std::to_string(code);
}

std::string keyCodeNames() {
    std::string names = "Alpha0 ... Alpha9, A ... Z, F1 ... F12";
    for (const auto& [known, code] : NamedKeys) names += ", " + std::string(known);
    return names + " or a key code number";
}

}  // namespace platform
