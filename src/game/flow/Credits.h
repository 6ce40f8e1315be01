#pragma once

#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Text.h"

namespace game {

// The credits sequence, started when its object is first shown. Its object's first three
// children are, in order: the credits block (whose first child is the scrolling text), the
// blink effect (with an Animation holding the clip "FadInOutScreen") and the final screen.
class Credits : public platform::Behaviour {
public:
    std::string developer;
    std::string graphicArtist;
    std::string QAEngineer;
    std::string CTO;
    platform::Handle<platform::Text> develperName;
    platform::Handle<platform::Text> CGArtistName;
    platform::Handle<platform::Text> QAEngineerName;
    platform::Handle<platform::Text> CTOName;

    // Found among the children on the first frame, whatever the scene data says.
    platform::Handle<platform::SceneObject> credits;
    platform::Handle<platform::SceneObject> animateText;
    platform::Handle<platform::SceneObject> fadInFadOutScreen;
    platform::Handle<platform::SceneObject> finalScreen;

    void onFirstFrame() override;

    void AnimateTextPart();
    void BlinkingScreen();
    void ShowFinalScreen();

    static void describe(platform::TypeBuilder<Credits>& type);

private:
    void hidePlayControls();
};

}  // namespace game
