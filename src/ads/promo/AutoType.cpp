/*
 * Takes the text from the label on its own object, empties the label and lets a routine type the
 * text back in.
 */
#include "ads/promo/AutoType.h"

#include "platform/services/audio/AudioSource.h"
#include "platform/core/engine/Errors.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/TextUnits.h"

namespace ads {

void AutoType::onFirstFrame() {
    txtStory = sceneObject().getComponent<platform::Text>();
    // Saved before the clear, as the routine types from this copy.
    message = txtStory->text;
    txtStory->text.clear();
    startRoutine(TypeText());
}

platform::Routine AutoType::TypeText() {
    // A character outside the 16-bit range, such as most emoji, is two units and so takes two
    // steps, two sounds and two pauses.
    for (const char16_t unit : platform::utf16Units(message)) {
        platform::appendUtf16Unit(txtStory->text, unit);
        if (sound) playSound();
        co_await platform::nextFrame();
        co_await platform::waitSeconds(letterPause);
    }
}

void AutoType::playSound() {
    auto* source = sceneObject().getComponent<platform::AudioSource>();
    // Reached only when a sound is set, so a silent label needs no AudioSource.
    if (!source)
        throw platform::MissingReference("\"" + sceneObject().path() + "\" types with a sound but has no AudioSource");
    source->playOneShot(sound);
}

void AutoType::describe(platform::TypeBuilder<AutoType>& type) {
    type.field("letterPause", &AutoType::letterPause).field("sound", &AutoType::sound);
}

}  // namespace ads
