#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/animation/ClipPlayer.h"
#include "platform/core/engine/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;

enum class WrapMode { Once, Loop };
std::span<const std::pair<WrapMode, std::string_view>> enumEntries(WrapMode);

// Plays clips on its own object, on game time. `clip` is the one play() plays; `clips` the
// others play(name) may pick. `wrapMode` applies to whatever plays, read every frame.
class Animation : public Behaviour {
public:
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    WrapMode wrapMode = WrapMode::Once;
    bool playAutomatically = true;

    static void describe(TypeBuilder<Animation>& type);

    // Plays `clip`; if it is playing already it goes on without starting over.
    void play();
    // The same for the clip of that name among `clip` and `clips`; throws
    // std::invalid_argument naming the known clips when there is none.
    void play(const std::string& name);
    void stop() { player_.stop(); }
    bool isPlaying() const { return player_.playing(); }
    bool isPlaying(std::string_view name) const;

    void onEnable() override;
    void onFrame() override;

private:
    void playClip(const std::shared_ptr<AnimationClip>& chosen);

    ClipPlayer player_;
};

}  // namespace platform
