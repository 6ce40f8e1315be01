#pragma once

#include <functional>

#include "platform/core/engine/Object.h"
#include "platform/services/tween/Ease.h"

namespace platform {

// One running tween: a 0 ... 1 fraction over `duration` seconds of game time, eased and
// handed to an apply function. Made by Tweens, which owns it; the reference stays valid
// until the tween ends.
class Tween {
public:
    Tween& ease(Ease ease);
    // Runs once, after the final step. Not run when the tween is cancelled or its target dies.
    Tween& onComplete(std::function<void()> callback);

    Object* target() const { return target_.get(); }
    float duration() const { return duration_; }

private:
    friend class Tweens;
    enum class Progress { Running, Finished, TargetGone };

    Tween(Handle<Object> target, double startTime, float duration, std::function<void(float)> apply);
    Progress step(double now);

    Handle<Object> target_;
    double startTime_;
    float duration_;
    Ease ease_ = Ease::Default;
    std::function<void(float)> apply_;
    std::function<void()> onComplete_;
    bool cancelled_ = false;
};

}  // namespace platform
