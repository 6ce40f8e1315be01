// Writes that fail in a real run: /dev/full takes every open and refuses every write, as a
// full disk does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "app/ScriptRecorder.h"
#include "support/GameProcess.h"
#include "support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::GameRun;
using testing_support::runGame;
using testing_support::TempDir;

constexpr const char* FullDisk = "/dev/full";

// Counts matches that do not overlap, as each search resumes after the last match. The part must
// not be empty: the position would then never advance and the loop would not end.
int occurrences(const std::string& text, const std::string& part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

TEST(FailedWrites, ARecordingThatCannotBeWrittenFailsTheRun) {
    TempDir dir;
    const GameRun run =
        runGame(dir, {"--headless", "--frames", "3", "--record", FullDisk, "--prefs", dir.file("p.sqlite")});
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.err, HasSubstr("--record: cannot write '/dev/full' (No space left on device)"));
}

TEST(FailedWrites, ALogFileThatCannotBeWrittenIsToldOnceOnStandardError) {
    TempDir dir;
    // At the default step of 1/60 s, 240 frames are 4 s of game time. That passes the splash's
    // three seconds, so the MainMenu line is logged well after the file's first failed write.
    const GameRun run =
        runGame(dir, {"--headless", "--frames", "240", "--log", FullDisk, "--prefs", dir.file("p.sqlite")});
    EXPECT_EQ(run.status, 0) << "the log is not what the run is for";
    EXPECT_EQ(occurrences(run.err, "error: cannot write log file '/dev/full' (No space left on device)"), 1) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Scene loaded: MainMenu")) << "the terminal still has the log";
}

// Told at start: a run may record nothing, and the player would learn of it never.
TEST(FailedWrites, AnAnalyticsFileThatCannotBeMadeIsOneErrorLine) {
    TempDir dir;
    // An ordinary file, used below as if it were a directory, to get "Not a directory" from the
    // system.
    dir.write("plain", "");
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {dir.path().string(), "Is a directory"},
        {dir.file("plain/analytics.jsonl"), "Not a directory"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        const GameRun run = runGame(dir, {"--headless", "--frames", "30", "--set", "analytics.file=" + test.file,
                                          "--prefs", dir.file("p.sqlite")});
        EXPECT_EQ(run.status, 0);
        // Searched for in standard output because this error goes through the game's log; the run
        // itself still succeeds.
        EXPECT_EQ(occurrences(run.out, "analytics: cannot write '" + test.file + "' (" + test.reason + ")"), 1)
            << run.out;
    }
}

// Files grow no further than `bytes` while it lives; a write past it fails instead of killing
// the process.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, because SIGXFSZ ends the process by
    // default; once ignored, the write fails with EFBIG instead. Only the soft limit changes,
    // since an unprivileged process could not raise a lowered hard limit again. Both settings hold
    // for the whole process, so keep the object's life short.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order, so that the signal stays ignored for as long as the low limit is in
    // force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(FailedWrites, ARecordingThatFillsTheDiskIsOneErrorAndAFailedRun) {
    testing_support::TestWorld world;
    const std::string file = world.dir().file("run.script");
    app::ScriptRecorder recorder(file, "--headless", world.log());
    {
        // The recorder must already exist: file_size throws if there is no file. The 64 bytes left
        // over are fewer than the 100 key events below need, so the limit is met partway through.
        const FileSizeLimit limit(std::filesystem::file_size(file) + 64);
        for (int frame = 0; frame < 100; ++frame) {
            recorder.setTime(frame / 60.0);
            // Even frames press and odd frames release, so each call is a change of state to
            // record.
            recorder.key(0, frame % 2 == 0);
        }
        // Called while the limit still holds, so that anything written at the end meets it too.
        recorder.finish();
    }
    EXPECT_TRUE(recorder.failed());
    // ElementsAre with one matcher demands exactly one error, however many writes failed after the
    // first.
    EXPECT_THAT(world.errors(), ElementsAre(HasSubstr("--record: cannot write '" + file + "' (File too large)")));
}

}  // namespace
