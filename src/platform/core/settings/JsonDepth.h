#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Far above any real data file, far below the nesting at which copying or printing a value
// (both recursive) runs out of stack.
inline constexpr int maxJsonDepth = 256;

class JsonDepthError : public std::runtime_error {
public:
    JsonDepthError() : std::runtime_error("JSON nests too deep (more than " + std::to_string(maxJsonDepth) + " levels)") {}
};

// Throws JsonDepthError when `text` holds an array or object past maxJsonDepth; call it before
// nlohmann::json::parse. Malformed text passes: the parse reports it. A pass of its own
// because the library's parse with a callback, which could check the same, walks a whole
// list each time an object in it ends: a long list of objects took quadratic time.
void checkJsonDepth(std::string_view text);

}  // namespace platform
