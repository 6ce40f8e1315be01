#pragma once

#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Widget.h"

namespace platform {

// Marks a panel that takes the whole screen for itself (a pause or end-of-level panel, a
// please-wait): while it is shown, whatever is drawn before it (lower canvases, earlier
// siblings, its own ancestors' graphics) is neither drawn nor hit, so nothing of the screen
// behind shows through its backdrop. The last cover in drawing order wins.
class ScreenCover : public Widget {
public:
    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<ScreenCover>&) {}
};

}  // namespace platform
