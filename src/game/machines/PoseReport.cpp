/*
 * Logs one line for each target, in list order, when LogPoses is called by its registered name or
 * directly. It only reads the transforms, and it mixes spaces: angles are relative to the parent,
 * positions are not.
 */
#include "game/machines/PoseReport.h"

#include <cstdio>

#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

void PoseReport::describe(platform::TypeBuilder<PoseReport>& type) {
    type.field("targets", &PoseReport::targets).method("LogPoses", &PoseReport::LogPoses);
}

void PoseReport::LogPoses() {
    for (const auto& target : targets) {
        const glm::vec3 angles = target->localEulerAngles();
        const glm::vec3 place = target->position();
        // snprintf never writes past the buffer and always terminates it, so very large
        // coordinates would shorten the line, not overrun it.
        char text[96];
        std::snprintf(text, sizeof text, "%.2f %.2f %.2f at %.2f %.2f %.2f", angles.x, angles.y, angles.z, place.x,
                      place.y, place.z);
        log().info("pose " + target->sceneObject().name() + ": " + text);
    }
}

}  // namespace game
