/*
 * Checks the settings table from declaration to lookup: owners declare keys with defaults, allowed
 * values and ranges, then a file or KEY=VALUE flags override them, and typed getters read the
 * result. Most tests use the small table from sample(), while the Game tests use the real one to
 * check its defaults and limits. Order matters, because declaring keys or adding to a default is
 * refused once a file or flag has been applied. Bad input from a file or flag raises
 * SettingsError, and misuse by the program raises std::logic_error or std::invalid_argument.
 */
#include "platform/core/settings/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
    // The type of the default fixes the type of the key: 3 makes an integer and 1.5 a number with
    // a fraction. The third entry lists the permitted texts, and an empty list permits any.
    return Settings({
        {"run.count", 3, {}},
        {"run.scale", 1.5, {}},
        {"run.fast", false, {}},
        {"run.mode", "slow", {"slow", "quick"}},
        {"run.name", "", {}},
    });
}

// Passes only if a SettingsError is thrown and its message holds each fragment. Another kind of
// exception is not caught here, so it leaves the helper and fails the test.
void expectError(const std::function<void()>& action, const std::vector<std::string>& fragments) {
    try {
        action();
        ADD_FAILURE() << "no SettingsError";
    } catch (const SettingsError& error) {
        for (const auto& fragment : fragments) EXPECT_THAT(error.what(), HasSubstr(fragment));
    }
}

// Catches std::invalid_argument too, since that derives from std::logic_error; the fragment tells
// the cases apart.
void expectLogicError(const std::function<void()>& action, const std::string& fragment) {
    try {
        action();
        ADD_FAILURE() << "no std::logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(fragment));
    }
}

// Owners declare one after another into one table; a copy made before keeps the keys it had.
TEST(Settings, OwnersDeclareTheirKeysIntoOneTable) {
    Settings settings = sample();
    const Settings before = settings;
    // Only a lower bound is given, so the message for -1 below says "at least 0" and mentions no
    // upper end.
    settings.declare({{"crane.speed", 2.0, {}, SettingRange{.min = 0}}, {"crane.name", "tower", {}}});
    settings.set("crane.speed=3");
    settings.set("run.count=4");
    EXPECT_DOUBLE_EQ(settings.getDouble("crane.speed"), 3.0);
    EXPECT_EQ(settings.getString("crane.name"), "tower");
    EXPECT_EQ(settings.getInt("run.count"), 4);
    expectError([&] { settings.set("crane.speed=-1"); }, {"crane.speed must be at least 0"});
    // Sets on a temporary copy because before is const. The key is unknown there, as the copy was
    // taken ahead of the declaration, and the message lists keys that do exist.
    expectError([&] { Settings(before).set("crane.speed=3"); }, {"unknown key 'crane.speed'", "run.count"});
}

// Programmer's mistakes, not the player's: they fail at once, name the key, and change nothing.
TEST(Settings, AKeyDeclaredTwiceOrAfterTheFlagsFailsLoudly) {
    Settings settings = sample();
    expectLogicError([&] { settings.declare({{"run.count", 1, {}}}); }, "setting 'run.count' is declared twice");
    // Here the clash is inside one call. The set that follows shows that the first crane.speed was
    // not kept either, so a refused call adds nothing.
    expectLogicError([&] { settings.declare({{"crane.speed", 1.0, {}}, {"crane.speed", 2.0, {}}}); },
                     "setting 'crane.speed' is declared twice");
    expectError([&] { settings.set("crane.speed=1"); }, {"unknown key 'crane.speed'"});
    // Still the first default, not the 1 from the refused declaration.
    EXPECT_EQ(settings.getInt("run.count"), 3);

    // One applied flag is enough to close the table, even though crane.speed itself is a new key.
    settings.set("run.count=5");
    expectLogicError([&] { settings.declare({{"crane.speed", 1.0, {}}}); }, "once a settings file or --set is applied");
}

// The game gives the input's bindings its axes; a file or flag still replaces the whole table.
TEST(Settings, OwnersAddEntriesToAnotherOwnersObjectDefault) {
    Settings settings({{"run.table", JsonObjectText{R"({"a": 1})"}, {}}, {"run.count", 3, {}}});
    // The entries join the existing object, giving a, b and c. An entry name already present is
    // refused below instead of overwriting the earlier value.
    settings.addToDefault("run.table", {R"({"b": 2, "c": 3})"});
    EXPECT_EQ(settings.getJson("run.table").dump(), R"({"a":1,"b":2,"c":3})");

    expectLogicError([&] { settings.addToDefault("run.table", {R"({"c": 4})"}); }, "'run.table' is given 'c' twice");
    // run.count exists but holds a number, while the next call names a key that does not exist.
    // Both are refused.
    expectLogicError([&] { settings.addToDefault("run.count", {"{}"}); }, "no object setting");
    expectLogicError([&] { settings.addToDefault("run.tables", {"{}"}); }, "'run.tables'");
    EXPECT_EQ(settings.getJson("run.table").size(), 3u);

    // Overriding does not merge: a, b and c all go, and only d is left.
    settings.set(R"(run.table={"d": 4})");
    EXPECT_EQ(settings.getJson("run.table").dump(), R"({"d":4})");
    expectLogicError([&] { settings.addToDefault("run.table", {R"({"e": 5})"}); }, "once a settings file");
}

