#pragma once

#include <memory>
#include <vector>

#include "platform/services/audio/AudioClip.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
class Slider;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// The end of a job whose own behaviour leaves it open: something in the scene data (an
// animation event, a button) calls `Count` for each piece of work done, and `delay` seconds
// after the `goal`th the level is complete. Each count is logged and put on the scene's notice
// as "<name> <n> of <goal>", and the nth count shows the nth of `pieces` (what the work made,
// hidden until then). Counts past the goal report nothing more.
class CountedGoal : public platform::Behaviour {
public:
    int goal = 1;
    float delay = 2;
    // Shows the count; optional.
    platform::Handle<platform::Slider> progress;
    // Played with the notice line; optional.
    std::shared_ptr<platform::AudioClip> countClip;
    std::vector<platform::Handle<platform::SceneObject>> pieces;

    static void describe(platform::TypeBuilder<CountedGoal>& type);

    void Count();
    void Complete();
    int counted() const { return counted_; }

private:
    int counted_ = 0;
};

}  // namespace game
