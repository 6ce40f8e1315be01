#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class Assets;

class AnimationClipError : public std::runtime_error {
public:
    explicit AnimationClipError(const std::string& what) : std::runtime_error(what) {}
};

// Adds the clips of an animations file (format in docs/animation.md, "Animation clips")
// to the assets. A missing file adds none; a bad one throws AnimationClipError naming the
// file, the clip and the member.
void loadAnimationClips(Assets& assets, const std::string& path);
void addAnimationClips(Assets& assets, const nlohmann::json& document, const std::string& source);

}  // namespace platform
