/*
 * Turns local poses into world poses and back, keeps the watcher counts and walks the hierarchy.
 * World values are not stored: reading one combines the local values of every parent up to the
 * root, so the cost grows with depth. World setters convert to local values and end in
 * setLocalPosition or setLocalRotation, so each change is counted and, where someone watches,
 * listed as moved. Reparenting and the moved list belong to the engine.
 */
#include "platform/core/engine/Transform.h"

#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Euler.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {

glm::vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation_); }

void Transform::setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1)) : localPosition_;
}

// With a parent at (10, 0, 0), scaled by 2 and not rotated, world (14, 0, 0) is stored as local
// (2, 0, 0).
void Transform::setPosition(glm::vec3 world) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world); }

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(glm::quat world) {
    // Solves parent * local = world for local: under a parent turned 90 degrees about y, a world
    // turn of 120 about y leaves 30.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }

void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(quatFromEuler(degrees)); }

// Multiplies the scales axis by axis and ignores rotation, so it is only approximate when a
// rotated transform sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::mat4 Transform::localMatrix() const {
    return glm::scale(glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_), localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
    const glm::quat step = quatFromEuler(eulerDegrees);
    // A step on the right turns about the transform's own axes, one on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * step);
    else
        setRotation(step * rotation());
}

void Transform::rotate(glm::vec3 axis, float degrees, Space space) {
    const glm::quat step = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        setLocalRotation(localRotation_ * step);
    else
        setRotation(step * rotation());
}

void Transform::translate(glm::vec3 offset, Space space) {
    // A Self offset is turned by the world rotation but not scaled.
    setPosition(position() + (space == Space::Self ? transformDirection(offset) : offset));
}

void Transform::lookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    setRotation(lookRotation(worldTarget - position(), worldUp));
}

void Transform::watch(TransformWatcher& watcher) {
    watcher.nextWatcher_ = watchers_;
    watchers_ = &watcher;
    addWatchedBelow(1);
}

void Transform::unwatch(TransformWatcher& watcher) {
    // The link is the address of the pointer that leads to a watcher, so the head needs no special
    // case. A watcher not found leaves the counts alone.
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_)
        if (*link == &watcher) {
            *link = watcher.nextWatcher_;
            watcher.nextWatcher_ = nullptr;
            addWatchedBelow(-1);
            return;
        }
}

void Transform::addWatchedBelow(std::int64_t count) {
    // Counted on the transform and all its parents, so changed() on any of them sees from its own
    // count whether a watcher is affected.
    for (Transform* link = this; link; link = link->parent_)
        link->watchedBelow_ = static_cast<std::uint32_t>(link->watchedBelow_ + count);
}

void Transform::listMoved() { engine().transformMoved(*this); }

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    engine().reparent(*this, parent, keepWorldPose);
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

Transform& Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("\"" + sceneObject().name() + "\" has no child at index " + std::to_string(index) +
                                " (it has " + std::to_string(childCount()) + ")");
    return *children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const {
    if (!parent_) return sceneObject().rootIndex();
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i] == this) return static_cast<int>(i);
    return -1;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    // "Arm/Hand" looks for Arm among the children, then for Hand among Arm's. The first child of a
    // name is taken without trying a later namesake, and an empty path gives the transform itself.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* candidate : current->children_)
            if (candidate->sceneObject().name() == name) {
                next = candidate;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at the transform itself, which therefore counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace platform
