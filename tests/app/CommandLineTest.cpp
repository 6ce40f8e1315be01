/*
 * Checks the command-line parser in-process. Each test hands parse() an argument list, then looks
 * at the returned options or exit code and at the text written to two string streams in place of
 * standard output and standard error. An accepted line yields options, while a refused line,
 * --help and --version yield none, so parsed.options is checked before it is dereferenced. Files
 * named by flags are written to a temporary directory that lives as long as the test.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace app {
namespace {

using testing::HasSubstr;
using testing_support::TempDir;

struct Outcome {
    ParsedCommandLine parsed;
    std::string out;
    std::string err;
};

Outcome parse(const std::vector<std::string>& args) {
    // Built on the first call and shared by all later ones; being const, it gives every parse the
    // same declared keys to start from.
    static const platform::Settings declared = testing_support::gameSettings();
    std::ostringstream out, err;
    ParsedCommandLine parsed = parseCommandLine(args, declared, out, err);
    return {std::move(parsed), out.str(), err.str()};
}

TEST(CommandLine, DefaultsWithoutFlags) {
    Outcome outcome = parse({});
    // ASSERT rather than EXPECT: the next line dereferences the options, so the test must stop
    // here if there are none.
    ASSERT_TRUE(outcome.parsed.options);
    Options& options = *outcome.parsed.options;
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.seconds);
    EXPECT_DOUBLE_EQ(options.fixedFrameTime, 1.0 / 60);
    EXPECT_EQ(options.scene, "");
    // A poll at 1e9 seconds would return anything scheduled up to then, so an empty result shows
    // that no script is loaded by default.
    EXPECT_TRUE(options.script.pollDue(1e9).empty());
}

TEST(CommandLine, FlagsLayerOverTheSettingsFile) {
    TempDir dir;
    // Each key tests a different depth of layering. app.platform is set only here and must survive
    // as "ios"; log.file is replaced by --log; prefs.path goes from "from-file" through "from-set"
    // to "p.sqlite", so the dedicated flag wins over both --set and the file.
    dir.write("settings.json", R"({ "app.platform": "ios", "prefs.path": "from-file", "log.file": "from-file" })");
    dir.write("run.txt", "2 quit\n");
    // --log=run.log uses the joined form on purpose, while the other flags take their value as the
    // next argument; both forms have to work.
    Outcome outcome = parse({"--headless", "--settings", dir.file("settings.json"),
                             "--set", "app.developmentBuild=true", "--set", "prefs.path=from-set",
                             "--prefs", "p.sqlite", "--log=run.log", "--script", dir.file("run.txt"),
                             "--frames", "10", "--seconds", "2.5", "--fixed-dt", "0.02", "--scene", "MainMenu"});
    ASSERT_TRUE(outcome.parsed.options) << outcome.err;
    Options& options = *outcome.parsed.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.settings.getString("app.platform"), "ios");
    EXPECT_TRUE(options.settings.getBool("app.developmentBuild"));
    EXPECT_EQ(options.settings.getString("prefs.path"), "p.sqlite");
    EXPECT_EQ(options.settings.getString("log.file"), "run.log");
    EXPECT_EQ(options.frames, 10);
    // 2.5 has an exact binary form, so plain equality will do; 0.02 has none and is compared with
    // a tolerance below.
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_DOUBLE_EQ(options.fixedFrameTime, 0.02);
    EXPECT_EQ(options.scene, "MainMenu");
    // The event stands at exactly 2 s, so this also shows that an event is due at its own time and
    // not only after it.
    ASSERT_EQ(options.script.pollDue(2).size(), 1u);
}

TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
    Outcome version = parse({"--version"});
    EXPECT_FALSE(version.parsed.options);
    EXPECT_EQ(version.parsed.exitCode, 0);
    // CS_VERSION must be a string literal, since it is joined to the text before it at compile
    // time.
    EXPECT_THAT(version.out, HasSubstr("construction-site " CS_VERSION));

    Outcome help = parse({"--help"});
    EXPECT_FALSE(help.parsed.options);
    EXPECT_EQ(help.parsed.exitCode, 0);
    // The list is kept by hand: a new flag is checked for in the help text only once it is added
    // here.
    for (const char* flag : {"--headless", "--settings", "--set", "--prefs", "--log", "--script", "--frames",
                             "--seconds", "--fixed-dt", "--scene", "--version"})
        EXPECT_THAT(help.out, HasSubstr(flag));
}

TEST(CommandLine, BadCommandLinesExitTwoWithAClearMessage) {
    TempDir dir;
    dir.write("broken.json", "{ \"app.platform\": }");
    dir.write("broken.txt", "0 quit\n1 jump\n");
    // One refused command line and a part of the error it must give. As only a substring is
    // compared, a case can leave out text that may vary, such as how a NaN is printed.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Many values sit just past a limit: 1e-320 is above zero yet far below 1e-6, and 1.5 is above
    // 1. "nan" needs its own case because every ordering comparison with NaN is false, so a bare
    // "less than 0" test would accept it. The paths come from dir, so the list must be built after
    // it.
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"level1"}, "level1"},
        {{"--frames"}, "--frames"},
        {{"--frames", "many"}, "--frames = many"},
        {{"--frames", "-1"}, "--frames: must be 0 or more, got -1"},
        {{"--seconds", "-0.5"}, "--seconds: must be a number of 0 or more, got -0.5"},
        {{"--seconds", "nan"}, "--seconds: must be a number of 0 or more"},
        {{"--frames", ""}, "--frames: must not be empty"},
        {{"--seconds", ""}, "--seconds: must not be empty"},
        {{"--scene", ""}, "--scene: must not be empty"},
        {{"--prefs", ""}, "--prefs: must not be empty"},
        {{"--max-fps", ""}, "--max-fps: must not be empty"},
        {{"--log", ""}, "--log: must not be empty"},
        {{"--screenshot", ""}, "--screenshot: must not be empty"},
        {{"--fixed-dt", "0"}, "--fixed-dt: must be at least 1e-6 and at most 1, got 0"},
        {{"--fixed-dt", "1e-320"}, "--fixed-dt: must be at least 1e-6 and at most 1, got 1e-320"},
        {{"--fixed-dt", "1.5"}, "--fixed-dt: must be at least 1e-6 and at most 1, got 1.5"},
        {{"--max-fps", "-1"}, "--max-fps: must be 0 or more, got -1"},
        {{"--set", "net.totalTimeoutSeconds=0.0001"},
         "net.totalTimeoutSeconds must be at least 0.001 and at most 86400"},
        {{"--set", "render.idleFps=-1"}, "render.idleFps must be at least 0, got -1"},
        {{"--fixed-dt", "fast"}, "--fixed-dt = fast"},
        {{"--set", "app.platform"}, "--set 'app.platform': expected KEY=VALUE"},
        {{"--set", "app.platform=pc"}, "app.platform must be one of android, ios, other"},
        {{"--set", "app.colour=red"}, "unknown key 'app.colour'"},
        {{"--set", "app.developmentBuild=1"}, "app.developmentBuild must be true or false"},
        {{"--settings", dir.file("none.json")}, "settings file '" + dir.file("none.json") + "': cannot read"},
        {{"--settings", dir.file("broken.json")}, "malformed JSON"},
        {{"--script", dir.file("none.txt")}, "script '" + dir.file("none.txt") + "': cannot read"},
        {{"--script", dir.file("broken.txt")}, dir.file("broken.txt") + ":2: unknown verb 'jump'"},
    };
    for (const auto& test : cases) {
        // All cases share the checks below, so the trace is what tells which arguments failed.
        SCOPED_TRACE(testing::PrintToString(test.args));
        Outcome outcome = parse(test.args);
        EXPECT_FALSE(outcome.parsed.options);
        EXPECT_EQ(outcome.parsed.exitCode, UsageExitCode);
        EXPECT_THAT(outcome.err, HasSubstr(test.message));
        EXPECT_THAT(outcome.err, testing::StartsWith("construction-site: "));
        // Errors belong on standard error alone, so that a caller reading standard output gets
        // none of them.
        EXPECT_EQ(outcome.out, "");
    }
}

}  // namespace
}  // namespace app
