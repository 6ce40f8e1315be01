/*
 * Shows one line of text with a sound and a backdrop, and counts its time down in onFrame until
 * both are cleared. Other code reaches it through post, which looks the notice up in the scene.
 */
#include "game/machines/Notice.h"

#include "game/flow/Sounds.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Text.h"

namespace game {

void Notice::describe(platform::TypeBuilder<Notice>& type) {
    type.field("seconds", &Notice::seconds).field("plate", &Notice::plate);
}

void Notice::show(const std::string& text, const std::shared_ptr<platform::AudioClip>& sound) {
    // The frame is marked before anything is shown, so a second call in it changes neither text,
    // sound nor time.
    if (shownInFrame_ == clock().frameCount()) return;
    shownInFrame_ = clock().frameCount();
    platform::requireComponent<platform::Text>(sceneObject(), "Text").text = text;
    showPlate(true);
    // A line from a later frame replaces the current one and gets the full time again.
    left_ = seconds;
    playOnce(sceneObject(), sound);
}

void Notice::onFrame() {
    if (left_ <= 0) return;
    left_ -= clock().deltaTime();
    if (left_ > 0) return;
    platform::requireComponent<platform::Text>(sceneObject(), "Text").text.clear();
    showPlate(false);
}

void Notice::onCreate() { showPlate(false); }

// The line stands over the moving world, a sign's letters included: it needs its own backdrop.
void Notice::showPlate(bool shown) {
    if (plate) plate->setActive(shown);
}

void Notice::post(const platform::Engine& engine, const std::string& text,
                  const std::shared_ptr<platform::AudioClip>& sound) {
    // Without a notice the line and its sound are dropped.
    if (Notice* notice = engine.findComponent<Notice>()) notice->show(text, sound);
}

}  // namespace game
