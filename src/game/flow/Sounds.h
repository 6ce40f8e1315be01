#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {
class Assets;
class Audio;
struct AudioClip;
class AudioSource;
class Behaviour;
class SceneObject;
class Ui;
}  // namespace platform

namespace game {

// The game's sounds that levels get without scene data: every button's click, the music loops,
// and the defaults behaviours fall back on when their scene data names no clip.

// Machines and other effects sit under the music at these volumes.
inline constexpr float MusicVolume = 0.6f;
inline constexpr float MachineVolume = 0.35f;

// The sound library's clip, or null when the library lacks it (a test world without sounds).
std::shared_ptr<platform::AudioClip> gameSound(const platform::Behaviour& owner, std::string_view name);

// Clicks for every button but those bound to a behaviour of `clickingTypes`, whose handlers
// play a click of their own.
void installButtonClicks(platform::Ui& ui, platform::Audio& audio, platform::Assets& assets,
                         std::vector<std::type_index> clickingTypes);

// The object's own source for effects (not its music), added when it has none.
platform::AudioSource& effectsSourceOf(platform::SceneObject& object);
// Plays `clip` once on the object's own source; nothing without a clip.
void playOnce(platform::SceneObject& object, const std::shared_ptr<platform::AudioClip>& clip);

// Loops the library's clip `name` as music on a source of its own on the owner's object; null
// without the clip.
platform::AudioSource* playMusic(platform::Behaviour& owner, std::string_view name);

}  // namespace game
