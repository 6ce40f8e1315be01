/*
 * Evaluates a clip at a given time, each curve on its own, and writes the results to the target's
 * local transform.
 */
#include "platform/services/animation/AnimationClip.h"

#include <algorithm>

#include "platform/core/engine/Transform.h"

namespace platform {

namespace {

glm::vec3 blend(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

glm::quat blend(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }

template <class V>
V valueAt(const std::vector<Keyframe<V>>& keys, float time) {
    // Finds the first key strictly later than `time`, so keys must be in time order. With keys at
    // 1 and 3, time 1.5 blends a quarter of the way; of two keys sharing a time, the later in the
    // list applies from that moment.
    auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe<V>::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe<V>& before = *(after - 1);
    const float span = after->time - before.time;
    return blend(before.value, after->value, span > 0 ? (time - before.time) / span : 1.0f);
}

}  // namespace

void AnimationClip::sample(float time, Transform& target) const {
    // valueAt reads front() or back(), so it must not be given an empty curve.
    if (!position.empty()) target.setLocalPosition(valueAt(position, time));
    if (!rotation.empty()) target.setLocalRotation(valueAt(rotation, time));
    if (!scale.empty()) target.setLocalScale(valueAt(scale, time));
}

}  // namespace platform
