#pragma once

#include "platform/core/engine/Color.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Widget.h"

namespace platform {

// A widget that draws something: an image, a raw image or a text label. Only graphics with
// raycastTarget set catch the pointer.
class Graphic : public Widget {
public:
    Color color;
    bool raycastTarget = true;

protected:
    // The fields every graphic shares, for the derived types' describe.
    template <class T>
    static void describeGraphic(TypeBuilder<T>& type) {
        type.field("color", static_cast<Color T::*>(&Graphic::color))
            .field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
    }
};

}  // namespace platform
