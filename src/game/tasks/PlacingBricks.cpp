#include "game/tasks/PlacingBricks.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "game/flow/ActionFeedback.h"
#include "game/flow/GameManager.h"
#include "game/flow/Preferences.h"
#include "game/machines/Notice.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/animation/Animator.h"
#include "platform/core/engine/Errors.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/Transform.h"
#include "platform/services/input/Input.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/Physics.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/services/tween/TweenAnimation.h"
#include "platform/services/tween/Tweens.h"
#include "platform/frontend/ui/Slider.h"

namespace game {

namespace {

constexpr int BlockLevel = 3;
constexpr float WallReach = 3;
constexpr float BlockReach = 4;
constexpr int WallItems = 46;
constexpr int BlockItems = 6;
constexpr float SendBackSeconds = 1;
constexpr float IntakeSeconds = 0.5f;
constexpr float MixerSeconds = 0.5f;
constexpr double CompleteDelay = 2;
constexpr double NextItemDelay = 1;
constexpr double MakeBlocksDelay = 2;
constexpr double AfterBlocksDelay = 5;

const char* const CementName = "Cement";
const char* const BrickName = "Brick";

bool blockMode() { return Preferences::Instance()->Level() == BlockLevel; }

// Guidance arrows only guide: a scene without one still plays.
void show(const platform::Handle<platform::SceneObject>& arrow, bool shown) {
    if (arrow) arrow->setActive(shown);
}

platform::BoxCollider& touchArea(const platform::SceneObject& stack) {
    return platform::requireComponent<platform::BoxCollider>(stack, "BoxCollider");
}

}  // namespace

void PlacingBricks::describe(platform::TypeBuilder<PlacingBricks>& type) {
    type.field("cement", &PlacingBricks::cement)
        .field("brick", &PlacingBricks::brick)
        .field("placingPosition", &PlacingBricks::placingPosition)
        .field("mixturePos", &PlacingBricks::mixturePos)
        .field("brickInstPos", &PlacingBricks::brickInstPos)
        .field("cementInstPos", &PlacingBricks::cementInstPos)
        .field("counter", &PlacingBricks::counter)
        .field("brickStack", &PlacingBricks::brickStack)
        .field("cementStack", &PlacingBricks::cementStack)
        .field("Arrow1", &PlacingBricks::Arrow1)
        .field("Arrow2", &PlacingBricks::Arrow2)
        .field("Arrow3", &PlacingBricks::Arrow3)
        .field("Cementmaterial", &PlacingBricks::Cementmaterial)
        .field("blocks", &PlacingBricks::blocks)
        .field("slider", &PlacingBricks::slider)
        .field("placedClip", &PlacingBricks::placedClip)
        .method("InatilizeCementItems", &PlacingBricks::InatilizeCementItems)
        .method("InatilizeBrickItems", &PlacingBricks::InatilizeBrickItems)
        .method("MakeBlocks", &PlacingBricks::MakeBlocks)
        .method("complete", &PlacingBricks::complete);
}

void PlacingBricks::onFirstFrame() {
    if (counter < 0) {
        log().error("PlacingBricks on \"" + sceneObject().path() + "\": counter " + std::to_string(counter) +
                    " is below 0; starting at 0");
        counter = 0;
    }
    InatilizeCementItems();
}

void PlacingBricks::InatilizeCementItems() {
    if (blockMode())
        platform::requireComponent<platform::TweenAnimation>(*cementStack, "TweenAnimation").play();
    else if (!currentTarget())
        return;
    setStacksTouchable(true, false);
}

void PlacingBricks::InatilizeBrickItems() {
    if (blockMode()) platform::requireComponent<platform::TweenAnimation>(*brickStack, "TweenAnimation").play();
    setStacksTouchable(false, true);
}

void PlacingBricks::setStacksTouchable(bool cementTouchable, bool brickTouchable) {
    touchArea(*cementStack).setEnabled(cementTouchable);
    touchArea(*brickStack).setEnabled(brickTouchable);
}

platform::Transform* PlacingBricks::currentTarget() const {
    if (counter < 0 || counter >= static_cast<int>(placingPosition.size())) return nullptr;
    return &*placingPosition[static_cast<size_t>(counter)];
}

platform::Camera& PlacingBricks::mainCamera() const {
    if (platform::Camera* camera = platform::Camera::main(engine())) return *camera;
    throw platform::MissingReference("no main camera (an active Camera on an object tagged \"MainCamera\")");
}

// The stack an item comes from, by the item's name.
platform::TweenAnimation& PlacingBricks::stackAnimation(const platform::SceneObject& item) const {
    const platform::SceneObject& stack = item.name() == CementName ? *cementStack : *brickStack;
    return platform::requireComponent<platform::TweenAnimation>(stack, "TweenAnimation");
}

void PlacingBricks::onFrame() {
    const platform::Input& input = system<platform::Input>();
    const auto touch = input.firstTouch();
    if (!touch) return;
    switch (touch->phase) {
        case platform::TouchPhase::Began: touchBegan(input.pointerPosition(), touch->position); break;
        case platform::TouchPhase::Moved:
            if (gObj) touchMoved(touch->position);
            break;
        case platform::TouchPhase::Ended:
            if (gObj) touchEnded();
            break;
        case platform::TouchPhase::Stationary:
        case platform::TouchPhase::Canceled: break;
    }
}

void PlacingBricks::touchBegan(glm::vec2 pointer, glm::vec2 touch) {
    platform::Camera& camera = mainCamera();
    const auto hit = system<platform::Physics>().raycast(camera.screenPointToRay(pointer));
    if (!hit) return;
    const std::string& tag = hit->object->tag();
    if (tag == BrickName) {
        show(Arrow3, false);
        show(Arrow2, true);
        gObj = spawn(brick, *brickInstPos, BrickName);
    } else if (tag == CementName) {
        show(Arrow1, false);
        show(Arrow2, true);
        gObj = spawn(cement, *cementInstPos, CementName);
        if (platform::Transform* target = currentTarget()) target->sceneObject().setActive(true);
    } else {
        return;
    }
    const glm::vec3 position = gObj->transform().position();
    objPlane = platform::Plane(-camera.transform().forward(), position);
    const platform::Ray ray = camera.screenPointToRay(touch);
    // The plane goes through the item and faces the camera, so only an item behind the camera misses it.
    const auto along = objPlane.raycast(ray);
    mO = along ? position - ray.point(*along) : glm::vec3(0);
    if (blockMode()) stackAnimation(*gObj).pause();
    ActionFeedback::picked(*this, *gObj);
}

platform::SceneObject& PlacingBricks::spawn(const platform::ObjectTemplate& from, const platform::Transform& at,
                                            const char* name) {
    platform::SceneObject& item = platform::instantiate(engine(), from, at.position(), glm::quat(1, 0, 0, 0));
    item.setName(name);
    return item;
}

void PlacingBricks::touchMoved(glm::vec2 touch) {
    const platform::Transform* target = currentTarget();
    if (!target) return;
    platform::Transform& item = gObj->transform();
    distance = glm::distance(item.position(), target->position());
    const platform::Ray ray = mainCamera().screenPointToRay(touch);
    if (const auto along = objPlane.raycast(ray)) item.setPosition(ray.point(*along) + mO);
}

void PlacingBricks::touchEnded() {
    platform::Transform* target = currentTarget();
    if (!target) return;
    distance = glm::distance(gObj->transform().position(), target->position());
    platform::requireComponent<platform::MeshRenderer>(target->sceneObject(), "MeshRenderer").setEnabled(true);
    if (blockMode())
        dropOnMachine(*target);
    else
        dropOnWall(*target);
}

// Exactly at the reach the item is neither taken nor sent back: it stays where it was let go,
// still the dragged item.
void PlacingBricks::dropOnWall(platform::Transform& target) {
    if (distance < WallReach)
        acceptOnWall(target);
    else if (distance > WallReach)
        sendBack();
}

void PlacingBricks::acceptOnWall(platform::Transform& target) {
    soundPlaced(*gObj);
    target.sceneObject().setActive(true);
    ++counter;
    platform::SceneObject& item = *gObj;
    if (item.name() == CementName) {
        log().info("cement here");
        Notice::post(engine(), "Cement laid", nullptr);
        platform::requireComponent<platform::MeshRenderer>(target.sceneObject(), "MeshRenderer").material =
            Cementmaterial;
        InatilizeBrickItems();
        show(Arrow2, false);
        show(Arrow3, true);
    } else if (item.name() == BrickName) {
        InatilizeCementItems();
        show(Arrow2, false);
        show(Arrow1, true);
        if (slider) slider->setValue(slider->value() + 1);
        log().info(std::to_string(counter));
        Notice::post(engine(),
                     "Brick " + std::to_string(counter / 2) + " of " + std::to_string(WallItems / 2) + " laid",
                     nullptr);
        if (counter == WallItems) {
            show(Arrow1, false);
            show(Arrow2, false);
            show(Arrow3, false);
            invoke("complete", CompleteDelay);
        }
    }
    item.setActive(false);
    gObj.reset();
}

// Heard with or without a notice line in the level.
void PlacingBricks::soundPlaced(platform::SceneObject& item) { ActionFeedback::accepted(*this, item, placedClip); }

void PlacingBricks::sendBack() {
    platform::SceneObject& item = *gObj;
    const platform::Transform& home = item.name() == CementName ? *cementInstPos : *brickInstPos;
    system<platform::Tweens>().move(item.transform(), home.position(), SendBackSeconds).ease(platform::Ease::SineInOut);
    gObj.reset();
    ActionFeedback::refused(*this, item);
}

// While an accepted item slides into the machine it is no longer the dragged one and its stack
// rests until the machine calls for the next item, so a tap during the slide can neither drop it
// a second time, nor feed a second item of the same kind, nor be swept into the mixer instead.
void PlacingBricks::dropOnMachine(platform::Transform& target) {
    if (distance < BlockReach) {
        platform::Handle<platform::SceneObject> item = gObj;
        gObj.reset();
        touchArea(item->name() == CementName ? *cementStack : *brickStack).setEnabled(false);
        system<platform::Tweens>()
            .move(item->transform(), target.position(), IntakeSeconds)
            .ease(platform::Ease::QuadOut)
            .onComplete([self = platform::Handle<PlacingBricks>(this), item] {
                if (self) self->intoMixer(item);
            });
    } else if (distance > BlockReach) {
        platform::TweenAnimation& stack = stackAnimation(*gObj);
        sendBack();
        stack.play();
    }
}

void PlacingBricks::intoMixer(platform::Handle<platform::SceneObject> item) {
    log().info("Working");
    Notice::post(engine(), item->name() + " in the machine", nullptr);
    soundPlaced(*item);
    system<platform::Tweens>()
        .move(item->transform(), mixturePos->position(), MixerSeconds)
        .onComplete([self = platform::Handle<PlacingBricks>(this), item] {
            if (self && item) self->mixed(*item);
        });
}

void PlacingBricks::mixed(platform::SceneObject& item) {
    ++counter;
    if (item.name() == CementName) {
        invoke("InatilizeBrickItems", NextItemDelay);
    } else if (item.name() == BrickName) {
        if (counter == 2 || counter == 4 || counter == BlockItems)
            invoke("MakeBlocks", MakeBlocksDelay);
        else
            invoke("InatilizeCementItems", NextItemDelay);
    }
    item.setActive(false);
}

void PlacingBricks::MakeBlocks() {
    blocks->setBool("MakeBlocks", true);
    blocks->play("BaseCreator");
    if (counter != BlockItems) {
        invoke("InatilizeCementItems", AfterBlocksDelay);
        return;
    }
    log().info("Brick Complete");
    setStacksTouchable(false, false);
}

void PlacingBricks::complete() { GameManager::instance->LevelComplete(); }

}  // namespace game
