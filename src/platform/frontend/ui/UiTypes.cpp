/*
 * Registers the UI component types with the engine's type registry. Each type is tied to the
 * string that scene data uses for it.
 */
#include "platform/frontend/ui/UiTypes.h"

#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/ButtonShortcut.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RawImage.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/ScreenCover.h"
#include "platform/frontend/ui/Slider.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/ui/UiFade.h"

namespace platform {

void registerUiTypes(TypeRegistry& registry) {
    // The string is the name scenes refer to, so changing one breaks scenes that already use it. A
    // new widget needs its own line here before scene data can name it.
    registry.add<Canvas>("Canvas");
    registry.add<RectTransform>("RectTransform");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<Image>("Image");
    registry.add<RawImage>("RawImage");
    registry.add<Text>("Text");
    registry.add<Button>("Button");
    registry.add<ButtonShortcut>("ButtonShortcut");
    registry.add<Slider>("Slider");
    registry.add<UiFade>("UiFade");
    registry.add<ScreenCover>("ScreenCover");
}

}  // namespace platform
