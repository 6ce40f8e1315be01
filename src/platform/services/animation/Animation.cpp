/*
 * Lets an object play animation clips by handing the chosen clip to one ClipPlayer and advancing
 * it by the game clock's delta each frame. Enabling the component and both play overloads end in
 * playClip, the one place here that starts the player, so its rule for a clip already running
 * holds however playback was asked for.
 */
#include "platform/services/animation/Animation.h"

#include <array>
#include <stdexcept>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/time/GameClock.h"

namespace platform {

namespace {

constexpr std::array<std::pair<WrapMode, std::string_view>, 2> WrapModes{{
    {WrapMode::Once, "Once"},
    {WrapMode::Loop, "Loop"},
}};

}  // namespace

std::span<const std::pair<WrapMode, std::string_view>> enumEntries(WrapMode) { return WrapModes; }

void Animation::describe(TypeBuilder<Animation>& type) {
    // play is overloaded, so each cast picks one signature, and the two are registered under
    // separate names.
    type.field("clip", &Animation::clip)
        .field("clips", &Animation::clips)
        .field("wrapMode", &Animation::wrapMode)
        .field("playAutomatically", &Animation::playAutomatically)
        .method("Play", static_cast<void (Animation::*)()>(&Animation::play))
        .method("PlayClip", static_cast<void (Animation::*)(const std::string&)>(&Animation::play))
        .method("Stop", &Animation::stop);
}

void Animation::play() { playClip(clip); }

void Animation::play(const std::string& name) {
    // `clip` wins over an entry of the same name in `clips`.
    if (clip && clip->name == name) return playClip(clip);
    for (const auto& candidate : clips)
        if (candidate && candidate->name == name) return playClip(candidate);
    std::string known;
    for (const auto& candidate : clips)
        if (candidate) known += (known.empty() ? "" : ", ") + candidate->name;
    // `clip` goes in front: with clip Idle and clips Walk and Run the list reads "Idle, Walk,
    // Run".
    if (clip) known = clip->name + (known.empty() ? "" : ", " + known);
    throw std::invalid_argument("Animation on \"" + sceneObject().path() + "\" has no clip named '" + name +
                                "' (clips: " + (known.empty() ? "none" : known) + ")");
}

bool Animation::isPlaying(std::string_view name) const {
    return player_.playing() && player_.clip() && player_.clip()->name == name;
}

void Animation::onEnable() {
    if (playAutomatically && clip) play();
}

void Animation::onFrame() { player_.advance(clock().deltaTime(), wrapMode == WrapMode::Loop, sceneObject()); }

void Animation::playClip(const std::shared_ptr<AnimationClip>& chosen) {
    // Compares pointers, not names, so a different clip that shares the name still starts. A null
    // choice leaves whatever is playing untouched.
    if (!chosen || (player_.playing() && player_.clip() == chosen.get())) return;
    player_.start(chosen, sceneObject());
}

}  // namespace platform
