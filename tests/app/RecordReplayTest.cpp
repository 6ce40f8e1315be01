// A windowed run (SDL's offscreen driver) is recorded and its recording played headless: the
// machines end in the same poses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing_support::readText;
using testing_support::runGame;
using testing_support::TempDir;

constexpr int NoWindowStatus = 3;

// What the player does: hand the controls on to the excavator, hold keys to work it, hold an
// on-screen control with the mouse.
constexpr const char* PlayerInput = R"(0.2 key Tab
0.4 key Tab
1.0 keydown UpArrow
1.6 keyup UpArrow
2.0 pointer down 1080 520
2.6 pointer up 1080 520
3.0 call Excavator PoseReport LogPoses
3.1 quit
)";

// Where the excavator's joints stand before anyone touches it.
constexpr const char* BoomAtRest = "pose Boom: -0.00 0.00 30.00";

std::vector<std::string> poses(const std::string& log) {
    std::vector<std::string> found;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (const auto at = line.find("] pose "); at != std::string::npos) found.push_back(line.substr(at + 2));
    return found;
}

TEST(RecordReplay, AHeadlessRunOfARecordingEndsInTheSamePoses) {
    TempDir dir;
    dir.write("player.script", PlayerInput);
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const auto recorded = runGame(dir,
                                  {"--scene", "Machines", "--script", dir.file("player.script"), "--record",
                                   dir.file("recorded.script"), "--log", dir.file("windowed.log"), "--prefs",
                                   dir.file("a.sqlite")},
                                  {{"SDL_VIDEODRIVER", "offscreen"},
                                   {"SDL_AUDIODRIVER", "dummy"},
                                   {"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0"}});
    if (recorded.status == NoWindowStatus) GTEST_SKIP() << "no OpenGL here";
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const std::string recording = readText(dir.file("recorded.script"));
    EXPECT_THAT(recording, HasSubstr("keydown Tab"));
    EXPECT_THAT(recording, HasSubstr("keydown UpArrow"));
    EXPECT_THAT(recording, HasSubstr("pointer down 1080 520"));

    // Calls are no input, so the recording leaves them out: the replay asks for the poses itself.
    std::ofstream(dir.file("recorded.script"), std::ios::app)
        << "3.0 call Excavator PoseReport LogPoses\n";
    const auto replayed = runGame(dir, {"--headless", "--scene", "Machines", "--script", dir.file("recorded.script"),
                                        "--log", dir.file("headless.log"), "--prefs", dir.file("b.sqlite")});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    const auto windowedPoses = poses(readText(dir.file("windowed.log")));
    ASSERT_FALSE(windowedPoses.empty());
    EXPECT_THAT(windowedPoses, testing::Not(testing::Contains(testing::HasSubstr(BoomAtRest)))) << "the player moved it";
    EXPECT_EQ(poses(readText(dir.file("headless.log"))), windowedPoses);
}

}  // namespace
