/*
 * Counts finished pieces of work and ends the level when the goal is met. Count does all the
 * visible work for a piece at once, while Complete is reached later through a delayed call by
 * name. That name is the string registered in describe, so the two have to change together.
 */
#include "game/missions/CountedGoal.h"

#include <string>

#include "game/machines/Notice.h"
#include "game/missions/MissionSupport.h"
#include "platform/core/engine/Log.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Slider.h"

namespace game {

void CountedGoal::describe(platform::TypeBuilder<CountedGoal>& type) {
    type.field("goal", &CountedGoal::goal)
        .field("delay", &CountedGoal::delay)
        .field("progress", &CountedGoal::progress)
        .field("countClip", &CountedGoal::countClip)
        .field("pieces", &CountedGoal::pieces)
        .method("Count", &CountedGoal::Count)
        .method("Complete", &CountedGoal::Complete);
}

void CountedGoal::Count() {
    ++counted_;
    const std::string line = sceneObject().name() + " " + std::to_string(counted_) + " of " + std::to_string(goal);
    log().info(line);
    Notice::post(engine(), line, countClip);
    if (progress) progress->setValue(static_cast<float>(counted_));
    // Counts start at 1 and the list at 0, so count 1 shows pieces[0]. The list may be shorter
    // than the goal or have empty slots; those counts show nothing.
    if (counted_ <= static_cast<int>(pieces.size())) {
        if (const auto& piece = pieces[static_cast<size_t>(counted_ - 1)]) piece->setActive(true);
    }
    // Equality makes this fire once: with a goal of 3 the third count schedules completion, and a
    // fourth is still logged and posted but schedules nothing.
    if (counted_ == goal) invoke("Complete", delay);
}

void CountedGoal::Complete() { reportLevelComplete(); }

}  // namespace game
