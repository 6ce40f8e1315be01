#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine/TypeRegistry.h"

namespace platform {

class Transform;

template <class V>
struct Keyframe {
    float time = 0;
    V value{};
};

// Calls the method `method` on the behaviours of the animated object when the clip passes
// `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;
    MethodArgument argument;
};

// Keyframed local position, rotation and scale of one object, linear between keys (rotation
// along the shortest arc), held before the first key and after the last. A curve with no
// keys leaves that part of the pose alone. An asset, loaded from assets/animations.json.
struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<Keyframe<glm::vec3>> position;
    std::vector<Keyframe<glm::quat>> rotation;
    std::vector<Keyframe<glm::vec3>> scale;
    std::vector<AnimationEvent> events;

    void sample(float time, Transform& target) const;
};

}  // namespace platform
