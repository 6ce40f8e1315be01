#include "platform/frontend/ui/ScreenCover.h"

#include "platform/core/engine/Engine.h"
#include "platform/frontend/ui/Ui.h"

namespace platform {

// Found rather than required, as a canvas is: an engine without a UI draws nothing to cover.
void ScreenCover::onEnable() {
    if (Ui* ui = engine().findSystem<Ui>()) ui->addCover(*this);
}

void ScreenCover::onDisable() {
    if (Ui* ui = engine().findSystem<Ui>()) ui->removeCover(*this);
}

}  // namespace platform
