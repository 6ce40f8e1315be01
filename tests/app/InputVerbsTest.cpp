/*
 * Follows input verbs from script text to what Input reports. parsed() turns text into a script,
 * runDue() runs the events that are due against the engine, and world.step() advances a frame so
 * that held and one-frame input can be told apart. Bad arguments are caught earlier, in parsed(),
 * before any event runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScriptVerbs.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "support/TestWorld.h"

namespace app {
namespace {

using testing::HasSubstr;

// The verbs must be added before parsing, because parsing already checks verb arguments and throws
// ScriptError.
platform::InputScript parsed(const std::string& text) {
    platform::InputScript script;
    addScriptVerbs(script);
    script.parse(text, "t.txt");
    return script;
}

void runDue(platform::Engine& engine, platform::InputScript& script, double time) {
    for (const auto& event : script.pollDue(time)) runScriptEvent(engine, event, "t.txt:" + std::to_string(event.line));
}

TEST(InputVerbs, AxisHoldsUntilChangedAndKeyIsAOneFramePress) {
    testing_support::TestWorld world;
    platform::Input& input = world.system<platform::Input>();
    // A key can be given by name or by number: 48 is expected to arrive as Alpha0.
    platform::InputScript script = parsed("0 axis MCLR -1\n0 key Alpha7\n0 key 48\n1 axis MCLR 0.25\n");
    runDue(world.engine(), script, 0);
    world.step();
    EXPECT_EQ(input.axis("MCLR"), -1);
    EXPECT_TRUE(input.keyDown(platform::KeyCode::Alpha7));
    EXPECT_TRUE(input.keyDown(platform::KeyCode::Alpha0));
    // The second step separates the two kinds of input: the axis stays at -1 while the key press
    // is over.
    world.step();
    EXPECT_EQ(input.axis("MCLR"), -1);
    EXPECT_FALSE(input.keyDown(platform::KeyCode::Alpha7));
    runDue(world.engine(), script, 1);
    EXPECT_FLOAT_EQ(input.axis("MCLR"), 0.25f);
}

TEST(InputVerbs, BadValuesAndKeysFailTheParseNamingTheLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    for (const Case& c : {Case{"0 axis MCLR 1.5", "t.txt:2: axis: VALUE must be a number from -1 to 1, got '1.5'"},
                          Case{"0 axis MCLR left", "t.txt:2: axis: VALUE must be a number from -1 to 1, got 'left'"},
                          Case{"0 key Alpha10", "t.txt:2: key: unknown key 'Alpha10'"},
                          Case{"0 axis MCLR", "t.txt:2: axis takes 2 arguments (NAME VALUE), got 1"}}) {
        try {
            parsed(std::string("0 quit\n") + c.line + "\n");
            ADD_FAILURE() << c.line;
        } catch (const platform::ScriptError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace app
