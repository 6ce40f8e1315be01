// The task probe scenes and their input scripts, run headless by the real executable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::TempDir;

// Plays a probe scene with its input script in the headless executable and returns the whole log
// as text. A bad exit status is recorded without stopping the test, so the log is still returned
// and the caller's own checks can show how far the run got.
std::string runProbe(const TempDir& dir, const std::string& scene, const std::string& script, const char* seconds) {
    const std::string log = dir.file("run.log");
    const auto run = testing_support::runGame(
        dir, {"--headless", "--scene", scene, "--script", CS_TEST_ASSETS_DIR "/scripts/" + script, "--seconds", seconds,
              "--log", log, "--prefs", dir.file("prefs.sqlite")});
    EXPECT_EQ(run.status, 0) << run.err;
    return testing_support::readText(log);
}

// Counts matches at the end of a line. Callers pass the "] " that closes the time stamp together
// with the message, so "] 6" counts the message "6" but not "16".
int linesEndingWith(const std::string& text, const std::string& end) {
    std::istringstream lines(text);
    int found = 0;
    for (std::string line; std::getline(lines, line);) found += line.ends_with(end);
    return found;
}

// The last "pose NAME: ..." line, from " at" on.
std::string lastPlace(const std::string& text, const std::string& name) {
    // rfind picks the latest report of the pose, so the result is where the object ended up, not a
    // place on its way.
    const size_t line = text.rfind("] pose " + name + ": ");
    if (line == std::string::npos) return "no pose of " + name;
    const size_t at = text.find(" at ", line);
    // The 4 is the length of " at ". A line "pose Base: ... at -1.88 0.50 8.68" gives "-1.88 0.50
    // 8.68".
    return text.substr(at + 4, text.find('\n', at) - at - 4);
}

TEST(TaskProbesRun, TheCraneSetsTheBaseAndTheRodAndTheFifthPartCompletesTheLevel) {
    TempDir dir;
    const std::string log = runProbe(dir, "PlacementProbe", "placement.script", "30");
    EXPECT_THAT(log, Not(HasSubstr("error:")));
    EXPECT_EQ(linesEndingWith(log, "] Pick"), 2) << log;
    EXPECT_EQ(linesEndingWith(log, "] Level Complete"), 1) << log;
    EXPECT_EQ(lastPlace(log, "Base"), "-1.88 0.50 8.68") << "on its place";
    EXPECT_EQ(lastPlace(log, "Rod1"), "-1.88 2.50 8.68") << "standing on the base";
}

// The wrong first drop counts nothing; the credits' own report answers only once they are shown.
TEST(TaskProbesRun, ThreeDragsMakeTheSixthToEighthDeliveriesFlyTheCameraAndEndInTheCredits) {
    TempDir dir;
    const std::string log = runProbe(dir, "DeliveryProbe", "delivery.script", "40");
    EXPECT_THAT(log, Not(HasSubstr("error:")));
    for (const char* count : {"] 6", "] 7", "] 8"}) EXPECT_EQ(linesEndingWith(log, count), 1) << count << "\n" << log;
    // The line break in the pattern makes the digit the whole message, and the counts checked
    // above guarantee that these lines exist before their order is compared.
    EXPECT_LT(log.find("] 6\n"), log.find("] 7\n"));
    EXPECT_LT(log.find("] 7\n"), log.find("] 8\n"));
    EXPECT_EQ(linesEndingWith(log, "] pose Main Camera: 21.80 36.90 0.00 at -6.00 7.00 -8.00"), 2)
        << "reported twice by the credits, from the roof's viewpoint\n"
        << log;
}

}  // namespace
