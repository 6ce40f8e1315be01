#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine/Component.h"
#include "platform/core/engine/SlotList.h"

namespace platform {

enum class Space { Self, World };

class Transform;

// Told when its transform or any of that transform's parents moved: a new local position,
// rotation or scale, or a new parent. The telling waits for Engine::reportMovedTransforms, so
// a transform set many times between two reports costs one; a watcher may be told more than
// once in one report (when a transform and one of its parents both moved).
class TransformWatcher {
public:
    virtual void transformMoved() = 0;

protected:
    TransformWatcher() = default;
    ~TransformWatcher() = default;

private:
    friend class Transform;
    friend class Engine;
    TransformWatcher* nextWatcher_ = nullptr;
};

// Position, rotation and scale relative to the parent. World values are computed on demand
// by walking up the parents, so setting a parent's pose moves its children at once.
class Transform final : public Component {
public:
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 position) {
        localPosition_ = position;
        changed();
    }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat rotation) {
        localRotation_ = glm::normalize(rotation);
        changed();
    }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 scale) {
        localScale_ = scale;
        changed();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    glm::vec3 transformDirection(glm::vec3 local) const { return rotation() * local; }
    glm::vec3 forward() const { return transformDirection({0, 0, 1}); }
    glm::vec3 right() const { return transformDirection({1, 0, 0}); }
    glm::vec3 up() const { return transformDirection({0, 1, 0}); }

    void rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
    void translate(glm::vec3 offset, Space space = Space::Self);
    void lookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});

    // Rises with every change of the local values or the parent, so a system can skip
    // transforms that have not moved since it last looked.
    std::uint64_t changes() const { return changes_; }

    // Watchers stay until they leave; one must leave before its transform's object is destroyed.
    void watch(TransformWatcher& watcher);
    void unwatch(TransformWatcher& watcher);

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless told otherwise. A parent in another scene moves the
    // object (and its children) into that scene.
    void setParent(Transform* parent, bool keepWorldPose = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range naming the object and the index.
    Transform& child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    // A descendant by a path of names joined by "/", or nullptr.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;

private:
    friend class Engine;

    void changed() {
        ++changes_;
        // Only subtrees someone watches are listed, so moving anything else costs nothing more.
        if (watchedBelow_ != 0 && movedSlot_ == unlistedSlot) listMoved();
    }
    void listMoved();
    void addWatchedBelow(std::int64_t count);

    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changes_ = 0;
    TransformWatcher* watchers_ = nullptr;
    // Watchers of this transform and of every transform below it.
    std::uint32_t watchedBelow_ = 0;
    std::size_t movedSlot_ = unlistedSlot;  // in the engine's moved list
};

}  // namespace platform
