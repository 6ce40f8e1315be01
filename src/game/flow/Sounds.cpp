#include "game/flow/Sounds.h"

#include <algorithm>

#include "platform/services/audio/Audio.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/core/engine/Engine.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Ui.h"

namespace game {
namespace {

constexpr float ClickVolume = 0.8f;

bool boundToAny(const platform::Button& button, const std::vector<std::type_index>& types) {
    return std::ranges::any_of(button.onClick.bindings, [&](const platform::EventBinding& binding) {
        const platform::Component* target = binding.target.get();
        return target && std::ranges::find(types, std::type_index(typeid(*target))) != types.end();
    });
}

}  // namespace

std::shared_ptr<platform::AudioClip> gameSound(platform::Engine& engine, std::string_view name) {
    return engine.assets().find<platform::AudioClip>(name);
}

void installButtonClicks(platform::Engine& engine, std::vector<std::type_index> clickingTypes) {
    engine.system<platform::Ui>().addClickListener([&engine, clickingTypes](platform::Button& button) {
        if (boundToAny(button, clickingTypes)) return;
        if (auto click = gameSound(engine, "click")) engine.system<platform::Audio>().play(click, false, ClickVolume);
    });
}

platform::AudioSource& effectsSourceOf(platform::SceneObject& object) {
    for (platform::AudioSource* source : object.getComponents<platform::AudioSource>())
        if (!source->music) return *source;
    return object.addComponent<platform::AudioSource>();
}

void playOnce(platform::SceneObject& object, const std::shared_ptr<platform::AudioClip>& clip) {
    if (clip) effectsSourceOf(object).playOneShot(clip);
}

platform::AudioSource* playMusic(platform::Behaviour& owner, std::string_view name) {
    auto clip = gameSound(owner.engine(), name);
    if (!clip) return nullptr;
    auto& music = owner.sceneObject().addComponent<platform::AudioSource>();
    music.clip = clip;
    music.loop = true;
    music.music = true;
    music.volume = MusicVolume;
    music.play();
    return &music;
}

}  // namespace game
