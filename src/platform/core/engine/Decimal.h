#pragma once

#include <charconv>
#include <concepts>
#include <string>

namespace platform {

// The game's default decimal form: the shortest text that reads back as the same number:
// 1, 1.5, 0.016666668.
template <std::floating_point F>
std::string decimal(F value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

}  // namespace platform
