#pragma once

#include <string>
#include <string_view>

namespace platform {

// A text label's text seen as 16-bit units, for effects that step through it unit by unit.
// Bytes that are not UTF-8 count as U+FFFD each.
std::u16string utf16Units(std::string_view utf8);
// Appends one unit. A lone surrogate is kept in the three-byte form of generalized UTF-8, and
// joins the lone high surrogate that ends the text into one proper four-byte character.
void appendUtf16Unit(std::string& utf8, char16_t unit);

}  // namespace platform
