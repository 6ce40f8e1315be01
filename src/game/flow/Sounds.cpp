/*
 * Finds clips by name in the asset library and plays them as button clicks, one-shot effects or
 * looping music. On each of these paths a missing clip means silence, not an error. The `music`
 * flag that playMusic sets on its source is what keeps effectsSourceOf from choosing that source
 * for effects.
 */
#include "game/flow/Sounds.h"

#include <algorithm>

#include "platform/services/audio/Audio.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Ui.h"

namespace game {
namespace {

constexpr float ClickVolume = 0.8f;

std::shared_ptr<platform::AudioClip> libraryClip(platform::Assets& assets, std::string_view name) {
    return assets.find<platform::AudioClip>(name);
}

// Types are compared exactly, so a class derived from a listed type does not count. A binding
// whose target is null is passed over.
bool boundToAny(const platform::Button& button, const std::vector<std::type_index>& types) {
    return std::ranges::any_of(button.onClick.bindings, [&](const platform::EventBinding& binding) {
        const platform::Component* target = binding.target.get();
        return target && std::ranges::find(types, std::type_index(typeid(*target))) != types.end();
    });
}

}  // namespace

std::shared_ptr<platform::AudioClip> gameSound(const platform::Behaviour& owner, std::string_view name) {
    return libraryClip(owner.assets(), name);
}

void installButtonClicks(platform::Ui& ui, platform::Audio& audio, platform::Assets& assets,
                         std::vector<std::type_index> clickingTypes) {
    // The listener holds audio and assets by reference, so both have to outlive it; the type list
    // is copied.
    ui.addClickListener([&audio, &assets, clickingTypes](platform::Button& button) {
        if (boundToAny(button, clickingTypes)) return;
        if (auto click = libraryClip(assets, "click")) audio.play(click, false, ClickVolume);
    });
}

// The first source not marked as music is reused, so repeated effects do not pile up sources.
platform::AudioSource& effectsSourceOf(platform::SceneObject& object) {
    for (platform::AudioSource* source : object.getComponents<platform::AudioSource>())
        if (!source->music) return *source;
    return object.addComponent<platform::AudioSource>();
}

void playOnce(platform::SceneObject& object, const std::shared_ptr<platform::AudioClip>& clip) {
    if (clip) effectsSourceOf(object).playOneShot(clip);
}

platform::AudioSource* playMusic(platform::Behaviour& owner, std::string_view name) {
    auto clip = gameSound(owner, name);
    if (!clip) return nullptr;
    // Each call that finds its clip adds another source, so a second call plays a second loop
    // beside the first.
    auto& music = owner.sceneObject().addComponent<platform::AudioSource>();
    music.clip = clip;
    music.loop = true;
    music.music = true;
    music.volume = MusicVolume;
    music.play();
    return &music;
}

}  // namespace game
