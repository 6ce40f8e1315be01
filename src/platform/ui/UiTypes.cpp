/*
 * Ties the UI component classes to the names that scene data uses for them, by adding each to the
 * type registry.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFade.h"

namespace platform {

void registerUiTypes(TypeRegistry& registry) {
    // The string is independent of the class name: a class can be renamed freely, but changing its
    // string breaks scenes that use it.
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
}

}  // namespace platform
