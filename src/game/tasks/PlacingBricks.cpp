/*
 * Lets the player drag cement and brick items in turn from two stacks onto a target. A touch on a
 * stack puts an item in gObj, moving slides it over a plane facing the camera, and release has
 * judge take it, refuse it or leave it. In wall mode a taken item fills the current place at once;
 * in block mode it travels through two tweens and delayed calls into a mixer. counter both counts
 * the taken items and selects the current entry of placingPosition, and the stack colliders decide
 * which kind can be picked up next.
 */
#include "game/tasks/PlacingBricks.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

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
// Cement and brick alternate, so 46 items make 23 laid bricks.
constexpr int WallItems = 46;
// Three rounds of one cement and one brick each.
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

// Starts inside out, with min at the largest float and max at the lowest, so the first corner sets
// both.
struct ScreenBox {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
};

// What an object's shape covers on screen; the primitive shapes all fit the unit cube. None
// when part of it is behind the camera.
std::optional<ScreenBox> screenBox(const glm::mat4& viewProjection, const platform::Transform& shape) {
    const glm::mat4 toClip = viewProjection * shape.localToWorldMatrix();
    ScreenBox box;
    // The three low bits of corner choose the signs of x, y and z. Corner 5 is binary 101, which
    // gives (0.5, -0.5, 0.5); 0 to 7 covers the whole cube.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 clip = toClip * glm::vec4(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                                  corner & 4 ? 0.5f : -0.5f, 1);
        // Dividing by a zero w is meaningless and a negative one mirrors the point, so a single
        // such corner discards the box.
        if (clip.w <= 0) return std::nullopt;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        box.min = glm::min(box.min, ndc);
        box.max = glm::max(box.max, ndc);
    }
    return box;
}

// The item is dragged on a plane in front of its place, so nearness in depth says little: it is
// on its place when the two overlap as the player sees them.
bool looksOver(const platform::Camera& camera, const platform::Transform& item, const platform::Transform& target) {
    const glm::mat4 viewProjection = camera.projectionMatrix(camera.aspect()) * camera.viewMatrix();
    const auto seen = screenBox(viewProjection, item);
    const auto place = screenBox(viewProjection, target);
    // The boxes must overlap on both axes, and the strict comparison excludes touching edges: x
    // ranges 0.1 to 0.3 and 0.3 to 0.5 do not overlap, because 0.3 is not less than 0.3.
    return seen && place && glm::all(glm::lessThan(seen->min, place->max)) &&
           glm::all(glm::lessThan(place->min, seen->max));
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
    // currentTarget returns null for a negative counter, so without this reset drags would have no
    // place to go.
    if (counter < 0) {
        log().error("PlacingBricks on \"" + sceneObject().path() + "\": counter " + std::to_string(counter) +
                    " is below 0; starting at 0");
        counter = 0;
    }
    InatilizeCementItems();
}

// Opens the cement half of a round. In wall mode it leaves the stacks unchanged once counter has
// passed the last place; in block mode it does not look at the target at all.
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

// touchBegan finds a stack by raycast, so switching the colliders is what enforces the order of
// cement first, then brick.
void PlacingBricks::setStacksTouchable(bool cementTouchable, bool brickTouchable) {
    touchArea(*cementStack).setEnabled(cementTouchable);
    touchArea(*brickStack).setEnabled(brickTouchable);
}

platform::Transform* PlacingBricks::currentTarget() const {
    // The range is checked before the cast, since a negative counter cast to size_t would become a
    // huge index. Callers take null to mean that no place is left.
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

// Only the first touch counts. Moved and Ended do nothing unless an item is held, so a touch that
// picked nothing up has no effect then.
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
    // The tag of the object hit picks the kind here; from pickUp on, the item's name tells cement
    // from brick.
    const std::string& tag = hit->object->tag();
    if (tag == BrickName) {
        show(Arrow3, false);
        show(Arrow2, true);
        gObj = pickUp(brick, *brickInstPos, BrickName);
    } else if (tag == CementName) {
        show(Arrow1, false);
        show(Arrow2, true);
        gObj = pickUp(cement, *cementInstPos, CementName);
        if (platform::Transform* target = currentTarget()) target->sceneObject().setActive(true);
    } else {
        return;
    }
    const glm::vec3 position = gObj->transform().position();
    objPlane = platform::Plane(-camera.transform().forward(), position);
    const platform::Ray ray = camera.screenPointToRay(touch);
    // The plane goes through the item and faces the camera, so only an item behind the camera misses it.
    const auto along = objPlane.raycast(ray);
    // Keeps the gap between the item's centre and the point touched, so the item does not jump to
    // the finger. With the item at x = 2 and the ray meeting the plane at 1.5, mO is 0.5, and a
    // later hit at 3 puts the item at 3.5.
    mO = along ? position - ray.point(*along) : glm::vec3(0);
    // In block mode the stack's animation rests while its item is out; dropOnMachine plays it
    // again after a refusal.
    if (blockMode()) stackAnimation(*gObj).pause();
    ActionFeedback::picked(*this, *gObj);
}

