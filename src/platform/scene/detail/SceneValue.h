#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A value of scene data as codecs see it: the file format stays behind this, inside the scene
// layer.
class SceneValue {
public:
    explicit SceneValue(const nlohmann::json& json) : json_(json) {}
    const nlohmann::json& json() const { return json_; }

private:
    const nlohmann::json& json_;
};

// The value's kind and the start of its text, for messages.
std::string describeJson(const nlohmann::json& value);

}  // namespace platform
