/*
 * Turns a bare engine into one that can run scenes, in two calls with the settings being applied
 * between them. install() declares the settings keys, sets the device, adds the systems and
 * registers the component types. configure() then hands the settled values to those systems and
 * loads the data under the assets folder. It looks up systems that install() added, so it cannot
 * come first.
 */
#include "platform/frontend/install/Install.h"

#include <memory>

#include "platform/frontend/install/SceneReloadKey.h"

#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/animation/Animation.h"
#include "platform/services/animation/AnimationClips.h"
#include "platform/services/animation/Animator.h"
#include "platform/services/audio/Audio.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/services/audio/SoundLibrary.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/frontend/fracture/ChunkedStructure.h"
#include "platform/frontend/fracture/StructureChunk.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/VirtualButton.h"
#include "platform/services/net/Http.h"
#include "platform/services/net/Url.h"
#include "platform/frontend/particles/ParticleSystem.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/CharacterController.h"
#include "platform/services/physics/Physics.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/frontend/visual/Light.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/core/engine/Assets.h"
#include "platform/frontend/visual/ModelLibrary.h"
#include "platform/frontend/visual/ModelRenderer.h"
#include "platform/frontend/visual/RenderWorld.h"
#include "platform/frontend/visual/SpriteRenderer.h"
#include "platform/frontend/visual/WorldText.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/settings/Settings.h"
#include "platform/services/tween/TweenAnimation.h"
#include "platform/services/tween/Tweens.h"
#include "platform/frontend/ui/Ui.h"
#include "platform/frontend/ui/UiTypes.h"

namespace platform {
namespace {

// Only the keys are declared here; configure() reads their values later. A part that reads
// settings there needs its declaration in this list.
void declareSettings(Settings& settings) {
    Input::declareSettings(settings);
    Ui::declareSettings(settings);
    HttpOptions::declareSettings(settings);
    declareFeedSettings(settings);
    Ads::declareSettings(settings);
}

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
    // The manager is both added as a system and handed to setScenes(), because configure() and
    // SceneReloadKey reach it through engine.scenes().
    engine.setScenes(engine.addSystem(std::make_unique<SceneManager>(engine)));
    // Must stay after SceneManager. With the late work in the other order, the saved camera pose
    // would go to the outgoing scene's camera and be gone before the new one is live.
    engine.addSystem(std::make_unique<SceneReloadKey>(engine));
    // No frame hooks: the drawables keep its lists, the back end reads them.
    engine.addSystem(std::make_unique<RenderWorld>(engine));
}

// The names are written by hand, so renaming a class leaves its registered name as it was until
// the string is changed too.
void addPlatformTypes(TypeRegistry& registry) {
    registry.add<RigidBody>("RigidBody");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CharacterController>("CharacterController");
    registry.add<Camera>("Camera");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<ModelRenderer>("ModelRenderer");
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
    // Looks up three systems, so it can run only after installSystems().
    auto& input = engine.system<Input>();
    auto& audio = engine.system<Audio>();
    // The listener keeps references to the input and audio systems, so both must live as long as
    // the ads system may call it; the same engine is given all three. `up` is true when an ad
    // takes the screen and false when it lets go.
    engine.system<Ads>().addFullScreenListener([&input, &audio](bool up) {
        input.setBlocked(up);
        audio.hold(SoundHold::FullScreenAd, up);
    });
}

}  // namespace

void install(Engine& engine) {
    declareSettings(engine.settings());
    // The quit callback holds the engine by reference, so the device must not ask to quit once the
    // engine is gone. Setting the device before the systems lets a system's constructor already
    // find it.
    engine.setDevice(std::make_shared<Device>(engine.log(), [&engine] { engine.requestQuit(); }));
    installSystems(engine);
    addPlatformTypes(engine.types());
    holdGameDuringFullScreenAds(engine);
}

void configure(Engine& engine, const std::string& assetsFolder, const std::string& appName) {
    const Settings& settings = engine.settings();
    // Paths are joined as plain text: with "data" as the folder, scenes come from "data/scenes"
    // and materials from "data/materials.json".
    engine.scenes().useBuild(assetsFolder + "/scenes");
    engine.system<Input>().configure(settings);
    engine.system<Ui>().configure(settings);
    engine.system<Ads>().configure(settings, appName);
    // Http was built without the engine, so its options are read from the settings here and passed
    // in whole.
    engine.system<Http>().setOptions(HttpOptions::fromSettings(settings));
    loadSoundLibrary(engine.assets(), assetsFolder + "/sounds");
    loadAnimationClips(engine.assets(), assetsFolder + "/animations.json");
    Material::loadLibrary(assetsFolder + "/materials.json", engine.assets());
    // Stored under ModelLibrary::AssetName, the name by which the library is looked up among the
    // assets.
    engine.assets().add(std::string(ModelLibrary::AssetName), std::make_shared<ModelLibrary>(assetsFolder + "/models"));
}

}  // namespace platform
