/*
 * Renders text into pictures with SDL_ttf and keeps them, so a label that stays the same is drawn
 * once. A request is looked up by its text and looks; a miss opens the font at that size if
 * needed, renders, and converts the result to RGBA bytes. Pictures that go unrequested for long
 * enough are dropped at the end of a frame, while opened fonts stay until destruction. Without a
 * usable font, requests return null and the program runs on with empty labels.
 */
#include "platform/frontend/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/core/engine/Log.h"
#include "platform/services/image/Texture.h"
#include "platform/services/draw2d/TextAlignment.h"

namespace platform {
namespace {

constexpr const char* FontName = "DejaVuSans.ttf";
// Sizes beyond these are scene-data mistakes; clamping keeps SDL_ttf from failing on them.
constexpr int SmallestSize = 1;
constexpr int LargestSize = 512;

// Adding 0.5 before the cut rounds to nearest: 0.5 becomes 128, and 1 becomes 255.5, cut to 255.
std::uint8_t channel(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

// Alpha is left out so that a fading label keeps one picture. (1, 0.5, 0) packs to 0xFF8000.
std::uint32_t packedRgb(Color color) {
    return static_cast<std::uint32_t>(channel(color.r)) << 16 | static_cast<std::uint32_t>(channel(color.g)) << 8 |
           channel(color.b);
}

// Places the lines within the picture only; ScreenPainter places the picture within its rectangle.
// The left column falls to the default.
int wrappedAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// GLES has no BGRA upload: every surface becomes R, G, B, A bytes in memory first.
std::shared_ptr<const Texture> pictureOf(SDL_Surface* rendered) {
    // Takes over the given surface and frees it whether or not the conversion works. ABGR8888
    // names the packed order, which on a little-endian machine lies in memory as R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    const auto rowBytes = static_cast<size_t>(rgba->w) * Texture::BytesPerPixel;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // SDL may pad its rows, so the source advances by pitch and the packed copy by rowBytes.
    for (int row = 0; row < rgba->h; ++row)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                    rowBytes, pixels.begin() + static_cast<ptrdiff_t>(rowBytes) * row);
    SDL_UnlockSurface(rgba);
    auto picture = std::make_shared<const Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace

// The order matters, as the first existing file wins: the user's own fonts come before the
// system's.
std::vector<std::string> TextCache::defaultFontFiles() {
    std::vector<std::string> files;
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        files.push_back(std::string(dataHome) + "/fonts/" + FontName);
    if (const char* home = std::getenv("HOME"); home && *home)
        files.push_back(std::string(home) + "/.local/share/fonts/" + FontName);
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                               "/usr/local/share/fonts/"})
        files.push_back(std::string(folder) + FontName);
    return files;
}

TextCache::TextCache(Log& log, std::vector<std::string> fontFiles) : log_(log) {
    if (TTF_Init() != 0) {
        // Returning here leaves fontFile_ unset, which makes label() answer null before it reaches
        // SDL_ttf.
        log_.error(std::string("text: SDL_ttf does not start: ") + TTF_GetError() + "; labels stay empty");
        return;
    }
    for (const auto& file : fontFiles)
        if (std::filesystem::is_regular_file(file)) {
            fontFile_ = file;
            return;
        }
    std::string looked;
    for (const auto& file : fontFiles) looked += (looked.empty() ? "" : ", ") + file;
    log_.error(std::string("text: the font ") + FontName + " is not installed (looked for " + looked +
               "; Debian package fonts-dejavu-core); labels stay empty");
}

TextCache::~TextCache() {
    labels_.clear();
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit. Sizes
    // that failed to open are stored as null and skipped.
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(fontFile_->c_str(), pixelSize);
    if (!opened) log_.error("text: cannot open the font " + *fontFile_ + ": " + TTF_GetError());
    // A failure is stored as well, so each size is tried and reported once instead of every frame.
    fonts_[pixelSize] = opened;
    return opened;
}

std::shared_ptr<const Texture> TextCache::label(const std::string& text, int pixelSize, Color color, int wrapWidth,
                                                TextAlignment alignment) {
    if (text.empty() || !fontFile_) return nullptr;
    // Clamped before the key is made, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, SmallestSize, LargestSize);
    wrapWidth = std::max(wrapWidth, 0);
    Key key{text, pixelSize, packedRgb(color), wrapWidth, static_cast<int>(alignment)};
    auto found = labels_.find(key);
    if (found == labels_.end())
        found = labels_.emplace(std::move(key), Entry{draw(text, pixelSize, color, wrapWidth, alignment), 0}).first;
    found->second.lastUsed = frame_;
    return found->second.picture;
}

std::shared_ptr<const Texture> TextCache::draw(const std::string& text, int pixelSize, Color color, int wrapWidth,
                                               TextAlignment alignment) {
    TTF_Font* sized = font(pixelSize);
    if (!sized) return nullptr;
    ++drawn_;
    // The alignment is a setting of the font, which labels of the same size share, so it is set
    // before each drawing.
    TTF_SetFontWrappedAlign(sized, wrappedAlign(alignment));
    const SDL_Color ink{channel(color.r), channel(color.g), channel(color.b), 255};
    // A width of 0 breaks lines only at the text's own line breaks.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(sized, text.c_str(), ink, static_cast<Uint32>(wrapWidth));
    if (!rendered) {
        log_.error("text: cannot draw \"" + text + "\": " + TTF_GetError());
        return nullptr;
    }
    return pictureOf(rendered);
}

void TextCache::endFrame() {
    // Renderer calls this only for frames it really draws, so a still screen does not age the
    // labels. One last used in frame 10 goes once the count reaches 11 + keepFrames; anyone still
    // holding its picture keeps it alive.
    ++frame_;
    std::erase_if(labels_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > keepFrames; });
}

}  // namespace platform
