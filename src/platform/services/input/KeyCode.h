#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Key codes as the game's scene data names them: digits are their characters (48 to 57),
// letters their lower-case characters, the rest named here.
namespace KeyCode {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Alpha0 = 48;
constexpr int Alpha7 = 55;
constexpr int Alpha8 = 56;
constexpr int Alpha9 = 57;
constexpr int A = 97;
constexpr int Z = 122;
constexpr int UpArrow = 273;
constexpr int DownArrow = 274;
constexpr int RightArrow = 275;
constexpr int LeftArrow = 276;
// F1 ... F12 follow each other.
constexpr int F1 = 282;
constexpr int F5 = 286;
constexpr int F12 = 293;
}  // namespace KeyCode

// "Alpha0" ... "Alpha9", "A" ... "Z", "F1" ... "F12", "Space", "Escape", "Return", "Tab", "Backspace",
// "UpArrow", "DownArrow", "LeftArrow", "RightArrow", or a code in decimal.
std::optional<int> keyCodeFromName(std::string_view name);
// The name keyCodeFromName reads back as `code`: a named key, or the code in decimal.
std::string keyCodeName(int code);
// The names keyCodeFromName knows, for messages.
std::string keyCodeNames();

}  // namespace platform
