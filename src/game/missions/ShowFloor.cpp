/*
 * Reveals floor tiles as they enter the trigger, disabling each one's collider, and moves the
 * slider and the counter together until the level is reported complete.
 */
#include "game/missions/ShowFloor.h"

#include <string>

#include "game/missions/MissionSupport.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Slider.h"

namespace game {
namespace {

constexpr float sliderStep = 0.16f;
constexpr int tilesToComplete = 800;

}  // namespace

void ShowFloor::describe(platform::TypeBuilder<ShowFloor>& type) {
    type.field("Counter", &ShowFloor::Counter).field("slider", &ShowFloor::slider);
}

void ShowFloor::onTriggerEnter(platform::Collider& other) {
    platform::SceneObject& tile = other.sceneObject();
    // Other colliders leave here, before the component lookups, so just the tagged tiles need a
    // renderer and a box collider.
    if (!tile.compareTag("floor")) return;
    platform::requireComponent<platform::MeshRenderer>(tile, "MeshRenderer").setEnabled(true);
    // Its collider goes, so the tile never counts twice.
    platform::requireComponent<platform::BoxCollider>(tile, "BoxCollider").setEnabled(false);
    slider->setValue(slider->value() + sliderStep);
    ++Counter;
    log().info(std::to_string(Counter));
    // The test is strict: at 800 it is still false, and tile 801 is the first to report.
    if (Counter > tilesToComplete) reportLevelComplete();
}

}  // namespace game
