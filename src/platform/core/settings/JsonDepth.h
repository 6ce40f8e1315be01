#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Far above any real data file, far below the nesting at which copying or printing a value
// (both recursive) runs out of stack.
inline constexpr int maxJsonDepth = 256;

class JsonDepthError : public std::runtime_error {
public:
    JsonDepthError() : std::runtime_error("JSON nests too deep (more than " + std::to_string(maxJsonDepth) + " levels)") {}
};

// For nlohmann::json::parse: throws JsonDepthError at the first array or object past
// maxJsonDepth, before anything deeper is read.
const nlohmann::json::parser_callback_t& jsonDepthLimit();

}  // namespace platform
