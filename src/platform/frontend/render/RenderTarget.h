#pragma once

#include <glm/glm.hpp>

namespace platform {

// Where the renderer's frames go, with its GL context current: the window on the desktop.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    // In pixels, which may be more than the window's size in screen units.
    virtual glm::ivec2 drawableSize() const = 0;
    // Shows the frame just drawn.
    virtual void swap() = 0;
    // False while nobody can see it (a minimised or hidden window): nothing is drawn then.
    virtual bool visible() const { return true; }
};

}  // namespace platform
