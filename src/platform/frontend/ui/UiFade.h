#pragma once

#include "platform/frontend/ui/Widget.h"

namespace platform {

template <class T>
class TypeBuilder;

// The UI's fade animation: each time it is enabled, the CanvasGroup on its object goes from
// `from` to `to` alpha over `duration` seconds of game time. Fade-to-black and fade-from-black
// overlays are black images with one of these.
class UiFade : public Widget {
public:
    float from = 0;
    float to = 1;
    float duration = 1;

    static void describe(TypeBuilder<UiFade>& type);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform
