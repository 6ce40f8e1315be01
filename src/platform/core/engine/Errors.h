#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Thrown when a behaviour uses a required reference that is not set or whose target is gone.
// The engine catches it around every call into a behaviour, logs it and carries on.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
