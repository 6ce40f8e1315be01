/*
 * Turns one player action on an item into a sound, a visual, a rumble and, for a refusal inside a
 * level, a mistake on the score. Each call first passes the same-frame filter, then looks up the
 * action's cue, and the item's kind decides between the screen and the world visual. The filter
 * rests on one file-wide record of the last acceptance or refusal, which has to be cleared between
 * engine runs.
 */
#include "game/flow/ActionFeedback.h"

#include <cstdint>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "game/flow/LevelScore.h"
#include "game/flow/Sounds.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/particles/ParticleSystem.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/services/input/Input.h"
#include "platform/services/tween/Tweens.h"

namespace game {
namespace {

struct Cue {
    std::string_view sound;
    platform::Rumble rumble;
    int dust;  // particles of a world item's puff; none: the item moves instead
};

// A refusal is the longest and heaviest, so it is felt apart from the rest.
Cue cueOf(PlayerAction action) {
    switch (action) {
        case PlayerAction::Accepted: return {"placed", {0.4f, 0.7f, 0.18f}, 24};
        case PlayerAction::Refused: return {"refused", {0.9f, 0.2f, 0.4f}, 0};
        case PlayerAction::Picked: return {"pickUp", {0.15f, 0.45f, 0.08f}, 0};
        case PlayerAction::Released: return {"putDown", {0.3f, 0.1f, 0.12f}, 8};
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can still
    // warn about an action left without a cue.
    return {};
}

constexpr float DustSeconds = 0.6f;
constexpr float DustSpeed = 1.8f;
constexpr float DustSpread = 75;
constexpr float DustGravity = 3;
constexpr float ShakeDegrees = 12;
constexpr float ShakeSeconds = 0.45f;
constexpr float SwellAmount = 0.15f;
constexpr float SwellSeconds = 0.25f;
constexpr float FlashSeconds = 0.45f;
constexpr platform::Color RefusedTint{1, 0.25f, 0.2f, 1};

struct LastNews {
    std::int64_t frame = -1;
    platform::Handle<platform::SceneObject> item;
};
LastNews lastNews;

// True means the cue is dropped, which can happen to a release alone. Acceptances and refusals
// overwrite the record; a pick leaves it as it is. Order matters: accepted then released in frame
// 120 gives one cue, while released then accepted gives two.
bool alreadyInTheNews(PlayerAction action, platform::SceneObject& item, std::int64_t frame) {
    if (action == PlayerAction::Released) return lastNews.frame == frame && lastNews.item.get() == &item;
    if (action != PlayerAction::Picked) lastNews = {frame, platform::Handle<platform::SceneObject>(item)};
    return false;
}

// Thrown upward from where the item is, then gone.
void puffDust(platform::Engine& engine, const platform::SceneObject& item, int particles) {
    platform::SceneObject& puff = engine.createObject("Dust");
    puff.transform().setPosition(item.transform().position());
    // Turns the object's local +Z axis to world up, the direction the dust is thrown in.
    puff.transform().setRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    auto& dust = puff.addComponent<platform::ParticleSystem>();
    // Stopped before it is set up, so the burst below is what the puff emits; destroyWhenDone then
    // removes the object without anyone keeping track of it.
    dust.stop();
    dust.lifetime = DustSeconds;
    dust.startSpeed = DustSpeed;
    dust.spread = DustSpread;
    dust.gravity = DustGravity;
    dust.destroyWhenDone = true;
    dust.burst(particles);
}

void flash(platform::Tweens& tweens, platform::Image& image) {
    // A second flash started midway would capture the reddened colour as the image's own and leave
    // it tinted for good.
    if (tweens.isTweening(image)) return;
    tweens.custom(image, FlashSeconds, [&image, own = image.color](float t) {
        // Ends on the exact stored colour. Before that it fades from the tint: an own green of 1
        // is 0.625 at t = 0.5. Alpha stays the image's own throughout.
        image.color = t >= 1 ? own
                             : platform::Color{glm::mix(RefusedTint.r, own.r, t), glm::mix(RefusedTint.g, own.g, t),
                                               glm::mix(RefusedTint.b, own.b, t), own.a};
    });
}

// The cue's dust count plays no part on screen: a refusal without an Image, like the other
// actions, swells.
void onScreenVisual(PlayerAction action, platform::Tweens& tweens, platform::SceneObject& item) {
    platform::Image* image = item.getComponent<platform::Image>();
    if (action == PlayerAction::Refused && image) flash(tweens, *image);
    else tweens.pulse(item.transform(), SwellAmount, SwellSeconds);
}

void worldVisual(PlayerAction action, const Cue& cue, platform::Engine& engine, platform::SceneObject& item) {
    platform::Tweens& tweens = engine.system<platform::Tweens>();
    if (cue.dust > 0) puffDust(engine, item, cue.dust);
    else if (action == PlayerAction::Refused) tweens.shake(item.transform(), {0, 1, 0}, ShakeDegrees, ShakeSeconds);
    else tweens.pulse(item.transform(), SwellAmount, SwellSeconds);
}

}  // namespace

void ActionFeedback::cue(PlayerAction action, const platform::Behaviour& by, platform::SceneObject& item,
                         const std::shared_ptr<platform::AudioClip>& sound) {
    // Comes before any output, so a dropped release makes no sound, visual or rumble.
    if (alreadyInTheNews(action, item, by.clock().frameCount())) return;
    const Cue cue = cueOf(action);
    playOnce(by.sceneObject(), sound ? sound : gameSound(by, cue.sound));
    if (item.getComponent<platform::RectTransform>())
        onScreenVisual(action, by.system<platform::Tweens>(), item);
    else
        worldVisual(action, cue, by.engine(), item);
    by.system<platform::Input>().rumble(cue.rumble);
    // A refusal is a mistake on the level's score; outside a level (a job probe, the machines
    // yard) nothing keeps score.
    if (LevelScore* score = LevelScore::instance.get(); score && action == PlayerAction::Refused)
        score->noteMistake();
}

void ActionFeedback::forget() { lastNews = {}; }

}  // namespace game
