#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The graphics system refused something (a shader, a buffer, a screenshot file); the message
// says what and why.
class RenderError : public std::runtime_error {
public:
    explicit RenderError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
