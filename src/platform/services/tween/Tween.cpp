#include "platform/services/tween/Tween.h"

#include <utility>

#include "platform/core/time/GameClock.h"

namespace platform {

Tween::Tween(Handle<Object> target, double startTime, float duration, std::function<void(float)> apply)
    : target_(std::move(target)), startTime_(startTime), duration_(duration), apply_(std::move(apply)) {}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween::Progress Tween::step(double now) {
    if (!target_) return Progress::TargetGone;
    const double elapsed = now - startTime_;
    // Summed frame times fall a hair short of the duration; that frame is the last one.
    const bool last = elapsed + GameClock::epsilon >= duration_;
    apply_(last ? 1.0f : applyEase(ease_, static_cast<float>(elapsed / duration_)));
    return last ? Progress::Finished : Progress::Running;
}

}  // namespace platform
