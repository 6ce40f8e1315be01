/*
 * Brings a bare engine to its starting state in four steps: the device, the systems, the component
 * types, then the link between full-screen ads and the game's input and sound. The last step looks
 * up systems that the second one added, so it can't come earlier. Systems are handed over as
 * unique pointers and belong to the engine from then on.
 */
#include "platform/Install.h"

#include <memory>

#include "platform/SceneReloadKey.h"

#include "platform/ads/Ads.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/fracture/ChunkedStructure.h"
#include "platform/fracture/StructureChunk.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualButton.h"
#include "platform/net/Http.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiTypes.h"

namespace platform {
namespace {

// The order here is the order of each frame hook: input before UI events, physics before
// tweens, scene loads late.
void installSystems(Engine& engine) {
    engine.addSystem(std::make_unique<Input>(engine));
    engine.addSystem(std::make_unique<Ui>(engine));
    engine.addSystem(std::make_unique<Physics>(engine));
    engine.addSystem(std::make_unique<Tweens>(engine));
    engine.addSystem(std::make_unique<Audio>(engine));
    engine.addSystem(std::make_unique<Ads>(engine));
    engine.addSystem(std::make_unique<Http>());
    // The scene manager plays two parts: it runs in the frame hooks like the other systems, and it
    // is what the engine gives out as its scenes. Passing on the result of addSystem makes both
    // the same object.
    engine.setScenes(engine.addSystem(std::make_unique<SceneManager>(engine)));
    engine.addSystem(std::make_unique<SceneReloadKey>(engine));
}

// Each string is the name a type is registered under, so a new component needs its own line here;
// the UI types come from their own function.
void addPlatformTypes(TypeRegistry& registry) {
    registry.add<RigidBody>("RigidBody");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CharacterController>("CharacterController");
    registry.add<Camera>("Camera");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<WorldText>("WorldText");
    registry.add<Light>("Light");
    registry.add<VirtualButton>("VirtualButton");
    registry.add<AudioSource>("AudioSource");
    registry.add<Animation>("Animation");
    registry.add<Animator>("Animator");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<ChunkedStructure>("ChunkedStructure");
    registry.add<StructureChunk>("StructureChunk");
    registry.add<TweenAnimation>("TweenAnimation");
    registerUiTypes(registry);
}

// A full-screen ad takes the screen as on the phone: held input lets go and the sound waits,
// until the ad closes, whatever the game pauses or resumes meanwhile.
void holdGameDuringFullScreenAds(Engine& engine) {
    auto& input = engine.system<Input>();
    auto& audio = engine.system<Audio>();
    // The listener keeps references to both systems for as long as the ads can call it, so neither
    // may be replaced or destroyed before then. It gets true when an ad opens and false when it
    // closes, so the same two calls take the hold and release it.
    engine.system<Ads>().addFullScreenListener([&input, &audio](bool up) {
        input.setBlocked(up);
        audio.hold(SoundHold::FullScreenAd, up);
    });
}

}  // namespace

void install(Engine& engine) {
    // Set before the systems are built, so that a system's constructor can already ask the engine
    // for its device. The quit callback holds the engine by reference and mustn't be called after
    // the engine is gone.
    engine.setDevice(std::make_shared<Device>(engine.log(), [&engine] { engine.requestQuit(); }));
    installSystems(engine);
    addPlatformTypes(engine.types());
    holdGameDuringFullScreenAds(engine);
}

}  // namespace platform