// The item waiting at the spawn point, if one was sent back there, else a new one: two items
// never share the spot.
platform::SceneObject& PlacingBricks::pickUp(const platform::ObjectTemplate& from, const platform::Transform& at,
                                             const char* name) {
    // A reference to the member handle, so the reset below really empties waitingCement or
    // waitingBrick.
    platform::Handle<platform::SceneObject>& waiting = sentBackItem(name);
    if (waiting && waiting->activeSelf()) {
        platform::SceneObject& item = *waiting;
        waiting.reset();
        // The flight home lasts a second and the item can be grabbed during it. Left running, the
        // tween would go on moving the item against the drag.
        system<platform::Tweens>().cancel(item);
        item.transform().setPosition(at.position());
        return item;
    }
    // glm takes w first, so this is the identity rotation.
    platform::SceneObject& item = platform::instantiate(engine(), from, at.position(), glm::quat(1, 0, 0, 0));
    // Must be exactly CementName or BrickName: the home position, the stack and the accept
    // branches are all chosen by comparing this name.
    item.setName(name);
    return item;
}

void PlacingBricks::touchMoved(glm::vec2 touch) {
    const platform::Transform* target = currentTarget();
    if (!target) return;
    platform::Transform& item = gObj->transform();
    // Measured before the item moves, so it lags one step behind; touchEnded measures again before
    // the verdict.
    distance = glm::distance(item.position(), target->position());
    const platform::Ray ray = mainCamera().screenPointToRay(touch);
    // The plane stays as it was at pick-up, so the item keeps its depth during the drag. A ray
    // that misses the plane leaves it where it is.
    if (const auto along = objPlane.raycast(ray)) item.setPosition(ray.point(*along) + mO);
}

void PlacingBricks::touchEnded() {
    platform::Transform* target = currentTarget();
    if (!target) return;
    // judge reads distance instead of computing it, so it has to be refreshed from the final
    // position first.
    distance = glm::distance(gObj->transform().position(), target->position());
    platform::requireComponent<platform::MeshRenderer>(target->sceneObject(), "MeshRenderer").setEnabled(true);
    if (blockMode())
        dropOnMachine(*target);
    else
        dropOnWall(*target);
}

// Returns the handle by reference because pickUp clears it and sendBack fills it. Each kind has
// one slot.
platform::Handle<platform::SceneObject>& PlacingBricks::sentBackItem(std::string_view itemName) {
    return itemName == CementName ? waitingCement : waitingBrick;
}

// The one place a drop is taken or refused. Exactly at the reach the item is neither: it stays
// where it was let go, still the dragged item.
PlacingBricks::Verdict PlacingBricks::judge(const platform::Transform& target, float reach) const {
    // With a reach of 3, a distance of 2.9 is taken if the two overlap on screen and refused if
    // they do not, 3.1 is refused, and exactly 3 is undecided. This test must come first, or the
    // equal case would fall through to Refused.
    if (distance == reach) return Verdict::Undecided;
    if (distance < reach && looksOver(mainCamera(), gObj->transform(), target)) return Verdict::Taken;
    return Verdict::Refused;
}

void PlacingBricks::dropOnWall(platform::Transform& target) {
    switch (judge(target, WallReach)) {
        case Verdict::Taken: acceptOnWall(target); break;
        case Verdict::Refused: sendBack(); break;
        case Verdict::Undecided: break;
    }
}

