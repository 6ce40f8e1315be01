/*
 * Checks that JSON nested too deep, numbers too large for a double and very long bad values each
 * end in one short error, whichever way the JSON comes in. A table holds one loader for each kind
 * of input, and the parameterized tests feed the same value to each loader and compare the text it
 * returns. Loaders that throw go through errorOf, while scene loading reports to the world's log,
 * so its loader reads the errors from there. Both styles end up as a plain string, empty on
 * success.
 */
#include "platform/core/settings/JsonDepth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/animation/AnimationClips.h"
#include "platform/core/engine/Assets.h"
#include "platform/frontend/visual/Material.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/settings/Settings.h"
#include "support/Mutation.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::nestedArrays;
using testing_support::TempDir;
using testing_support::TestWorld;

// Objects count as levels just like arrays: one object around maxJsonDepth - 1 arrays sits exactly
// at the limit, and one more array inside it goes past.
TEST(JsonDepthLimit, AllowsTheLimitAndStopsOneLevelPast) {
    EXPECT_NO_THROW(checkJsonDepth(nestedArrays(maxJsonDepth)));
    EXPECT_NO_THROW(checkJsonDepth("{\"a\": " + nestedArrays(maxJsonDepth - 1) + "}"));
    EXPECT_THROW(checkJsonDepth(nestedArrays(maxJsonDepth + 1)), JsonDepthError);
    EXPECT_THROW(checkJsonDepth("{\"a\": " + nestedArrays(maxJsonDepth) + "}"), JsonDepthError);
}

// Declares a single object setting, so a nested value can sit inside a key whose type accepts it.
Settings withTable() { return Settings({{"run.table", JsonObjectText{"{}"}, {}}}); }

// Turns a throwing load into its message, and a load that finishes into "". Only exceptions
// derived from std::exception are turned into text.
std::string errorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// One way JSON reaches the game: `load` puts a value where that file takes one and returns
// the error ("" when it loaded).
struct DataFile {
    // Also becomes the test name suffix, so it may hold only letters, digits and underscores, and
    // no two rows may share it.
    const char* kind;
    const char* named;           // how the error names the file
    const char* allowedOutcome;  // of a deep value within the limit: "" (loads) or a part of its error
    std::function<std::string(const std::string& value)> load;
};

// GoogleTest finds this by argument-dependent lookup and prints the kind when a test fails,
// instead of the raw bytes of the struct.
void PrintTo(const DataFile& file, std::ostream* out) { *out << file.kind; }

const DataFile dataFiles[] = {
    {"scene", "Deep.json: ", "",
     [](const std::string& value) {
         TestWorld world;
         // The value sits in a prefab that no object uses, so within the limit the scene loads
         // without an error.
         world.writeScene("Deep", R"({"prefabs": {"p": {"tag": )" + value + R"(}}, "objects": [{"name": "A"}]})");
         world.scenes().loadNow("Deep");
         const auto errors = world.errors();
         // More than one error returns the whole log, so the reports beyond the first are visible
         // when a check fails.
         return errors.empty() ? std::string() : errors.size() == 1 ? errors[0] : world.logText();
     }},
    {"buildList", "build.json: ", "",
     [](const std::string& value) {
         TestWorld world;
         world.dir().write("build/build.json", R"({"scenes": ["A"], "notes": )" + value + "}");
         return errorOf([&] { world.scenes().useBuild(world.dir().file("build")); });
     }},
    {"settingsFile", "s.json': ", "",
     [](const std::string& value) {
         TempDir dir;
         dir.write("s.json", R"({"run.table": {"deep": )" + value + "}}");
         Settings settings = withTable();
         return errorOf([&] { settings.loadFile(dir.file("s.json")); });
     }},
    {"setFlag", "--set 'run.table=", "",
     [](const std::string& value) {
         Settings settings = withTable();
         return errorOf([&] { settings.set(R"(run.table={"deep": )" + value + "}"); });
     }},
    {"animations", "animations.json: ", "expected a bool, number or string",
     [](const std::string& value) {
         // An event argument takes no arrays, so even a value within the depth limit is refused
         // here, but for its type and not its depth.
         TempDir dir;
         dir.write("animations.json",
                   R"({"clips": {"c": {"events": [{"time": 0, "method": "m", "argument": )" + value + "}]}}}");
         Assets assets;
         return errorOf([&] { loadAnimationClips(assets, dir.file("animations.json")); });
     }},
    {"materials", "materials.json: ", "",
     [](const std::string& value) {
         TempDir dir;
         dir.write("materials.json", R"({"materials": {}, "notes": )" + value + "}");
         Assets assets;
         return errorOf([&] { Material::loadLibrary(dir.file("materials.json"), assets); });
     }},
};

