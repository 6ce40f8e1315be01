/*
 * Describes a box to the physics world from its center and size; both setters go through
 * setShapeValue(), so an equal value is dropped and a real change is reported.
 */
#include "platform/services/physics/BoxCollider.h"

#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {

ColliderShape BoxCollider::shape() const { return {ColliderShape::Kind::Box, center_, size_}; }

void BoxCollider::setCenter(glm::vec3 center) { setShapeValue(center_, center); }

void BoxCollider::setSize(glm::vec3 size) { setShapeValue(size_, size); }

void BoxCollider::describe(TypeBuilder<BoxCollider>& type) {
    type.field<glm::vec3>("center", &BoxCollider::setCenter)
        .field<glm::vec3>("size", &BoxCollider::setSize)
        .field<bool>("isTrigger", &Collider::setTrigger)
        .field<bool>("kinematicContacts", &BoxCollider::kinematicContacts);
}

}  // namespace platform
