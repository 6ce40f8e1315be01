#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/settings/JsonText.h"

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

}  // namespace platform
