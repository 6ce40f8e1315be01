#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/engine/Color.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class Log;
class Texture;

enum class TextAlignment;

// Text labels drawn into pictures with SDL2_ttf and the DejaVu Sans font, kept by text, size,
// colour, wrap width and alignment so a label is drawn once, not every frame. Labels unused
// for `keepFrames` frames are dropped, so typewriter effects do not pile up.
class TextCache {
public:
    static constexpr int keepFrames = 120;

    // Where the font is looked for, in order.
    static std::vector<std::string> defaultFontFiles();

    // Without the font every label is empty and one error line says where it was looked for.
    TextCache(Log& log, std::vector<std::string> fontFiles = defaultFontFiles());
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The label as RGBA8 at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line
    // breaks); null for empty text or without a font. Alpha comes from the glyphs only: the
    // drawer applies the colour's alpha, which fades change every frame.
    std::shared_ptr<const Texture> label(const std::string& text, int pixelSize, Color color, int wrapWidth,
                                         TextAlignment alignment);
    // Counts a frame and drops labels unused for keepFrames frames.
    void endFrame();
    // How many labels were drawn, for tests that check the caching.
    long long drawn() const { return drawn_; }

private:
    using Key = std::tuple<std::string, int, std::uint32_t, int, int>;
    struct Entry {
        std::shared_ptr<const Texture> picture;
        long long lastUsed = 0;
    };

    TTF_Font* font(int pixelSize);
    std::shared_ptr<const Texture> draw(const std::string& text, int pixelSize, Color color, int wrapWidth,
                                        TextAlignment alignment);

    Log& log_;
    std::optional<std::string> fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> labels_;
    long long frame_ = 0;
    long long drawn_ = 0;
};

}  // namespace platform
