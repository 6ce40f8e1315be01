/*
 * Tests a parser for timed input scripts, whose lines hold a time in seconds, a verb and its
 * arguments. Verbs and their argument names are registered first, then text is parsed or a file
 * loaded, and pollDue hands out the events whose time has come. The tests compare event order, the
 * frame in which an event falls due, and the source named in errors.
 */
#include "platform/services/scripted_input/InputScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::HasSubstr;

// One verb without arguments and one with three cover both forms of the argument count message.
// The order of registration is the order in which "known verbs" lists them.
InputScript withVerbs() {
    InputScript script;
    script.addVerb("quit", {});
    script.addVerb("call", {"PATH", "COMPONENT", "METHOD"});
    return script;
}

// "verb arg arg" for each event, to compare whole sequences.
std::vector<std::string> describe(const std::vector<ScriptEvent>& events) {
    std::vector<std::string> texts;
    for (const auto& event : events) {
        std::string text = event.verb;
        for (const auto& argument : event.arguments) text += " [" + argument + "]";
        // The source line is part of the text, so events with equal times can be told apart by
        // their place in the file.
        texts.push_back(text + " @" + std::to_string(event.line));
    }
    return texts;
}

TEST(InputScript, EventsComeInTimeOrderTiesInFileOrder) {
    InputScript script = withVerbs();
    script.parse(
        "# warm-up\n"
        "2 quit\n"
        "\n"
        "  0.5\tcall Canvas/Menu MainMenuUI btn_Play   # the play button\n"
        "0.5 call \"Canvas/Main Menu\" Ui \"on#1\"\r\n"
        "1e-1 call a b c\n",
        "demo.txt");
    EXPECT_EQ(describe(script.pollDue(1.0)), (std::vector<std::string>{
                                                 "call [a] [b] [c] @6",
                                                 "call [Canvas/Menu] [MainMenuUI] [btn_Play] @4",
                                                 "call [Canvas/Main Menu] [Ui] [on#1] @5",
                                             }));
    EXPECT_TRUE(script.pollDue(1.5).empty());
    EXPECT_EQ(describe(script.pollDue(10)), (std::vector<std::string>{"quit @2"}));
    EXPECT_TRUE(script.pollDue(20).empty());
}

// Adding a rounded 1/60 sixty times need not give exactly 1, yet the event must be due after the
// 60th addition, not the 61st.
TEST(InputScript, AnEventIsDueInTheFrameThatReachesItsTimeBySummedFrameTimes) {
    InputScript script = withVerbs();
    script.parse("1 quit\n", "demo.txt");
    double runTime = 0;
    int frames = 0;
    while (script.pollDue(runTime).empty()) {
        runTime += 1.0 / 60;
        ++frames;
    }
    EXPECT_EQ(frames, 60);
}

TEST(InputScript, MalformedLinesNameTheSourceAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc quit", "bad time 'abc'"},
        {"-1 quit", "bad time '-1'"},
        {"1s quit", "bad time '1s'"},
        {"nan quit", "bad time 'nan'"},
        {"inf quit", "bad time 'inf'"},
        {"3", "expected a verb after the time"},
        {"3 # quit", "expected a verb after the time"},
        {"3 jump", "unknown verb 'jump' (known verbs: quit, call)"},
        {"3 QUIT", "unknown verb 'QUIT'"},
        {"3 quit now", "quit takes no arguments, got 1"},
        {"3 call Canvas MainMenuUI", "call takes 3 arguments (PATH COMPONENT METHOD), got 2"},
        {"3 call a b c d", "call takes 3 arguments (PATH COMPONENT METHOD), got 4"},
        {"3 call \"Canvas/Main Menu b c", "a double quote is not closed"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        InputScript script = withVerbs();
        try {
            script.parse("0 quit\n# fine so far\n\n" + line + "\n9 quit\n", "scripts/demo.txt");
            ADD_FAILURE() << "no ScriptError";
        } catch (const ScriptError& error) {
            EXPECT_THAT(error.what(), HasSubstr("scripts/demo.txt:4: " + message));
        }
    }
}

TEST(InputScript, LoadReadsTheFileAndNamesItWhenUnreadable) {
    testing_support::TempDir dir;
    // No newline ends the file, and time 0 is due at the very first poll.
    dir.write("s.txt", "0 quit");
    InputScript script = withVerbs();
    script.load(dir.file("s.txt"));
    EXPECT_EQ(script.sourceName(), dir.file("s.txt"));
    EXPECT_EQ(script.pollDue(0).size(), 1u);
    try {
        script.load(dir.file("missing.txt"));
        ADD_FAILURE() << "no ScriptError";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("script '" + dir.file("missing.txt") + "': cannot read"));
    }
}

}  // namespace
}  // namespace platform
