#include "ads/promo/TavrenAutoType.h"

#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/TextUnits.h"

namespace ads {

void TavrenAutoType::typeText(platform::Text& label, std::string text) {
    message = std::move(text);
    label.text.clear();
    startRoutine(TypeText(label));
}

platform::Routine TavrenAutoType::TypeText(platform::Handle<platform::Text> label) {
    // The units are taken now: a later typeText replaces message but not this run's text.
    for (const char16_t unit : platform::utf16Units(message)) {
        // Appended to whatever the label holds now, so text others add meanwhile stays.
        platform::appendUtf16Unit(label->text, unit);
        co_await platform::nextFrame();
        co_await platform::waitSeconds(letterPause);
    }
}

void TavrenAutoType::describe(platform::TypeBuilder<TavrenAutoType>& type) {
    type.field("letterPause", &TavrenAutoType::letterPause);
}

}  // namespace ads
