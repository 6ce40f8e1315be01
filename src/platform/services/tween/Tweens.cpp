/*
 * Runs each tween as a closure that holds the start value and writes a blended value to its target
 * every frame. All kinds are built on custom, which adds to running_, or to starting_ during a
 * sweep so that running_ does not grow under the loop. afterSchedule steps the tweens, erases the
 * ended ones and then takes in those waiting. The cancelled_ flag marks finished, failed,
 * targetless and cancelled tweens alike, and only the sweep erases them.
 */
#include "platform/services/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <glm/gtc/constants.hpp>

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Euler.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"

namespace platform {

namespace {

// Returns `to` itself at the end, since from + (to - from) can round to a slightly different
// value.
glm::vec3 mixed(glm::vec3 from, glm::vec3 to, float eased) { return eased >= 1 ? to : from + (to - from) * eased; }

float mixed(float from, float to, float eased) { return eased >= 1 ? to : from + (to - from) * eased; }

// A scene object also matches tweens on its components, while a component matches only its own. A
// null `tweened` matches nothing, as the cast then yields null.
bool belongsTo(const Object* tweened, const Object& target) {
    if (tweened == &target) return true;
    const auto* component = dynamic_cast<const Component*>(tweened);
    return component && &component->sceneObject() == &target;
}

// Null is accepted: both casts fail and the general wording is used.
std::string describe(const Object* target) {
    if (const auto* object = dynamic_cast<const SceneObject*>(target)) return "\"" + object->path() + "\"";
    if (const auto* component = dynamic_cast<const Component*>(target))
        return component->typeName() + " on \"" + component->sceneObject().path() + "\"";
    return "an object";
}

}  // namespace

Tween& Tweens::custom(const Object& target, float duration, std::function<void(float eased)> apply) {
    // Plain new, because the constructor is private and open to Tweens but not to
    // std::make_unique.
    std::unique_ptr<Tween> tween(
        new Tween(Handle<Object>(const_cast<Object*>(&target)), engine_.clock().time(), duration, std::move(apply)));
    // Moving the unique_ptr leaves the Tween where it is on the heap, so this reference survives
    // growth of the lists and the move from starting_ to running_.
    Tween& made = *tween;
    (stepping_ ? starting_ : running_).push_back(std::move(tween));
    return made;
}

Tween& Tweens::move(Transform& target, glm::vec3 worldPosition, float duration) {
    // The captured reference is used only after Tween::step has found the target through its
    // handle.
    return custom(target, duration, [&target, from = target.position(), worldPosition](float eased) {
        target.setPosition(mixed(from, worldPosition, eased));
    });
}

Tween& Tweens::moveLocal(Transform& target, glm::vec3 localPosition, float duration) {
    return custom(target, duration, [&target, from = target.localPosition(), localPosition](float eased) {
        target.setLocalPosition(mixed(from, localPosition, eased));
    });
}

Tween& Tweens::moveLocalY(Transform& target, float localY, float duration) {
    return custom(target, duration, [&target, from = target.localPosition().y, localY](float eased) {
        // Read afresh each step so that x and z stay free for other code or another tween.
        glm::vec3 position = target.localPosition();
        position.y = mixed(from, localY, eased);
        target.setLocalPosition(position);
    });
}

Tween& Tweens::rotate(Transform& target, glm::quat worldRotation, float duration) {
    return custom(target, duration, [&target, from = target.rotation(), worldRotation](float eased) {
        target.setRotation(eased >= 1 ? worldRotation : glm::slerp(from, worldRotation, eased));
    });
}

Tween& Tweens::rotate(Transform& target, glm::vec3 worldEulerDegrees, float duration) {
    return rotate(target, quatFromEuler(worldEulerDegrees), duration);
}

Tween& Tweens::scale(Transform& target, glm::vec3 localScale, float duration) {
    return custom(target, duration, [&target, from = target.localScale(), localScale](float eased) {
        target.setLocalScale(mixed(from, localScale, eased));
    });
}

Tween& Tweens::scale(Transform& target, float uniformScale, float duration) {
    return scale(target, glm::vec3(uniformScale), duration);
}

Tween& Tweens::scaleY(Transform& target, float localScaleY, float duration) {
    return custom(target, duration, [&target, from = target.localScale().y, localScaleY](float eased) {
        glm::vec3 scale = target.localScale();
        scale.y = mixed(from, localScaleY, eased);
        target.setLocalScale(scale);
    });
}

Tween& Tweens::shake(Transform& target, glm::vec3 localAxis, float degrees, float duration, int swings) {
    // The axis must not be zero: normalising divides by its length, and angleAxis needs a unit
    // vector.
    const glm::vec3 axis = glm::normalize(localAxis);
    return custom(target, duration,
                  [&target, from = target.localRotation(), axis, degrees, swings](float t) {
                      // The sine swings to both sides while (1 - t) fades it out. With 3 swings
                      // and 10 degrees, t = 1/12 puts the sine at 1 and the fade at 11/12, a turn
                      // of about 9.2 degrees.
                      const float wave = std::sin(glm::two_pi<float>() * static_cast<float>(swings) * t) * (1 - t);
                      target.setLocalRotation(t >= 1 ? from : from * glm::angleAxis(glm::radians(degrees * wave), axis));
                  })
        .ease(Ease::Linear);
}

Tween& Tweens::pulse(Transform& target, float amount, float duration) {
    return custom(target, duration,
                  [&target, from = target.localScale(), amount](float t) {
                      // An amount of 0.2 gives 1.2 times the start scale at t = 0.5. The end
                      // restores `from` itself, as the float sine of pi is not exactly 0.
                      target.setLocalScale(t >= 1 ? from : from * (1 + amount * std::sin(glm::pi<float>() * t)));
                  })
        .ease(Ease::Linear);
}

// Only marks the tweens. Erasing here could shift running_ under the loop in afterSchedule, or
// destroy a tween while its own callback runs.
void Tweens::cancel(const Object& target) {
    for (auto* list : {&running_, &starting_})
        for (auto& tween : *list)
            if (belongsTo(tween->target(), target)) tween->cancelled_ = true;
}

// Looks in starting_ too, so a tween made by a callback is seen at once.
bool Tweens::isTweening(const Object& target) const {
    for (const auto* list : {&running_, &starting_})
        for (const auto& tween : *list)
            if (!tween->cancelled_ && belongsTo(tween->target(), target)) return true;
    return false;
}

int Tweens::count() const {
    auto live = [](const auto& list) {
        return std::ranges::count_if(list, [](const auto& tween) { return !tween->cancelled_; });
    };
    return static_cast<int>(live(running_) + live(starting_));
}

void Tweens::afterSchedule() {
    stepping_ = true;
    // By index: callbacks may cancel tweens, and new ones wait in starting_.
    for (size_t i = 0; i < running_.size(); ++i)
        if (!running_[i]->cancelled_) stepOne(*running_[i]);
    stepping_ = false;
    // A waiting tween that was cancelled is still moved over below; the next sweep skips and
    // erases it.
    std::erase_if(running_, [](const auto& tween) { return tween->cancelled_; });
    for (auto& tween : starting_) running_.push_back(std::move(tween));
    starting_.clear();
}

// A tween that has ended is marked cancelled so the sweep removes it.
void Tweens::stepOne(Tween& tween) {
    // Keeps this value if step throws, so a failing tween is logged once and ended instead of
    // failing again each frame.
    Tween::Progress progress = Tween::Progress::TargetGone;
    try {
        progress = tween.step(engine_.clock().time());
    } catch (const std::exception& error) {
        engine_.log().error("tween of " + describe(tween.target()) + ": " + error.what());
    }
    if (progress == Tween::Progress::Running) return;
    // Set before the callback, so isTweening and count called from it leave this tween out.
    tween.cancelled_ = true;
    if (progress == Tween::Progress::Finished) complete(tween);
}

void Tweens::complete(Tween& tween) {
    if (!tween.onComplete_) return;
    // Moved out: the callback may make tweens or cancel this one's target.
    auto callback = std::move(tween.onComplete_);
    // Caught here so that one failing callback does not keep the remaining tweens from their step.
    try {
        callback();
    } catch (const std::exception& error) {
        engine_.log().error("tween of " + describe(tween.target()) + ": on complete: " + error.what());
    }
}

}  // namespace platform