void PlacingBricks::acceptOnWall(platform::Transform& target) {
    soundPlaced(*gObj);
    target.sceneObject().setActive(true);
    // Raised before the stacks are switched, because InatilizeCementItems asks currentTarget
    // whether another place remains. target still refers to the place just filled.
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
        // Each brick completes a pair, so half the count is the brick's number: counter 4 gives
        // "Brick 2 of 23".
        Notice::post(engine(),
                     "Brick " + std::to_string(counter / 2) + " of " + std::to_string(WallItems / 2) + " laid",
                     nullptr);
        // Compares with the fixed total, not with the size of placingPosition. The scene therefore
        // needs at least 46 places: with 40, currentTarget would return null at 40 and the count
        // would stop there.
        if (counter == WallItems) {
            show(Arrow1, false);
            show(Arrow2, false);
            show(Arrow3, false);
            invoke("complete", CompleteDelay);
        }
    }
    // The target's own mesh stands for the laid piece, so the dragged item is only hidden. It is
    // not put in a waiting slot, so pickUp will not hand it out again.
    item.setActive(false);
    gObj.reset();
}

// Heard with or without a notice line in the level.
void PlacingBricks::soundPlaced(platform::SceneObject& item) { ActionFeedback::accepted(*this, item, placedClip); }

void PlacingBricks::sendBack() {
    platform::SceneObject& item = *gObj;
    const platform::Transform& home = item.name() == CementName ? *cementInstPos : *brickInstPos;
    system<platform::Tweens>().move(item.transform(), home.position(), SendBackSeconds).ease(platform::Ease::SineInOut);
    // Stored at once and not when the flight ends, so a quick second touch gets this item and no
    // duplicate is created.
    sentBackItem(item.name()) = gObj;
    gObj.reset();
    ActionFeedback::refused(*this, item);
}

void PlacingBricks::dropOnMachine(platform::Transform& target) {
    switch (judge(target, BlockReach)) {
        case Verdict::Taken: acceptInMachine(target); break;
        case Verdict::Refused: {
            // Looked up before sendBack, which empties gObj.
            platform::TweenAnimation& stack = stackAnimation(*gObj);
            sendBack();
            stack.play();
            break;
        }
        case Verdict::Undecided: break;
    }
}

// The intake counts as filled at the drop, so the brick is wanted the moment its cement is taken:
// a player reaching for it while the cement still slides in gets it. The taken item is no longer
// the dragged one and its own stack rests, so a tap during the slide can neither drop it a second
// time nor feed a second item of the kind.
void PlacingBricks::acceptInMachine(platform::Transform& target) {
    platform::Handle<platform::SceneObject> item = gObj;
    gObj.reset();
    // Fixes this item's number now, since counter may have grown by the time the tweens end.
    const int filled = ++counter;
    // Taking cement opens the brick stack. Taking a brick closes it, and InatilizeCementItems
    // starts the next round later, called from mixed or MakeBlocks.
    if (item->name() == CementName)
        InatilizeBrickItems();
    else
        touchArea(*brickStack).setEnabled(false);
    system<platform::Tweens>()
        .move(item->transform(), target.position(), IntakeSeconds)
        .ease(platform::Ease::QuadOut)
        .onComplete([self = platform::Handle<PlacingBricks>(this), item, filled] {
            if (self) self->intoMixer(item, filled);
        });
}

// Second leg of the slide: half a second to the intake, then half a second to mixturePos, so mixed
// runs about one second after the drop.
void PlacingBricks::intoMixer(platform::Handle<platform::SceneObject> item, int filled) {
    log().info("Working");
    Notice::post(engine(), item->name() + " in the machine", nullptr);
    soundPlaced(*item);
    system<platform::Tweens>()
        .move(item->transform(), mixturePos->position(), MixerSeconds)
        .onComplete([self = platform::Handle<PlacingBricks>(this), item, filled] {
            if (self && item) self->mixed(*item, filled);
        });
}

// `filled` is the count this item made; later items may have been taken since.
void PlacingBricks::mixed(platform::SceneObject& item, int filled) {
    // Only a brick moves the cycle on; cement is just hidden. Counting from 0, cement makes the
    // odd counts and bricks make 2, 4 and 6, so each of those bricks starts MakeBlocks two seconds
    // later.
    if (item.name() == BrickName) {
        if (filled == 2 || filled == 4 || filled == BlockItems)
            invoke("MakeBlocks", MakeBlocksDelay);
        else
            invoke("InatilizeCementItems", NextItemDelay);
    }
    item.setActive(false);
}

// At counts 2 and 4 the cement stack opens again after five seconds, leaving time between rounds.
// At 6 no further round is scheduled and both stacks are closed.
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

// Called by name through invoke, two seconds after the last wall brick, so the name registered in
// describe must match.
void PlacingBricks::complete() { GameManager::instance->LevelComplete(); }

}  // namespace game
