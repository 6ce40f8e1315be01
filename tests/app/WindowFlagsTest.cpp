/*
 * Feeds window-related flags straight to parseCommandLine and checks both ways out: filled-in
 * options, or an empty result with a usage exit code and a message. The declared settings are
 * empty throughout, so only the built-in flags are in play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"

namespace app {
namespace {

using testing::HasSubstr;

TEST(WindowFlags, SizeFullscreenCapAndScreenshotReachTheOptions) {
    std::ostringstream out, err;
    // 0 is the lowest frame cap accepted; -1 is refused in the test below.
    auto parsed = parseCommandLine({"--width", "800", "--height", "600", "--fullscreen", "--max-fps", "0",
                                    "--screenshot", "end.png"},
                                   platform::Settings(), out, err);
    ASSERT_TRUE(parsed.options) << err.str();
    EXPECT_EQ(parsed.options->width, 800);
    EXPECT_EQ(parsed.options->height, 600);
    EXPECT_TRUE(parsed.options->fullscreen);
    EXPECT_EQ(parsed.options->maxFps, 0);
    EXPECT_EQ(parsed.options->screenshot, "end.png");

    // With no arguments the parse still succeeds and yields the defaults.
    auto defaults = parseCommandLine({}, platform::Settings(), out, err);
    EXPECT_EQ(defaults.options->width, 1280);
    EXPECT_EQ(defaults.options->height, 720);
    EXPECT_FALSE(defaults.options->fullscreen);
    EXPECT_EQ(defaults.options->maxFps, 60);
}

TEST(WindowFlags, BadValuesAreUsageErrors) {
    // Each message is matched as a substring, so "--width" alone is enough for the value that is
    // not a number.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--width", "0"}, "--width: must be 64 to 16384 pixels, got 0"},
        {{"--height", "100000"}, "--height: must be 64 to 16384 pixels, got 100000"},
        {{"--width", "wide"}, "--width"},
        {{"--max-fps", "-1"}, "--max-fps: must be 0 or more, got -1"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot: needs a window"},
    };
    for (const auto& bad : cases) {
        // Fresh streams for each case, so a message left by an earlier one cannot satisfy this
        // check.
        std::ostringstream out, err;
        auto parsed = parseCommandLine(bad.args, platform::Settings(), out, err);
        EXPECT_FALSE(parsed.options) << bad.message;
        EXPECT_EQ(parsed.exitCode, UsageExitCode) << bad.message;
        EXPECT_THAT(err.str(), HasSubstr(bad.message));
    }
}

}  // namespace
}  // namespace app
