/*
 * Checks that the text cache draws a label once, hands the same one back while it stays in use,
 * and draws again when the request differs or the label has gone unused too long. Each fixture
 * test gets a fresh cache on a log whose lines are captured. Requests go through label(), frames
 * pass by calling endFrame(), and drawn() tells how many drawings that took.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/engine/Log.h"
#include "platform/services/image/Texture.h"
#include "platform/frontend/render/TextCache.h"
#include "platform/frontend/ui/Text.h"

namespace {

using platform::TextAlignment;
using platform::TextCache;
using testing::HasSubstr;

constexpr platform::Color White{1, 1, 1, 1};

struct CapturedLog {
    // The sink keeps this object's address, so an instance must stay where it was built.
    CapturedLog() {
        log.addSink([this](const std::string& line) { lines.push_back(line); });
    }
    platform::Log log;
    std::vector<std::string> lines;
};

class TextCacheTest : public testing::Test {
protected:
    void SetUp() override {
        cache = std::make_unique<TextCache>(captured.log);
        // A line logged while the cache is built fails the test here. front() is evaluated only on
        // failure, when there is a line to show.
        ASSERT_TRUE(captured.lines.empty()) << captured.lines.front();
    }
    CapturedLog captured;
    std::unique_ptr<TextCache> cache;
};

TEST_F(TextCacheTest, DrawsALabelOnceAndKeepsItWhileUsed) {
    const auto first = cache->label("PLAY", 40, White, 0, TextAlignment::MiddleCenter);
    ASSERT_TRUE(first);
    EXPECT_GT(first->width(), first->height());
    // Asking before each endFrame() keeps the label in use. Running for twice keepFrames would
    // expose a cache that drops labels by age instead of by last use.
    for (int frame = 0; frame < 2 * TextCache::keepFrames; ++frame) {
        EXPECT_EQ(cache->label("PLAY", 40, White, 0, TextAlignment::MiddleCenter), first);
        cache->endFrame();
    }
    EXPECT_EQ(cache->drawn(), 1);
}

TEST_F(TextCacheTest, TextSizeColourAndWrapEachMakeANewLabel) {
    const auto base = cache->label("Construction Site", 20, White, 0, TextAlignment::UpperLeft);
    EXPECT_NE(cache->label("Construction", 20, White, 0, TextAlignment::UpperLeft), base);
    EXPECT_NE(cache->label("Construction Site", 30, White, 0, TextAlignment::UpperLeft), base);
    EXPECT_NE(cache->label("Construction Site", 20, {1, 0, 0, 1}, 0, TextAlignment::UpperLeft), base);
    const auto wrapped = cache->label("Construction Site", 20, White, 80, TextAlignment::UpperLeft);
    EXPECT_GT(wrapped->height(), base->height());
    // Base, shorter text, size 30, red and wrap 80 make five.
    EXPECT_EQ(cache->drawn(), 5);
    // Alpha is the drawer's: a fading label is not drawn again.
    EXPECT_EQ(cache->label("Construction Site", 20, {1, 1, 1, 0.3f}, 0, TextAlignment::UpperLeft), base);
}

// Labels are R, G, B, A bytes with the colour asked for where the glyphs are.
TEST_F(TextCacheTest, LabelsAreRgbaInTheirColour) {
    const auto label = cache->label("H", 48, {1, 0, 0, 1}, 0, TextAlignment::UpperLeft);
    ASSERT_TRUE(label);
    bool inked = false;
    const auto& pixels = label->pixels();
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i + 3] == 255) {
            inked = true;
            EXPECT_EQ(pixels[i], 255);
            EXPECT_EQ(pixels[i + 2], 0);
        }
    // Without this a blank label would pass, as the loop would have checked no pixel.
    EXPECT_TRUE(inked);
}

TEST_F(TextCacheTest, DropsLabelsNotUsedForAWhile) {
    const auto first = cache->label("Level 1", 20, White, 0, TextAlignment::UpperLeft);
    // The <= gives keepFrames + 1 frames without a request, one past the limit.
    for (int frame = 0; frame <= TextCache::keepFrames; ++frame) cache->endFrame();
    cache->label("Level 1", 20, White, 0, TextAlignment::UpperLeft);
    EXPECT_EQ(cache->drawn(), 2);
}

TEST(TextCacheWithoutFont, SaysWhereItLookedAndDrawsNothing) {
    CapturedLog captured;
    TextCache cache(captured.log, {"/nonexistent/DejaVuSans.ttf"});
    EXPECT_FALSE(cache.label("PLAY", 40, White, 0, TextAlignment::MiddleCenter));
    // Stops the test before lines[0] is read from an empty list.
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_THAT(captured.lines[0], HasSubstr("/nonexistent/DejaVuSans.ttf"));
    EXPECT_THAT(captured.lines[0], HasSubstr("fonts-dejavu-core"));
}

}  // namespace
