/*
 * Checks how settings take values from defaults, a JSON file and KEY=VALUE assignments, and how
 * they refuse bad ones. Most tests build a fresh table with sample(), apply loadFile or set, and
 * read the result through the typed getters. Refusals go through expectError, which looks for
 * fragments of the message, so the wording around them can change freely. The remaining tests
 * cover the game's own defaults, copying and object values.
 */
#include "platform/settings/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing_support::TempDir;

// Every kind of key, so the type rules show without depending on the game's table.
Settings sample() {
    // Each entry is a key, its default and its allowed values. The default also fixes the key's
    // type, so 3 makes an integer and 1.5 a number; an empty list allows every value of that type.
    return Settings({
        {"run.count", 3, {}},
        {"run.scale", 1.5, {}},
        {"run.fast", false, {}},
        {"run.mode", "slow", {"slow", "quick"}},
        {"run.name", "", {}},
    });
}

// Every fragment must occur in the message, in whatever order. An exception other than
// SettingsError is not caught here and fails the test.
void expectError(const std::function<void()>& action, const std::vector<std::string>& fragments) {
    try {
        action();
        ADD_FAILURE() << "no SettingsError";
    } catch (const SettingsError& error) {
        for (const auto& fragment : fragments) EXPECT_THAT(error.what(), HasSubstr(fragment));
    }
}

TEST(Settings, GameDefaults) {
    Settings settings = Settings::defaults();
    EXPECT_EQ(settings.getString("app.packageIdentifier"), "com.tavren.constructionsite");
    EXPECT_FALSE(settings.getBool("app.developmentBuild"));
    EXPECT_EQ(settings.getString("app.platform"), "android");
    EXPECT_EQ(settings.getString("prefs.path"), "");
    EXPECT_EQ(settings.getString("assets.path"), "");
    EXPECT_EQ(settings.getString("log.file"), "");
}

TEST(Settings, FileOverridesOnlyItsKeysAndLaterSetsWin) {
    TempDir dir;
    // The whole number 2 is accepted for run.scale, whose default is 1.5. run.fast is left out so
    // that its default can be checked below.
    dir.write("s.json", R"({ "run.count": 7, "run.scale": 2, "run.mode": "quick", "run.name": "file" })");
    Settings settings = sample();
    settings.loadFile(dir.file("s.json"));
    // Has to follow loadFile: the last value written wins, so "flag" replaces the file's "file".
    settings.set("run.name=flag");
    EXPECT_EQ(settings.getInt("run.count"), 7);
    EXPECT_DOUBLE_EQ(settings.getDouble("run.scale"), 2.0);
    EXPECT_EQ(settings.getString("run.mode"), "quick");
    EXPECT_EQ(settings.getString("run.name"), "flag");
    EXPECT_FALSE(settings.getBool("run.fast"));
}

TEST(Settings, SetParsesTheKeysType) {
    Settings settings = sample();
    settings.set("run.fast=true");
    settings.set("run.count=-12");
    settings.set("run.scale=0.25");
    // Only the first equals sign separates key from value; the rest, "a=b c", belongs to the
    // value.
    settings.set("run.name=a=b c");
    EXPECT_TRUE(settings.getBool("run.fast"));
    EXPECT_EQ(settings.getInt("run.count"), -12);
    EXPECT_DOUBLE_EQ(settings.getDouble("run.scale"), 0.25);
    EXPECT_EQ(settings.getString("run.name"), "a=b c");
    // An empty value is valid for a string key, while the same form is refused for a boolean in
    // the bad assignments below.
    settings.set("run.name=");
    EXPECT_EQ(settings.getString("run.name"), "");
}

TEST(Settings, BadFilesNameTheFileTheKeyAndWhatWasExpected) {
    struct Case {
        std::string content;
        std::vector<std::string> fragments;
    };
    const std::vector<Case> cases = {
        {"{\n  \"run.count\": 1,\n  \"run.fast\": tru\n}", {"malformed JSON at line 3: ", "invalid literal"}},
        {"{\n  \"run.count\": 1\n  \"run.fast\": true\n}", {"malformed JSON at line 3: "}},
        {"", {"malformed JSON at line 1"}},
        {R"(["run.count", 1])", {"expected a JSON object", "array"}},
        {R"({ "run.colour": 1 })", {"unknown key 'run.colour'", "run.count"}},
        {R"({ "run": { "count": 1 } })", {"unknown key 'run'"}},
        {R"({ "run.fast": "yes" })", {"run.fast must be true or false", "\"yes\""}},
        {R"({ "run.count": 2.5 })", {"run.count must be an integer", "2.5"}},
        {R"({ "run.count": 3000000000 })", {"run.count must be an integer"}},
        {R"({ "run.scale": "1" })", {"run.scale must be a number"}},
        {R"({ "run.name": 5 })", {"run.name must be a string"}},
        {R"({ "run.mode": "fast" })", {"run.mode must be one of slow, quick", "\"fast\""}},
    };
    TempDir dir;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.content);
        dir.write("bad.json", test.content);
        // A new table for each case, so nothing a refused file might have left behind reaches the
        // next one.
        Settings settings = sample();
        auto fragments = test.fragments;
        // Besides its own fragments, each case must name the file in the message.
        fragments.push_back("settings file '" + dir.file("bad.json") + "'");
        expectError([&] { settings.loadFile(dir.file("bad.json")); }, fragments);
    }
}

