/*
 * Registers a set of component types by name, then lets the UI module add its own. The list is
 * separate from the one in Install.cpp, which also holds WorldText, ChunkedStructure,
 * StructureChunk and TweenAnimation; a type added to one list doesn't appear in the other, so a
 * change here has no effect on what install registers.
 */
#include "platform/PlatformTypes.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/VirtualButton.h"
#include "platform/particles/ParticleSystem.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiTypes.h"

namespace platform {

void registerPlatformTypes(TypeRegistry& registry) {
    registry.add<RigidBody>("RigidBody");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CharacterController>("CharacterController");
    registry.add<Camera>("Camera");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<Light>("Light");
    registry.add<VirtualButton>("VirtualButton");
    registry.add<AudioSource>("AudioSource");
    registry.add<Animation>("Animation");
    registry.add<Animator>("Animator");
    registry.add<ParticleSystem>("ParticleSystem");
    registerUiTypes(registry);
}

}  // namespace platform
