#include "platform/frontend/render/Renderer.h"

#include <utility>

#include "platform/core/engine/Engine.h"
#include "platform/services/draw2d/DrawList.h"
#include "platform/services/draw2d/ScreenLayers.h"
#include "platform/services/image/Texture.h"
#include "platform/frontend/render/FrameDigest.h"
#include "platform/frontend/render/RenderError.h"
#include "platform/frontend/render/ScreenPainter.h"
#include "platform/frontend/render/Screenshot.h"
#include "platform/frontend/render/TextCache.h"
#include "platform/frontend/render/TextureCache.h"
#include "platform/frontend/render/WorldRenderer.h"
#include "platform/frontend/render/RenderTarget.h"
#include "platform/frontend/visual/RenderWorld.h"

namespace platform {

struct Renderer::Parts {
    Parts(Engine& engine)
        : text(engine.log()), painter(textures, text), world(engine.system<RenderWorld>(), textures, text) {}

    TextureCache textures;
    TextCache text;
    ScreenPainter painter;
    WorldRenderer world;
    // What goes over the world this frame, and what went over it in the frame on the screen:
    // held, so that the frame digest may tell pictures apart by their addresses.
    DrawList screen;
    DrawList shown;
};

Renderer::Renderer(Engine& engine, RenderTarget& target)
    : engine_(engine), target_(target), parts_(std::make_unique<Parts>(engine)) {}

Renderer::~Renderer() = default;

TextCache& Renderer::text() { return parts_->text; }

const RenderStatistics& Renderer::statistics() const { return parts_->world.statistics(); }

void Renderer::setShadowsEnabled(bool enabled) { parts_->world.setShadowsEnabled(enabled); }

bool Renderer::shadowsEnabled() const { return parts_->world.shadowsEnabled(); }

void Renderer::render() {
    const glm::ivec2 screen = target_.drawableSize();
    parts_->world.draw(screen);
    if (const ScreenLayers* layers = engine_.findSystem<ScreenLayers>()) layers->fill(parts_->screen, screen);
    else parts_->screen.clear();
    parts_->painter.draw(parts_->screen, screen);
    if (!FrameDigest::recording()) std::swap(parts_->screen, parts_->shown);
}

void Renderer::saveScreenshot(const std::string& path) { savePng(readFrame(target_.drawableSize()), path); }

void Renderer::requestScreenshot(std::string path) { screenshots_.push_back(std::move(path)); }

// The frame is digested first and drawn only when the digest differs from the picture on the
// screen, so a still screen costs the software rasteriser nothing. Still, one frame in
// MaxSecondsUnshown is drawn anyway, in case something reached GL around the digest.
bool Renderer::showsTheSame() {
    FrameDigest digest;
    {
        FrameDigest::Recording recording(digest);
        digest.add(target_.drawableSize());
        render();
    }
    const double now = engine_.clock().realtimeSinceStartup();
    const bool same = shown_ && !redraw_ && digest.value() == shownDigest_ && now - shownAt_ < MaxSecondsUnshown;
    if (!same) {
        shown_ = true;
        redraw_ = false;
        shownDigest_ = digest.value();
        shownAt_ = now;
    }
    return same;
}

void Renderer::endFrame() {
    if (!target_.visible() && screenshots_.empty()) return;
    if (showsTheSame() && screenshots_.empty()) return;
    render();
    for (const auto& path : std::exchange(screenshots_, {})) {
        try {
            saveScreenshot(path);
            engine_.log().info("Screenshot saved: " + path);
        } catch (const RenderError& error) {
            engine_.log().error(error.what());
        }
    }
    target_.swap();
    parts_->text.endFrame();
    parts_->textures.collect();
}

}  // namespace platform
