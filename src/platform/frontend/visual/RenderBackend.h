#pragma once

#include "platform/core/engine/EngineSystem.h"

namespace platform {

// Draws each frame at the frame's end (EngineSystem::endFrame) from the RenderWorld's lists,
// never from the scene: the GL renderer on the desktop, another for the browser. Game code
// reaches the choices a player makes through this, never the back end itself.
class RenderBackend : public EngineSystem {
public:
    // Whether solid meshes cast the sun's shadows (on at first); shows at the next frame.
    virtual void setShadowsEnabled(bool enabled) = 0;
    virtual bool shadowsEnabled() const = 0;
};

}  // namespace platform
