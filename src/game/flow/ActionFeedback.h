#pragma once

#include <memory>

namespace platform {
struct AudioClip;
class Behaviour;
class SceneObject;
}  // namespace platform

namespace game {

// What the game answers to something the player did with an item.
enum class PlayerAction {
    Accepted,  // a drop or a placement taken: dust (a flash on screen items), "placed"
    Refused,   // a drop sent back, a load the hook cannot take: a shake (a red flash on screen items), "refused"
    Picked,    // an item taken up by a drag or the hook: a swell, "pickUp"
    Released,  // an item let go of where nothing takes it: a little dust, "putDown"
};

// Every drop, pick, release and placement answered alike, so the player learns one language:
// a sound from the deciding behaviour's object, a short visual on the item and, on a gamepad,
// a rumble. Each kind sounds and shakes differently, the refused one most of all, and a
// refused action is noted as a mistake.
//
// An item's acceptance or refusal is the news of its frame: a release of the same item in the
// same frame (a placement lets go of the hook) is not cued again.
class ActionFeedback {
public:
    // `sound` replaces the kind's own sound where the scene names one.
    static void cue(PlayerAction action, const platform::Behaviour& by, platform::SceneObject& item,
                    const std::shared_ptr<platform::AudioClip>& sound = nullptr);

    static void accepted(const platform::Behaviour& by, platform::SceneObject& item,
                         const std::shared_ptr<platform::AudioClip>& sound = nullptr) {
        cue(PlayerAction::Accepted, by, item, sound);
    }
    static void refused(const platform::Behaviour& by, platform::SceneObject& item) {
        cue(PlayerAction::Refused, by, item);
    }
    static void picked(const platform::Behaviour& by, platform::SceneObject& item) {
        cue(PlayerAction::Picked, by, item);
    }
    static void released(const platform::Behaviour& by, platform::SceneObject& item) {
        cue(PlayerAction::Released, by, item);
    }

    // Class-wide state, cleared between runs of an engine.
    static void forget();
};

}  // namespace game
