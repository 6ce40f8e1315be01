#pragma once

#include <memory>

#include "platform/services/animation/AnimationClip.h"

namespace platform {

class SceneObject;

// Plays one clip on an object: poses its transform and fires the clip's events as the play
// time passes them. Shared by Animation and Animator.
class ClipPlayer {
public:
    // From time 0, posing the object at once.
    void start(std::shared_ptr<const AnimationClip> clip, SceneObject& object);
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    const AnimationClip* clip() const { return clip_.get(); }
    float time() const { return time_; }

    // A clip that does not loop stops at its end, holding its last pose.
    void advance(float seconds, bool loop, SceneObject& object);

private:
    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0;
    bool playing_ = false;
    float firedTo_ = 0;   // events up to here have fired
    bool fresh_ = false;  // right after a start or a wrap: events at firedTo_ are still due
};

// Runs the event's method on every enabled behaviour of `object` whose type registers it; one
// error line when none does or the argument does not fit.
void fireAnimationEvent(SceneObject& object, const AnimationClip& clip, const AnimationEvent& event);

}  // namespace platform
