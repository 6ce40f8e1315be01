#include "game/flow/Credits.h"

#include "game/flow/GameManager.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/services/animation/Animation.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/services/tween/Tweens.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/UiTweens.h"

namespace game {

// Game time from the first frame:
//    0.5 s  first blink (hidden again at 5.5 s)
//    3 s    credits block shown, text starts scrolling
//   13 s    text at its end, second blink
//   15 s    final screen
//   18 s    second blink hidden
namespace {

// UI positions here are y down, so the text rises to 972 reference units above its anchor.
constexpr float ScrollEndY = -972;

}  // namespace

void Credits::describe(platform::TypeBuilder<Credits>& type) {
    type.field("developer", &Credits::developer)
        .field("graphicArtist", &Credits::graphicArtist)
        .field("QAEngineer", &Credits::QAEngineer)
        .field("CTO", &Credits::CTO)
        .field("develperName", &Credits::develperName)
        .field("CGArtistName", &Credits::CGArtistName)
        .field("QAEngineerName", &Credits::QAEngineerName)
        .field("CTOName", &Credits::CTOName)
        .method("AnimateTextPart", &Credits::AnimateTextPart)
        .method("BlinkingScreen", &Credits::BlinkingScreen)
        .method("ShowFinalScreen", &Credits::ShowFinalScreen);
}

void Credits::onFirstFrame() {
    hidePlayControls();
    develperName->text = developer;
    CGArtistName->text = graphicArtist;
    QAEngineerName->text = QAEngineer;
    CTOName->text = CTO;

    const platform::Transform& own = sceneObject().transform();
    credits = own.child(0).sceneObject();
    animateText = credits->transform().child(0).sceneObject();
    fadInFadOutScreen = own.child(1).sceneObject();
    finalScreen = own.child(2).sceneObject();

    invoke("BlinkingScreen", 0.5);
    invoke("AnimateTextPart", 3);
}

// The credits end the campaign: the in-play corner buttons would stand over them.
void Credits::hidePlayControls() {
    const GameManager* manager = GameManager::instance.get();
    if (manager && manager->pnGamePlay) manager->pnGamePlay->setActive(false);
}

void Credits::BlinkingScreen() {
    platform::SceneObject& blink = *fadInFadOutScreen;
    blink.setActive(true);
    platform::requireComponent<platform::Animation>(blink, "Animation").play("FadInOutScreen");
    system<platform::Tweens>().scale(blink.transform(), 2, 5).onComplete(
        [screen = fadInFadOutScreen] { screen->setActive(false); });
}

void Credits::AnimateTextPart() {
    credits->setActive(true);
    auto& text = platform::requireComponent<platform::RectTransform>(*animateText, "RectTransform");
    platform::tweenAnchoredPosition(text, {text.anchoredPosition.x, ScrollEndY}, 10)
        .ease(platform::Ease::Linear)
        .onComplete([self = platform::Handle<Credits>(this)] {
            if (!self) return;
            self->BlinkingScreen();
            self->invoke("ShowFinalScreen", 2);
        });
}

void Credits::ShowFinalScreen() {
    credits->setActive(false);
    animateText->setActive(false);
    finalScreen->setActive(true);
}

}  // namespace game
