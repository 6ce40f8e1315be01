/*
 * Runs a table of label texts through game::nextCount on one reused Text: a valid text must give
 * its number plus one, and a bad one must throw an error that names the label and quotes the text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "game/tasks/CountLabel.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

namespace {

// What the jobs' shared labels may hold, and the count that follows (none: an error).
TEST(CountLabel, AWholeNumberCountsOnAnythingElseIsNamedWithItsLabel) {
    struct Case {
        const char* text;
        std::optional<int> next;
    };
    // Blanks around the number and a single sign are accepted. The last two fail on range:
    // 99999999999 does not fit a 32-bit int, and 2147483647 does, but its successor would
    // overflow.
    const Case cases[] = {{"0", 1},
                          {"41", 42},
                          {" 7\n", 8},
                          {"+3", 4},
                          {"-2", -1},
                          {"", std::nullopt},
                          {"1.0", std::nullopt},
                          {"3 parts", std::nullopt},
                          {"+-3", std::nullopt},
                          {"99999999999", std::nullopt},
                          {"2147483647", std::nullopt}};
    testing_support::TestWorld world;
    platform::Text& label = world.createObject("Count").addComponent<platform::Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        label.text = c.text;
        if (c.next) {
            EXPECT_EQ(game::nextCount(label), *c.next);
            continue;
        }
        try {
            game::nextCount(label);
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "counted on";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(),
                        testing::HasSubstr("the count label \"Count\" holds \"" + std::string(c.text) + "\""));
        }
    }
}

}  // namespace
