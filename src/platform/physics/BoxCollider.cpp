/*
 * Describes the box to the physics code as a shape and lists its editable fields.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/scene/FieldCodec.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

ColliderShape BoxCollider::shape() const { return {ColliderShape::Kind::Box, center, size}; }

void BoxCollider::describe(TypeBuilder<BoxCollider>& type) {
    // The two flags are inherited, so their member pointers name the base class; bool is therefore
    // spelled out.
    type.field("center", &BoxCollider::center).field("size", &BoxCollider::size).field<bool>("isTrigger", &BoxCollider::isTrigger)
        .field<bool>("kinematicContacts", &BoxCollider::kinematicContacts);
}

}  // namespace platform
