#pragma once

#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/draw2d/Rect.h"
#include "platform/frontend/ui/Widget.h"

namespace platform {

class Device;
class SceneObject;

// The root of a UI tree. It covers the screen's safe area (see screenRect); layout values below it are in units of
// the reference screen and scale with the screen (see scaleFactor). Higher sorting orders draw
// and catch the pointer above lower ones; a disabled canvas shows and catches nothing.
class Canvas : public Widget {
public:

    int sortingOrder = 0;

    // The nearest canvas on the object or above it, or nullptr.
    static Canvas* of(const SceneObject& object);
    // True when every canvas on the object or above it is enabled, and there is at least one.
    static bool showsObject(const SceneObject& object);
    // Where the screens lay out: the screen's safe area less the rows a banner keeps.
    static Rect screenRect(const Device& device);
    // Reference units to pixels, over screenRect (Device::layoutScale).
    static float scaleFactor(const Device& device);

    // Listed with the UI (Ui::activeCanvases) while active and enabled.
    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<Canvas>& type);
};

}  // namespace platform
