#pragma once

#include <span>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "platform/core/engine/Behaviour.h"
#include "platform/services/tween/Ease.h"

namespace platform {

template <class T>
class TypeBuilder;

// Move: the local position goes from where it was by `value`. Scale: the local scale goes
// from what it was to `value`.
enum class TweenKind { Move, Scale };
std::span<const std::pair<TweenKind, std::string_view>> enumEntries(TweenKind);

// Restart: every loop runs from the start pose. Yoyo: every second loop runs back.
enum class LoopType { Restart, Yoyo };
std::span<const std::pair<LoopType, std::string_view>> enumEntries(LoopType);

// A tween laid out in scene data (a stack that pulses to be touched, a sign that bobs) and run
// by the object itself on game time, so code only plays and pauses it. The start pose is taken
// at the first play. `loops` -1 repeats without end; after the last loop it holds the end pose
// and a play starts it over. A duration not above 0 or loops of 0 or below -1 are scene-data
// faults: an error line names the object, and the tween runs once over 1 s.
class TweenAnimation : public Behaviour {
public:
    TweenKind kind = TweenKind::Scale;
    glm::vec3 value{1};
    float duration = 1;
    Ease ease = Ease::Default;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;

    static void describe(TypeBuilder<TweenAnimation>& type);

    // Starts, resumes where it was paused, or starts over once it has finished.
    void play();
    // Holds the pose it is at.
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    void onCreate() override;
    void onFrame() override;

private:
    void checkFields();
    void apply(float fraction);
    float lastFraction() const;

    glm::vec3 from_{0};
    double elapsed_ = 0;
    bool begun_ = false;
    bool playing_ = false;
    bool finished_ = false;
};

}  // namespace platform
