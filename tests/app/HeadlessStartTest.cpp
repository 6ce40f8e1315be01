// The game's program links no window system; a run with a window starts the program that
// draws in its place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(HeadlessStart, LoadsNoWindowSystemLibrary) {
    testing_support::TempDir dir;
    // The dynamic loader lists what a start loads, and stops.
    const auto run = testing_support::runGame(dir, {"--headless"}, {{"LD_TRACE_LOADED_OBJECTS", "1"}});
    ASSERT_THAT(run.out, HasSubstr("libsqlite3"));
    for (const char* library : {"libSDL2", "libepoxy", "libGL", "libX11"}) EXPECT_THAT(run.out, Not(HasSubstr(library)));
}

TEST(HeadlessStart, AWindowWithoutTheProgramThatDrawsIsAClearError) {
    testing_support::TempDir dir;
    const std::string alone = dir.file("construction-site");
    std::filesystem::copy_file(CS_GAME_EXECUTABLE, alone);
    const auto run = testing_support::runProgram(alone, dir, {"--frames", "1"});
    EXPECT_EQ(run.status, 3);
    EXPECT_THAT(run.err, HasSubstr("cannot start " + dir.file("construction-site-window") +
                                   ": No such file or directory (use --headless to run without a window)"));
}

}  // namespace
