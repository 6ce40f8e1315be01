#include "platform/services/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <sstream>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Engine.h"

namespace platform {

namespace {

// A very short looping clip must not fire its events without end after a long frame.
constexpr int MaxWrapsPerStep = 8;
// Summed float frame times fall a hair short: 60 frames of 1/60 s must reach a key at 1 s.
constexpr float Slack = 1e-5f;

ArgumentKind kindOf(const MethodArgument& argument) { return static_cast<ArgumentKind>(argument.index()); }

// Six significant digits (1.33333, not platform::decimal's 1.3333334): event lines keep the
// times they have always shown.
std::string decimal(float time) {
    std::ostringstream text;
    text << time;
    return text.str();
}

}  // namespace

void ClipPlayer::start(std::shared_ptr<const AnimationClip> clip, SceneObject& object) {
    clip_ = std::move(clip);
    time_ = 0;
    firedTo_ = 0;
    playing_ = clip_ != nullptr;
    fresh_ = true;
    if (clip_) clip_->sample(0, object.transform());
}

void ClipPlayer::advance(float seconds, bool loop, SceneObject& object) {
    if (!playing_) return;
    // Held: an event may start another clip on this very player.
    const std::shared_ptr<const AnimationClip> clip = clip_;
    std::vector<const AnimationEvent*> due;
    // The events after the last one fired, up to `reach`; those at `firedTo_` too right after
    // a start or a wrap.
    auto collect = [&](float reach) {
        for (const AnimationEvent& event : clip->events)
            if ((fresh_ ? event.time >= firedTo_ : event.time > firedTo_) && event.time <= reach) due.push_back(&event);
        firedTo_ = reach;
        fresh_ = false;
    };
    time_ += seconds;
    if (loop && clip->length > 0) {
        for (int wraps = 0; time_ + Slack >= clip->length && wraps < MaxWrapsPerStep; ++wraps) {
            collect(clip->length);
            time_ -= clip->length;
            firedTo_ = 0;
            fresh_ = true;
        }
        time_ = std::fmod(std::max(time_, 0.0f), clip->length);
    } else if (time_ + Slack >= clip->length) {
        time_ = clip->length;
        playing_ = false;
    }
    collect(time_ + Slack);
    clip->sample(time_, object.transform());
    for (const AnimationEvent* event : due) fireAnimationEvent(object, *clip, *event);
}

void fireAnimationEvent(SceneObject& object, const AnimationClip& clip, const AnimationEvent& event) {
    Engine& engine = object.engine();
    const std::string where = "animation event '" + event.method + "' at " + decimal(event.time) + " s of clip '" +
                              clip.name + "' on \"" + object.path() + "\"";
    bool received = false;
    for (const auto& component : object.components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        const MethodInfo* method =
            behaviour && behaviour->typeInfo() ? behaviour->typeInfo()->method(event.method) : nullptr;
        if (!method || !behaviour->isActiveAndEnabled()) continue;
        received = true;
        MethodArgument argument = event.argument;
        if (method->argument == ArgumentKind::Float && kindOf(argument) == ArgumentKind::Int)
            argument = static_cast<float>(std::get<int>(argument));
        if (method->argument != kindOf(argument)) {
            engine.log().error(where + ": " + behaviour->typeName() + "." + event.method + " takes " +
                               std::string(argumentKindName(method->argument)) + ", the event gives " +
                               std::string(argumentKindName(kindOf(argument))));
            continue;
        }
        engine.callBehaviour(*behaviour, method->name.c_str(), [&] { method->call(*behaviour, argument); });
    }
    if (!received) engine.log().error(where + ": no enabled behaviour there has a method of that name");
}

}  // namespace platform
