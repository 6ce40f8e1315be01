/*
 * Moves a character by sweeping its shape through the physics world instead of applying forces.
 * move() lets slide() resolve the horizontal part, then sweeps the vertical part from where that
 * ended, and writes the transform once. turn() tries a rotation and takes it back if it newly
 * intrudes on something. The shape is a capsule or a box, depending on size_.
 */
#include "platform/services/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/Physics.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
namespace {

// Kept between the capsule and what stops it, so the next sweep does not start touching.
constexpr float skinWidth = 0.01f;
// Enough to slide into a corner and along its second wall.
constexpr int maxSlides = 3;
// Ends the slide once a wall has taken the whole motion, and keeps slide() from dividing by a zero
// length.
constexpr float shortestMove = 1e-6f;

// How far along `length` a sweep that stopped at `hit` may travel.
float allowedTravel(const SweepHit& hit, float length) { return std::max(0.0f, hit.fraction * length - skinWidth); }

}  // namespace

void CharacterController::move(glm::vec3 motion) {
    Transform& own = transform();
    glm::vec3 position = slide(own.position(), {motion.x, 0, motion.z});
    // Cleared on every move, so a move without a downward part leaves the character ungrounded
    // even on the floor.
    grounded_ = false;
    if (motion.y != 0) {
        const glm::vec3 vertical{0, motion.y, 0};
        const float length = std::abs(motion.y);
        if (const auto hit = system<Physics>().sweep(*this, position, vertical)) {
            // Falling 0.5 with a hit at fraction 0.4 moves down 0.4 * 0.5 - 0.01 = 0.19.
            position += vertical * (allowedTravel(*hit, length) / length);
            grounded_ = motion.y < 0;
        } else {
            position += vertical;
        }
    }
    own.setPosition(position);
}

glm::vec3 CharacterController::slide(glm::vec3 position, glm::vec3 motion) const {
    const Physics& physics = system<Physics>();
    for (int i = 0; i < maxSlides && glm::length(motion) > shortestMove; ++i) {
        const auto hit = physics.sweep(*this, position, motion);
        if (!hit) return position + motion;
        const float length = glm::length(motion);
        const float travel = allowedTravel(*hit, length);
        position += motion * (travel / length);
        motion *= 1 - travel / length;
        // Removes the part that runs into the surface. Motion (3, 0, 4) hitting normal (-1, 0, 0)
        // at fraction 0.5 travels 2.49 of 5, leaves (1.506, 0, 2.008) and goes on with (0, 0,
        // 2.008). A sloped normal can turn part of it upward. What remains after the last slide is
        // dropped.
        motion -= hit->normal * glm::dot(motion, hit->normal);
    }
    return position;
}

bool CharacterController::turn(float degrees) {
    if (degrees == 0) return true;
    const Physics& physics = system<Physics>();
    Transform& own = transform();
    const glm::quat before = own.rotation();
    // One that stands in something already may still turn, or it could never get out.
    const bool wasClear = !physics.intrudes(*this);
    // Rotated for real before the test, because intrudes() reads the transform as it is now.
    own.rotate({0, 1, 0}, degrees, Space::World);
    if (!wasClear || !physics.intrudes(*this)) return true;
    own.setRotation(before);
    return false;
}

// One positive extent is enough to choose the box.
bool CharacterController::isBox() const { return glm::any(glm::greaterThan(size_, glm::vec3(0))); }

ColliderShape CharacterController::shape() const {
    if (isBox()) return {ColliderShape::Kind::Box, center_, size_, radius_, height_};
    return {ColliderShape::Kind::Capsule, center_, glm::vec3(0), radius_, height_};
}

void CharacterController::setCenter(glm::vec3 center) { setShapeValue(center_, center); }

void CharacterController::setHeight(float height) { setShapeValue(height_, height); }

void CharacterController::setRadius(float radius) { setShapeValue(radius_, radius); }

void CharacterController::setSize(glm::vec3 size) { setShapeValue(size_, size); }

void CharacterController::describe(TypeBuilder<CharacterController>& type) {
    type.field<glm::vec3>("center", &CharacterController::setCenter)
        .field<float>("height", &CharacterController::setHeight)
        .field<float>("radius", &CharacterController::setRadius)
        .field<glm::vec3>("size", &CharacterController::setSize);
}

}  // namespace platform
