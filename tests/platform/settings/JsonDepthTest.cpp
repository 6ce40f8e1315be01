/*
 * Checks the nesting limit for JSON, first on the parser callback alone and then through several
 * ways JSON is loaded. Each entry of dataFiles puts a given value into an otherwise valid input,
 * loads it and returns the error text, or an empty string on success. The parameterised tests feed
 * every entry one value far past the limit and one inside it.
 */
#include "platform/settings/JsonDepth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/animation/AnimationClips.h"
#include "platform/core/Assets.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/Settings.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::TempDir;
using testing_support::TestWorld;

// nested(3) is "[[[]]]": valid JSON with exactly that many levels.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonDepthLimit, AllowsTheLimitAndStopsOneLevelPast) {
    EXPECT_NO_THROW(nlohmann::json::parse(nested(maxJsonDepth), jsonDepthLimit()));
    // The surrounding object is a level of its own, so only maxJsonDepth - 1 arrays fit inside it.
    EXPECT_NO_THROW(nlohmann::json::parse("{\"a\": " + nested(maxJsonDepth - 1) + "}", jsonDepthLimit()));
    EXPECT_THROW(nlohmann::json::parse(nested(maxJsonDepth + 1), jsonDepthLimit()), JsonDepthError);
    EXPECT_THROW(nlohmann::json::parse("{\"a\": " + nested(maxJsonDepth) + "}", jsonDepthLimit()), JsonDepthError);
}

// The single key holds a JSON object, which lets the tests put nested values inside a setting.
Settings withTable() { return Settings({{"run.table", JsonObjectText{"{}"}, {}}}); }

// Catches std::exception and not one particular type, since the loaders need not throw the same
// one.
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
    const char* kind;
    const char* named;           // how the error names the file
    const char* allowedOutcome;  // of a deep value within the limit: "" (loads) or a part of its error
    std::function<std::string(const std::string& value)> load;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DataFile.
void PrintTo(const DataFile& file, std::ostream* out) { *out << file.kind; }

const DataFile dataFiles[] = {
    {"scene", "Deep.json: ", "",
     [](const std::string& value) {
         TestWorld world;
         world.writeScene("Deep", R"({"prefabs": {"p": {"tag": )" + value + R"(}}, "objects": [{"name": "A"}]})");
         world.engine().scenes().loadNow("Deep");
         // Scene errors are read from the world's log. A single one is returned as it is; with
         // several the whole log is returned.
         const auto errors = world.errors();
         return errors.empty() ? std::string() : errors.size() == 1 ? errors[0] : world.logText();
     }},
    {"buildList", "build.json: ", "",
     [](const std::string& value) {
         TestWorld world;
         world.dir().write("build/build.json", R"({"scenes": ["A"], "notes": )" + value + "}");
         return errorOf([&] { world.engine().scenes().useBuild(world.dir().file("build")); });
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
    const std::string error = GetParam().load(nested(100'000));
    EXPECT_THAT(error, HasSubstr(GetParam().named));
    // The limit is written out here, not built from maxJsonDepth, so a different number in the
    // message needs a change on this line too.
    EXPECT_THAT(error, HasSubstr("JSON nests too deep (more than 256 levels)"));
    EXPECT_LT(error.size(), 300u) << "the message shows no part of the value";
}

TEST_P(DeepJson, WithinTheLimitLoadsAsBefore) {
    // The ten spare levels leave room for the JSON around the value; the animations entry wraps it
    // deepest, in five levels.
    const std::string outcome = GetParam().load(nested(maxJsonDepth - 10));
    // Compares the first character, since allowedOutcome is a C string and comparing pointers
    // would not tell whether it is empty.
    if (*GetParam().allowedOutcome == '\0')
        EXPECT_EQ(outcome, "");
    else
        EXPECT_THAT(outcome, HasSubstr(GetParam().allowedOutcome));
    EXPECT_THAT(outcome, Not(HasSubstr("too deep")));
}

// The kind becomes part of the test's name, so each must be unique and use only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryFileKind, DeepJson, ::testing::ValuesIn(dataFiles),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace platform
