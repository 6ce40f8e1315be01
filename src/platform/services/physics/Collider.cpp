#include "platform/services/physics/Collider.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/physics/Physics.h"
#include "platform/services/physics/RigidBody.h"

namespace platform {

RigidBody* Collider::attachedRigidbody() const {
    for (const Transform* link = &transform(); link; link = link->parent())
        for (RigidBody* body : link->sceneObject().getComponents<RigidBody>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::setTrigger(bool trigger) { setShapeValue(isTrigger_, trigger); }

void Collider::shapeChanged() {
    if (entry_) engine().system<Physics>().changed(*this);
}

void Collider::onEnable() { engine().system<Physics>().add(*this); }

void Collider::onDisable() { engine().system<Physics>().remove(*this); }

}  // namespace platform