class DeepJson : public ::testing::TestWithParam<DataFile> {};

TEST_P(DeepJson, PastTheLimitIsOneErrorNamingTheFile) {
    // Deep enough to overflow the stack of a recursive parse, copy or dump.
    const std::string error = GetParam().load(nestedArrays(100'000));
    EXPECT_THAT(error, HasSubstr(GetParam().named));
    EXPECT_THAT(error, HasSubstr("JSON nests too deep (more than 256 levels)"));
    EXPECT_LT(error.size(), 300u) << "the message shows no part of the value";
}

TEST_P(DeepJson, WithinTheLimitLoadsAsBefore) {
    // The ten spare levels leave room for what each loader wraps around the value. The animations
    // file adds the most, five: root, clips, c, the events array and the event, so 246 + 5 = 251
    // stays under 256.
    const std::string outcome = GetParam().load(nestedArrays(maxJsonDepth - 10));
    if (*GetParam().allowedOutcome == '\0')
        EXPECT_EQ(outcome, "");
    else
        EXPECT_THAT(outcome, HasSubstr(GetParam().allowedOutcome));
    EXPECT_THAT(outcome, Not(HasSubstr("too deep")));
}

// A number past a double's range is malformed JSON to us, not a library exception that escapes.
TEST_P(DeepJson, ANumberBeyondADoubleIsOneCleanError) {
    // The largest double is about 1.8e308, so 1e400 is valid JSON grammar that has no finite
    // value.
    const std::string error = GetParam().load("1e400");
    EXPECT_THAT(error, HasSubstr(GetParam().named));
    EXPECT_THAT(error, HasSubstr("1e400"));
    EXPECT_THAT(error, Not(HasSubstr("json.exception")));
    // A flag has no file position to report, so the line number is expected only from the other
    // kinds.
    if (std::string(GetParam().kind) != "setFlag") {
        EXPECT_THAT(error, HasSubstr("malformed JSON at line 1: "));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFileKind, DeepJson, ::testing::ValuesIn(dataFiles),
                         [](const auto& info) { return std::string(info.param.kind); });

// Each reader with a value it refuses: a megabyte of it still gives a short line.
TEST(DataFileErrors, LongBadValuesAreCutShort) {
    // A quoted JSON string of 1,048,576 letters.
    const std::string huge = "\"" + std::string(1 << 20, 'x') + "\"";
    TempDir dir;
    // The lambdas hold dir and huge by reference, so both are declared before the table and
    // outlive it.
    const struct {
        const char* kind;
        std::function<std::string()> load;
        const char* says;
    } cases[] = {
        {"settings",
         [&] {
             dir.write("s.json", R"({"render.idleFps": )" + huge + "}");
             Settings settings = testing_support::gameSettings();
             return errorOf([&] { settings.loadFile(dir.file("s.json")); });
         },
         "render.idleFps must be an integer, got \"xxx"},
        {"build",
         [&] {
             TestWorld world;
             // The same long name is listed twice, and the error is expected to quote the start of
             // it.
             world.dir().write("build/build.json", R"({"scenes": [)" + huge + ", " + huge + "]}");
             return errorOf([&] { world.scenes().useBuild(world.dir().file("build")); });
         },
         "build.json: scene \"xxx"},
        {"animations",
         [&] {
             dir.write("animations.json", R"({"clips": {"c": {"length": )" + huge + "}}}");
             Assets assets;
             return errorOf([&] { loadAnimationClips(assets, dir.file("animations.json")); });
         },
         "animations.json: clip 'c': length: expected a number, got string \"xxx"},
        {"materials",
         [&] {
             dir.write("materials.json", R"({"materials": {"a": {"color": )" + huge + "}}}");
             Assets assets;
             return errorOf([&] { Material::loadLibrary(dir.file("materials.json"), assets); });
         },
         "materials.json: material \"a\": color: expected [r, g, b] or [r, g, b, a], got string \"xxx"},
        {"scene",
         [&] {
             TestWorld world;
             world.writeScene("Long", R"({"objects": [{"name": "A", "layer": )" + huge + "}]}");
             world.scenes().loadNow("Long");
             // Scene loading logs its errors instead of throwing, so errorOf would return nothing
             // here.
             return world.logText();
         },
         "got string \"xxx"},
    };
    for (const auto& example : cases) {
        const std::string error = example.load();
        EXPECT_THAT(error, HasSubstr(example.says)) << example.kind;
        // The dots show that the value was cut, and the size limit below leaves room for the file
        // path and the wording around it.
        EXPECT_THAT(error, HasSubstr("xxx...")) << example.kind;
        EXPECT_LT(error.size(), 400u) << example.kind;
    }
}

}  // namespace
}  // namespace platform