TEST(Settings, GameDefaults) {
    Settings settings = testing_support::gameSettings();
    EXPECT_EQ(settings.getString("app.packageIdentifier"), "com.tavren.constructionsite");
    EXPECT_FALSE(settings.getBool("app.developmentBuild"));
    EXPECT_EQ(settings.getString("app.platform"), "android");
    EXPECT_EQ(settings.getString("prefs.path"), "");
    EXPECT_EQ(settings.getString("assets.path"), "");
    EXPECT_EQ(settings.getString("log.file"), "");
}

TEST(Settings, FileOverridesOnlyItsKeysAndLaterSetsWin) {
    TempDir dir;
    // The whole number 2 is accepted for run.scale, which is declared with a fraction. The reverse
    // is refused: 2.5 does not fit an integer key.
    dir.write("s.json", R"({ "run.count": 7, "run.scale": 2, "run.mode": "quick", "run.name": "file" })");
    Settings settings = sample();
    settings.loadFile(dir.file("s.json"));
    settings.set("run.name=flag");
    EXPECT_EQ(settings.getInt("run.count"), 7);
    EXPECT_DOUBLE_EQ(settings.getDouble("run.scale"), 2.0);
    EXPECT_EQ(settings.getString("run.mode"), "quick");
    EXPECT_EQ(settings.getString("run.name"), "flag");
    // The file does not mention this key, so the default stays.
    EXPECT_FALSE(settings.getBool("run.fast"));
}

TEST(Settings, SetParsesTheKeysType) {
    Settings settings = sample();
    settings.set("run.fast=true");
    settings.set("run.count=-12");
    settings.set("run.scale=0.25");
    // Only the first equals sign separates key from value, so the text keeps its own "=" and its
    // space.
    settings.set("run.name=a=b c");
    EXPECT_TRUE(settings.getBool("run.fast"));
    EXPECT_EQ(settings.getInt("run.count"), -12);
    EXPECT_DOUBLE_EQ(settings.getDouble("run.scale"), 0.25);
    EXPECT_EQ(settings.getString("run.name"), "a=b c");
    // An empty value is a valid text, though the same form is an error for a bool key.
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
        // A fresh table for each case, so no earlier load can affect the next result.
        Settings settings = sample();
        auto fragments = test.fragments;
        // Added to each case, since the message has to name the file whatever is wrong inside it.
        fragments.push_back("settings file '" + dir.file("bad.json") + "'");
        expectError([&] { settings.loadFile(dir.file("bad.json")); }, fragments);
    }
}

TEST(Settings, UnreadableFilesAreNamed) {
    TempDir dir;
    Settings settings = sample();
    // A missing file is an error, not an empty set of overrides, and a directory gets its own
    // wording.
    expectError([&] { settings.loadFile(dir.file("missing.json")); }, {dir.file("missing.json"), "cannot read"});
    expectError([&] { settings.loadFile(dir.path().string()); }, {"is a directory"});
}

TEST(Settings, BadSetsNameTheFlagTheKeyAndWhatWasExpected) {
    struct Case {
        std::string assignment;
        std::vector<std::string> fragments;
    };
    // The whole text has to be the value: "1.5" is not cut to 1, and the space in " 1" is not
    // skipped. Infinity is refused although common number parsers read "inf".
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
        // The flag is quoted as typed, so the player can find it on the command line.
        fragments.push_back("--set '" + test.assignment + "'");
        expectError([&] { settings.set(test.assignment); }, fragments);
    }
}

TEST(Settings, GameChecksThePlatformKind) {
    Settings settings = testing_support::gameSettings();
    settings.set("app.platform=ios");
    EXPECT_EQ(settings.getString("app.platform"), "ios");
    expectError([&] { settings.set("app.platform=windows"); }, {"app.platform must be one of android, ios, other"});
}