TEST(Settings, UnreadableFilesAreNamed) {
    TempDir dir;
    Settings settings = sample();
    expectError([&] { settings.loadFile(dir.file("missing.json")); }, {dir.file("missing.json"), "cannot read"});
    // A directory gets its own message, apart from the one for a missing file.
    expectError([&] { settings.loadFile(dir.path().string()); }, {"is a directory"});
}

TEST(Settings, BadSetsNameTheFlagTheKeyAndWhatWasExpected) {
    struct Case {
        std::string assignment;
        std::vector<std::string> fragments;
    };
    // Text is held to stricter rules than a lenient number parser would apply: a leading space, a
    // fraction for an integer key and "inf" are all refused.
    const std::vector<Case> cases = {
        {"run.fast", {"expected KEY=VALUE"}},
        {"=true", {"expected KEY=VALUE"}},
        {"run.colour=red", {"unknown key 'run.colour'"}},
        {"run.fast=yes", {"run.fast must be true or false", "'yes'"}},
        {"run.fast=", {"run.fast must be true or false"}},
        {"run.count=1.5", {"run.count must be an integer", "'1.5'"}},
        {"run.count=99999999999", {"run.count must be an integer"}},
        {"run.count= 1", {"run.count must be an integer"}},
        {"run.scale=fast", {"run.scale must be a number"}},
        {"run.scale=inf", {"run.scale must be a number"}},
        {"run.mode=fast", {"run.mode must be one of slow, quick"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.assignment);
        Settings settings = sample();
        auto fragments = test.fragments;
        // The whole assignment must be quoted as the flag the user typed, so the message points at
        // the faulty argument.
        fragments.push_back("--set '" + test.assignment + "'");
        expectError([&] { settings.set(test.assignment); }, fragments);
    }
}

TEST(Settings, GameChecksThePlatformKind) {
    Settings settings = Settings::defaults();
    settings.set("app.platform=ios");
    EXPECT_EQ(settings.getString("app.platform"), "ios");
    expectError([&] { settings.set("app.platform=windows"); }, {"app.platform must be one of android, ios, other"});
}

TEST(Settings, CopiesKeepTheirOwnValues) {
    Settings original = sample();
    Settings copy = original;
    // Values pass between the two only when assigned: the original stays at 3, takes 4 from the
    // assignment below, and keeps it when the copy moves on to 5.
    copy.set("run.count=4");
    EXPECT_EQ(original.getInt("run.count"), 3);
    original = copy;
    copy.set("run.count=5");
    EXPECT_EQ(original.getInt("run.count"), 4);
    EXPECT_EQ(copy.getInt("run.count"), 5);
}

TEST(Settings, ObjectDefaultsMustBeObjects) {
    Settings settings({{"run.table", JsonObjectText{R"({"a": 1})"}, {}}});
    settings.set(R"(run.table={"b": 2})");
    expectError([&] { settings.set("run.table=[2]"); }, {"run.table must be a JSON object"});
    // A bad default is a mistake in the table and not in user input, so it throws
    // std::invalid_argument from the constructor; expectError would not catch that.
    EXPECT_THROW(Settings({{"run.table", JsonObjectText{"[1]"}, {}}}), std::invalid_argument);
}

TEST(Settings, GettersRejectUnknownKeysAndOtherTypes) {
    Settings settings = sample();
    expectError([&] { settings.getString("run.colour"); }, {"unknown setting 'run.colour'"});
    // The getters do not convert: an integer is not read as a boolean, nor 1.5 as an integer.
    expectError([&] { settings.getBool("run.count"); }, {"run.count"});
    expectError([&] { settings.getInt("run.scale"); }, {"run.scale"});
}

}  // namespace
}  // namespace platform
