/*
 * Enters the collider into the physics world while it is enabled, and reports shape changes once
 * it has an entry there.
 */
#include "platform/services/physics/Collider.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/Physics.h"
#include "platform/services/physics/RigidBody.h"

namespace platform {

RigidBody* Collider::attachedRigidbody() const {
    // Walks from the object upward; a disabled body is passed over, so one further up can still be
    // found.
    for (const Transform* link = &transform(); link; link = link->parent())
        for (RigidBody* body : link->sceneObject().getComponents<RigidBody>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::setTrigger(bool trigger) { setShapeValue(isTrigger_, trigger); }

void Collider::shapeChanged() {
    if (entry_) system<Physics>().changed(*this);
}

void Collider::onEnable() { system<Physics>().add(*this); }

void Collider::onDisable() { system<Physics>().remove(*this); }

}  // namespace platform