TEST(Settings, GameNumbersStayInTheirRanges) {
    struct Case {
        std::string assignment;
        std::string message;
    };
    // Each range is tried at or beyond its ends. Dead zone 1 is refused because that upper end is
    // excluded, while fill rate 1 is accepted further down because its upper end is included.
    const std::vector<Case> cases = {
        {"net.totalTimeoutSeconds=0", "net.totalTimeoutSeconds must be at least 0.001 and at most 86400, got 0"},
        {"net.totalTimeoutSeconds=0.0001", "net.totalTimeoutSeconds must be at least 0.001 and at most 86400"},
        {"net.totalTimeoutSeconds=-1", "net.totalTimeoutSeconds must be at least 0.001 and at most 86400"},
        {"net.connectTimeoutSeconds=1e300", "net.connectTimeoutSeconds must be at least 0.001 and at most 86400"},
        {"net.connectTimeoutSeconds=86400.5", "net.connectTimeoutSeconds must be at least 0.001 and at most 86400"},
        {"net.maxBodyBytes=0", "net.maxBodyBytes must be at least 1, got 0"},
        {"net.maxTextureSize=-4096", "net.maxTextureSize must be at least 1, got -4096"},
        {"render.idleFps=-1", "render.idleFps must be at least 0, got -1"},
        {"render.idleAfterSeconds=-0.5", "render.idleAfterSeconds must be at least 0, got -0.5"},
        {"input.deadZone=1", "input.deadZone must be at least 0 and below 1, got 1"},
        {"input.deadZone=-0.1", "input.deadZone must be at least 0 and below 1"},
        {"ads.fillRate=1.5", "ads.fillRate must be at least 0 and at most 1, got 1.5"},
        {"ads.loadDelaySeconds=-1", "ads.loadDelaySeconds must be at least 0, got -1"},
        {"ads.rewardedSeconds=0", "ads.rewardedSeconds must be at least 1, got 0"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.assignment);
        Settings settings = testing_support::gameSettings();
        expectError([&] { settings.set(test.assignment); }, {"--set '" + test.assignment + "'", test.message});
    }

    // Values exactly on an included end must be accepted. They all go into one table, which works
    // because each assignment names a different key.
    Settings settings = testing_support::gameSettings();
    for (const char* edge : {"net.totalTimeoutSeconds=0.001", "net.connectTimeoutSeconds=86400", "render.idleFps=0",
                             "render.idleAfterSeconds=0", "input.deadZone=0", "ads.fillRate=1", "net.maxBodyBytes=1"})
        EXPECT_NO_THROW(settings.set(edge)) << edge;

    TempDir dir;
    // Ranges hold for files as well as flags, and this message has to name the file instead of the
    // flag.
    dir.write("s.json", R"({ "net.totalTimeoutSeconds": 0 })");
    expectError([&] { settings.loadFile(dir.file("s.json")); },
                {dir.file("s.json"), "net.totalTimeoutSeconds must be at least 0.001"});
}

TEST(Settings, RangesNeedANumberDefaultInsideThem) {
    // With minExcluded the lower end itself is refused, so 1 fails and the wording changes from
    // "at least" to "more than".
    Settings settings({{"run.limit", 5, {}, SettingRange{.min = 1, .max = 10, .minExcluded = true}}});
    expectError([&] { settings.set("run.limit=1"); }, {"run.limit must be more than 1 and at most 10"});
    // A default outside its own range, or a range on a text, is a mistake in the declaration, so
    // the constructor throws std::invalid_argument.
    EXPECT_THROW(Settings({{"run.limit", 0, {}, SettingRange{.min = 1}}}), std::invalid_argument);
    EXPECT_THROW(Settings({{"run.name", "", {}, SettingRange{.min = 1}}}), std::invalid_argument);
}

TEST(Settings, CopiesKeepTheirOwnValues) {
    Settings original = sample();
    Settings copy = original;
    copy.set("run.count=4");
    EXPECT_EQ(original.getInt("run.count"), 3);
    // Assignment copies values just as construction does: the later change to 5 in copy leaves
    // original at 4.
    original = copy;
    copy.set("run.count=5");
    EXPECT_EQ(original.getInt("run.count"), 4);
    EXPECT_EQ(copy.getInt("run.count"), 5);
}

TEST(Settings, ObjectDefaultsMustBeObjects) {
    Settings settings({{"run.table", JsonObjectText{R"({"a": 1})"}, {}}});
    settings.set(R"(run.table={"b": 2})");
    // The array is valid JSON, but an object setting accepts only an object, both here and as a
    // default.
    expectError([&] { settings.set("run.table=[2]"); }, {"run.table must be a JSON object"});
    EXPECT_THROW(Settings({{"run.table", JsonObjectText{"[1]"}, {}}}), std::invalid_argument);
}

TEST(Settings, GettersRejectUnknownKeysAndOtherTypes) {
    Settings settings = sample();
    expectError([&] { settings.getString("run.colour"); }, {"unknown setting 'run.colour'"});
    expectError([&] { settings.getBool("run.count"); }, {"run.count"});
    // No conversion takes place: run.scale is not rounded to fit an int, so callers must use the
    // getter that matches the declared type.
    expectError([&] { settings.getInt("run.scale"); }, {"run.scale"});
}

}  // namespace
}  // namespace platform
