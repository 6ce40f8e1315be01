#include "game/tasks/PlacementTarget.h"

#include <algorithm>
#include <string>

#include "game/flow/GameManager.h"
#include "game/machines/AttachOnCollision_QR2.h"
#include "game/flow/ActionFeedback.h"
#include "game/machines/Notice.h"
#include "game/tasks/CountLabel.h"
#include "game/tasks/PlaceThings.h"
#include "game/tasks/PlaceThings2.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/services/tween/Tweens.h"
#include "platform/frontend/ui/Text.h"

namespace game {
namespace {

constexpr float GlideSeconds = 2;
constexpr double HideAfterSeconds = 1;
constexpr double CompleteAfterSeconds = 2;

}  // namespace

template <class T>
void PlacementTarget::describeTarget(platform::TypeBuilder<T>& type) {
    using Object = platform::Handle<platform::SceneObject>;
    type.field("Counter", static_cast<platform::Handle<platform::Text> T::*>(&PlacementTarget::Counter))
        .field("OldArrow", static_cast<Object T::*>(&PlacementTarget::OldArrow))
        .field("NewArrow", static_cast<Object T::*>(&PlacementTarget::NewArrow))
        .field("REND", static_cast<platform::Handle<AttachOnCollision_QR2> T::*>(&PlacementTarget::REND))
        .field("placedClip", static_cast<std::shared_ptr<platform::AudioClip> T::*>(&PlacementTarget::placedClip))
        .method("Dactive", &PlacementTarget::Dactive)
        .method("Complete", &PlacementTarget::Complete);
}

template void PlacementTarget::describeTarget(platform::TypeBuilder<PlaceThings>&);
template void PlacementTarget::describeTarget(platform::TypeBuilder<PlaceThings2>&);

bool PlacementTarget::accepts(const platform::SceneObject& load) const {
    return load.tag() == "Picked" && std::ranges::find(accepted_, load.name()) != accepted_.end();
}

void PlacementTarget::onTriggerEnter(platform::Collider& other) {
    log().info("yes it is here");
    platform::SceneObject& load = other.sceneObject();
    if (!accepts(load)) return;
    // Read first: a label that cannot count leaves the load on the hook and this target waiting,
    // rather than a load set in place that the hook still holds.
    const int count = nextCount(*Counter);
    Notice::post(engine(), "Set " + load.name() + " in place", nullptr);
    // Heard in every level, with or without a notice line.
    ActionFeedback::accepted(*this, load, placedClip);
    glideIntoPlace(load);
    Counter->text = std::to_string(count);
    if (count == total_) {
        letGo(load);
        invoke("Dactive", HideAfterSeconds);
        invoke("Complete", CompleteAfterSeconds);
        OldArrow->setActive(false);
        NewArrow->setActive(false);
    } else {
        OldArrow->setActive(false);
        NewArrow->setActive(true);
        letGo(load);
        invoke("Dactive", HideAfterSeconds);
    }
}

// A hook set to give loads their body back on release (so that a dropped load falls and can be
// taken again) gives one to a placed part too; with its collider off it would fall through the
// ground once the glide ends. A set part belongs to the building, so its body stays still.
void PlacementTarget::letGo(platform::SceneObject& load) {
    REND->Detach();
    if (auto* body = load.getComponent<platform::RigidBody>()) body->setKinematic(true);
}

// With this target's collider off it takes no second load.
void PlacementTarget::glideIntoPlace(platform::SceneObject& load) {
    platform::requireComponent<platform::BoxCollider>(sceneObject(), "BoxCollider").setEnabled(false);
    platform::requireComponent<platform::BoxCollider>(load, "BoxCollider").setEnabled(false);
    platform::Transform& place = transform();
    platform::Transform& moved = load.transform();
    moved.setParent(place.parent());
    platform::Tweens& tweens = system<platform::Tweens>();
    tweens.move(moved, place.position(), GlideSeconds);
    tweens.rotate(moved, place.rotation(), GlideSeconds);
    tweens.scale(moved, place.localScale(), GlideSeconds);
}

void PlacementTarget::Dactive() { sceneObject().setActive(false); }

void PlacementTarget::Complete() { GameManager::instance->LevelComplete(); }

}  // namespace game
