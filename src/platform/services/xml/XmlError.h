#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Malformed XML, a bad path query, or reading an element or attribute that is not there. Feed
// readers let it end their run: the engine logs it around the call.
class XmlError : public std::runtime_error {
public:
    explicit XmlError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
