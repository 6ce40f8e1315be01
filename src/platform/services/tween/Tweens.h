#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine/EngineSystem.h"
#include "platform/services/tween/Tween.h"

namespace platform {

class Engine;

class Transform;

// The tween manager. Steps every tween after the delayed calls and routines of each frame,
// on game time (so tweens stall while the time scale is 0). Start values are taken when a
// tween is made; the final step lands exactly on the end value, then runs the completion
// callback. A tween whose target is destroyed ends quietly. Tweens made by a completion
// callback take their first step in the next frame.
class Tweens : public EngineSystem {
public:
    explicit Tweens(Engine& engine) : engine_(engine) {}

    // The core the kinds below are made of: `apply` gets the eased fraction, 0 ... 1.
    Tween& custom(const Object& target, float duration, std::function<void(float eased)> apply);

    Tween& move(Transform& target, glm::vec3 worldPosition, float duration);
    Tween& moveLocal(Transform& target, glm::vec3 localPosition, float duration);
    Tween& moveLocalY(Transform& target, float localY, float duration);
    // World rotation, along the shortest arc.
    Tween& rotate(Transform& target, glm::quat worldRotation, float duration);
    Tween& rotate(Transform& target, glm::vec3 worldEulerDegrees, float duration);
    Tween& scale(Transform& target, glm::vec3 localScale, float duration);
    Tween& scale(Transform& target, float uniformScale, float duration);
    Tween& scaleY(Transform& target, float localScaleY, float duration);
    // Brief motions that end where they began (linear in time; the wave does the shaping):
    // a wobble of the local rotation about `localAxis`, `swings` times to each side, dying
    // away from `degrees`; and a swell of the local scale by `amount` (0.2: a fifth) and back.
    Tween& shake(Transform& target, glm::vec3 localAxis, float degrees, float duration, int swings = 3);
    Tween& pulse(Transform& target, float amount, float duration);

    // Ends every tween of `target` (and, for a scene object, of its components) without
    // their callbacks.
    void cancel(const Object& target);
    bool isTweening(const Object& target) const;
    int count() const;

    void afterSchedule() override;

private:
    void complete(Tween& tween);
    void stepOne(Tween& tween);

    Engine& engine_;
    std::vector<std::unique_ptr<Tween>> running_;
    std::vector<std::unique_ptr<Tween>> starting_;
    bool stepping_ = false;
};

}  // namespace platform
