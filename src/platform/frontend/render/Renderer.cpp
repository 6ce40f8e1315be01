#include "platform/frontend/render/Renderer.h"

#include "platform/services/simulated_sdks/Ads.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/image/Texture.h"
#include "platform/frontend/render/AdOverlayRenderer.h"
#include "platform/frontend/render/FrameDigest.h"
#include "platform/frontend/render/RenderError.h"
#include "platform/frontend/render/ScreenPainter.h"
#include "platform/frontend/render/Screenshot.h"
#include "platform/frontend/render/TextCache.h"
#include "platform/frontend/render/TextureCache.h"
#include "platform/frontend/render/UiRenderer.h"
#include "platform/frontend/render/WorldRenderer.h"
#include "platform/frontend/render/RenderTarget.h"
#include "platform/frontend/visual/RenderWorld.h"

namespace platform {

struct Renderer::Parts {
    Parts(Engine& engine)
        : text(engine.log()), painter(textures, text), world(engine.system<RenderWorld>(), textures, text), ui(engine, painter), ads(painter) {}

    TextureCache textures;
    TextCache text;
    ScreenPainter painter;
    WorldRenderer world;
    UiRenderer ui;
    AdOverlayRenderer ads;
};

Renderer::Renderer(Engine& engine, RenderTarget& target)
    : engine_(engine), target_(target), parts_(std::make_unique<Parts>(engine)) {}

Renderer::~Renderer() = default;

TextCache& Renderer::text() { return parts_->text; }

void Renderer::setShadowsEnabled(bool enabled) { parts_->world.setShadowsEnabled(enabled); }

bool Renderer::shadowsEnabled() const { return parts_->world.shadowsEnabled(); }

void Renderer::render() {
    const glm::ivec2 screen = target_.drawableSize();
    parts_->world.draw(screen);
    parts_->painter.begin(screen);
    parts_->ui.draw();
    if (Ads* ads = engine_.findSystem<Ads>(); ads && ads->screen()) parts_->ads.draw(*ads->screen(), screen);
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
