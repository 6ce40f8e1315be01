/*
 * Moves or scales an object by working out its pose each frame from the total time played and the
 * start pose, so errors do not pile up from frame to frame. onCreate repairs the fields before
 * anything plays, because onFrame divides by the duration and counts loops. Pausing only stops
 * that time from growing.
 */
#include "platform/services/tween/TweenAnimation.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/engine/Decimal.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/time/GameClock.h"

namespace platform {

namespace {

constexpr std::array<std::pair<TweenKind, std::string_view>, 2> TweenKinds{{
    {TweenKind::Move, "Move"},
    {TweenKind::Scale, "Scale"},
}};

constexpr std::array<std::pair<LoopType, std::string_view>, 2> LoopTypes{{
    {LoopType::Restart, "Restart"},
    {LoopType::Yoyo, "Yoyo"},
}};

constexpr int Endless = -1;

}  // namespace

std::span<const std::pair<TweenKind, std::string_view>> enumEntries(TweenKind) { return TweenKinds; }
std::span<const std::pair<LoopType, std::string_view>> enumEntries(LoopType) { return LoopTypes; }

void TweenAnimation::describe(TypeBuilder<TweenAnimation>& type) {
    type.field("kind", &TweenAnimation::kind)
        .field("value", &TweenAnimation::value)
        .field("duration", &TweenAnimation::duration)
        .field("ease", &TweenAnimation::ease)
        .field("loops", &TweenAnimation::loops)
        .field("loopType", &TweenAnimation::loopType)
        .field("autoPlay", &TweenAnimation::autoPlay)
        .method("Play", &TweenAnimation::play)
        .method("Pause", &TweenAnimation::pause);
}

void TweenAnimation::onCreate() {
    checkFields();
    if (autoPlay) play();
}

void TweenAnimation::checkFields() {
    const std::string where = "TweenAnimation on \"" + sceneObject().path() + "\": ";
    // Negated so that NaN, which fails every comparison, is caught as well.
    if (!(duration > 0)) {
        log().error(where + "duration " + decimal(duration) + " is not above 0; using 1");
        duration = 1;
    }
    if (loops == 0 || loops < Endless) {
        log().error(where + "loops " + std::to_string(loops) + " is neither -1 (endless) nor a count; using 1");
        loops = 1;
    }
}

void TweenAnimation::play() {
    if (!begun_) {
        // Taken only once: a restart reuses it, so a Move played twice covers the same path
        // instead of going on from its end.
        from_ = kind == TweenKind::Move ? transform().localPosition() : transform().localScale();
        begun_ = true;
    } else if (finished_) {
        elapsed_ = 0;
        finished_ = false;
    }
    playing_ = true;
}

void TweenAnimation::onFrame() {
    if (!playing_) return;
    elapsed_ += clock().deltaTime();
    // The epsilon makes a frame whose summed time falls just short of the end the last one. Three
    // loops of 0.5 s end at 1.5 s.
    if (loops != Endless && elapsed_ + GameClock::epsilon >= loops * static_cast<double>(duration)) {
        apply(lastFraction());
        playing_ = false;
        finished_ = true;
        return;
    }
    // With a duration of 2 and 2.5 s elapsed, loop is 1 and within is 0.25; a yoyo runs that odd
    // loop backward and eases 0.75. Mirroring before easing makes the way back retrace the same
    // poses.
    const double loop = std::floor(elapsed_ / duration);
    const float within = static_cast<float>(elapsed_ / duration - loop);
    const bool backward = loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1;
    apply(applyEase(ease, backward ? 1 - within : within));
}

// A yoyo with an even number of loops ends where it began.
float TweenAnimation::lastFraction() const { return loopType == LoopType::Yoyo && loops % 2 == 0 ? 0.0f : 1.0f; }

// Starts from from_ and not from the current pose, so changes other code makes to the same
// property are overwritten while this plays.
void TweenAnimation::apply(float fraction) {
    if (kind == TweenKind::Move)
        transform().setLocalPosition(from_ + value * fraction);
    else
        transform().setLocalScale(from_ + (value - from_) * fraction);
}

}  // namespace platform
