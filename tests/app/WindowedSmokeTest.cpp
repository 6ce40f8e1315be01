// Runs the real executable with a window (SDL's offscreen driver: no display needed) on the
// real scene data and checks its screenshots where things are known to be.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine/Log.h"
#include "platform/services/image/Texture.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing_support::GameRun;
using testing_support::readText;
using testing_support::runGame;
using testing_support::TempDir;

// The game's status when no window with an OpenGL context can be made.
constexpr int NoWindowStatus = 3;

struct Rgb {
    int r, g, b;
};

GameRun runWindowed(const TempDir& dir, std::vector<std::string> args) {
    // No feed server: the shots are of the game without the ad settings and promotions it serves.
    args.insert(args.end(), {"--prefs", dir.file("prefs.sqlite"), "--set", "feeds.embeddedServer=false"});
    // Mesa's drivers are unloaded with allocations still held, which the leak checker of a
    // sanitizer build cannot tell from ours; the in-process render tests check our side.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    return runGame(dir, args,
                   {{"SDL_VIDEODRIVER", "offscreen"},
                    {"SDL_AUDIODRIVER", "dummy"},
                    {"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0"}});
}

class WindowedSmoke : public testing::Test {
protected:
    // Runs the game and reads the PNG it saved; skips when there is no GL at all.
    platform::Texture shot(std::vector<std::string> args, const std::string& file = "shot.png") {
        if (std::find(args.begin(), args.end(), "--screenshot") == args.end())
            args.insert(args.end(), {"--screenshot", dir.file(file)});
        run = runWindowed(dir, args);
        if (run.status == NoWindowStatus) {
            skipped = true;
            return platform::Texture(1, 1, {0, 0, 0, 0});
        }
        EXPECT_EQ(run.status, 0) << run.err << run.out;
        const std::string bytes = readText(dir.file(file));
        return platform::Texture::fromImageBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 4096);
    }

    TempDir dir;
    GameRun run;
    bool skipped = false;
};

#define SKIP_WITHOUT_GL() \
    if (skipped) GTEST_SKIP() << "no OpenGL context can be made here: " << run.err

Rgb at(const platform::Texture& picture, int x, int y) {
    const auto* p = &picture.pixels()[static_cast<size_t>((y * picture.width() + x) * 4)];
    return {p[0], p[1], p[2]};
}

bool near(Rgb a, Rgb b, int slack = 6) {
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
}

int bright(const platform::Texture& picture, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (const Rgb c = at(picture, x, y); c.r > 200 && c.g > 200 && c.b > 200) ++count;
    return count;
}

// Colours of the scene data, as 8-bit values.
const Rgb SplashBackdrop{23, 28, 41};
const Rgb Yellow{250, 194, 23};
const Rgb PlayGreen{46, 158, 64};

TEST_F(WindowedSmoke, SplashShowsItsTitleAndAStripeThatFillsOverItsThreeSeconds) {
    const auto picture = shot({"--scene", "Splash", "--seconds", "1.5"});
    SKIP_WITHOUT_GL();
    ASSERT_EQ(picture.width(), 1280);
    ASSERT_EQ(picture.height(), 720);
    EXPECT_TRUE(near(at(picture, 5, 5), SplashBackdrop));
    EXPECT_GT(bright(picture, 340, 280, 940, 360), 2000) << "white title text";
    // The banner keeps the bottom 50 rows by then, so the screen sits 25 rows higher.
    EXPECT_TRUE(near(at(picture, 400, 392), Yellow)) << "filled a little after 1.5 s";
    EXPECT_TRUE(near(at(picture, 900, 392), SplashBackdrop)) << "but not full";
}

TEST_F(WindowedSmoke, MainMenuShowsTheGreenPlayButtonOverTheGround) {
    const auto picture = shot({"--scene", "MainMenu", "--frames", "5"});
    SKIP_WITHOUT_GL();
    EXPECT_TRUE(near(at(picture, 490, 380), PlayGreen));
    EXPECT_TRUE(near(at(picture, 790, 460), PlayGreen));
    EXPECT_GT(bright(picture, 560, 390, 720, 450), 300) << "the PLAY label";
    const Rgb sky = at(picture, 20, 20);
    EXPECT_GT(sky.b, sky.r + 40) << "blue sky above";
    const Rgb grass = at(picture, 20, 700);
    EXPECT_GT(grass.g, grass.b + 20) << "green ground below";
}

// The UI scales from 1280 x 720 and keeps its anchors.
TEST_F(WindowedSmoke, TheUiScalesWithTheWindow) {
    const auto picture = shot({"--scene", "MainMenu", "--frames", "3", "--width", "640", "--height", "360"});
    SKIP_WITHOUT_GL();
    ASSERT_EQ(picture.width(), 640);
    EXPECT_TRUE(near(at(picture, 245, 190), PlayGreen));
    EXPECT_FALSE(near(at(picture, 170, 280), PlayGreen)) << "not at its unscaled size";
}

// The settings panel's choices, kept in the saved progress, are the ones the next start takes.
TEST_F(WindowedSmoke, TheSavedLookChoicesApplyAtTheNextStart) {
    const auto startLine = [&] {
        run = runWindowed(dir, {"--scene", "Machines", "--frames", "2"});
        if (run.status == NoWindowStatus) skipped = true;
        const auto line = run.out.substr(run.out.find("Window: "));
        return line.substr(0, line.find('\n'));
    };
    const std::string first = startLine();
    SKIP_WITHOUT_GL();
    EXPECT_THAT(first, HasSubstr(", shadows"));
    {
        platform::Log log;
        auto prefs = platform::PreferenceStore::open(dir.file("prefs.sqlite"), log);
        prefs->setInt("shadows", 0);
        prefs->setInt("multisampling", 0);
    }
    const std::string next = startLine();
    EXPECT_THAT(next, HasSubstr(", no shadows"));
    EXPECT_THAT(next, testing::Not(HasSubstr("multisampling")));
}

TEST_F(WindowedSmoke, MachinesSceneCapturedByScriptAndAtTheEnd) {
    dir.write("shots.script", "0.2 screenshot " + dir.file("early.png") + "\n");
    const auto picture = shot({"--scene", "Machines", "--seconds", "0.5", "--script", dir.file("shots.script")});
    SKIP_WITHOUT_GL();
    EXPECT_THAT(run.out, HasSubstr("Screenshot saved: " + dir.file("early.png")));
    const std::string early = readText(dir.file("early.png"));
    EXPECT_EQ(early.substr(1, 3), "PNG");
    std::set<int> colours;
    int yellow = 0;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4) {
            const Rgb c = at(picture, x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
            if (c.r > 150 && c.g > 100 && c.b < 60) ++yellow;
        }
    EXPECT_GT(colours.size(), 200u) << "a lit, shaded 3D frame";
    EXPECT_GT(yellow, 100) << "the yellow crane";
    const Rgb sky = at(picture, 640, 5);
    EXPECT_GT(sky.b, sky.r + 40);
}

TEST(WindowedRun, ScreenshotVerbNeedsAWindow) {
    TempDir dir;
    dir.write("shots.script", "0 screenshot " + dir.file("a.png") + "\n");
    const GameRun run = runWindowed(dir, {"--headless", "--scene", "Machines", "--frames", "2", "--script",
                                          dir.file("shots.script")});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr("shots.script:1: screenshot: this run has no window (--headless)"));
}

}  // namespace
