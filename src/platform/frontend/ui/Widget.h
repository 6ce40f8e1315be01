#pragma once

#include "platform/core/engine/Behaviour.h"

namespace platform {

// Base of the engine's UI widgets. Pointer events bubble from the element hit up to the first
// object with a behaviour that is not a widget (or, for presses and clicks, with a Button),
// so a label or an icon inside a button or a draggable passes its events on.
class Widget : public Behaviour {};

}  // namespace platform
