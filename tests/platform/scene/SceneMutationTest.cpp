/*
 * Damages the Machines scene at random, first as raw text and then as parsed JSON, and loads the
 * damaged copy in a fresh world. A copy that loads is run for three frames, and one that is
 * refused must leave exactly one error in the log. Both tests use a fixed seed, so the round
 * number in a failure message leads to the same damage on the next run while the asset is
 * unchanged.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/SceneManager.h"
#include "support/GameProcess.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Damaged copies of a real scene: each either loads or fails with one error line, and the
// engine goes on (the sanitizer build turns any memory fault into a failure).
TEST(SceneMutation, DamagedScenesLoadOrFailWithOneErrorLine) {
    const std::string original = testing_support::readText(CS_TEST_ASSETS_DIR "/scenes/Machines.json");
    ASSERT_FALSE(original.empty());
    const std::string alphabet = "{}[]\":,0123456789-.eE truefalsn\\/";
    std::mt19937 random(20261223);
    for (int round = 0; round < 150; ++round) {
        std::string damaged = original;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int edit = 0; edit < edits; ++edit) {
            // The modulo needs text that is not empty. A round removes at most 4 x 8 = 32
            // characters, so a longer scene cannot run out.
            const size_t at = random() % damaged.size();
            switch (random() % 3) {
                case 0: damaged[at] = alphabet[random() % alphabet.size()]; break;
                // erase() stops at the end of the string, so a count that reaches past the tail is
                // fine.
                case 1: damaged.erase(at, 1 + random() % 8); break;
                default: damaged.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            }
        }
        TestWorld world;
        world.writeScene("Machines", damaged);
        const bool loaded = world.engine().scenes().loadNow("Machines");
        if (loaded) {
            // Damage that gets through loading may only matter once components run, hence the
            // frames.
            world.step(3);
        } else {
            EXPECT_EQ(world.errors().size(), 1u) << "round " << round << "\n" << world.logText();
        }
    }
}

// Values of the wrong kind or shape anywhere in a well-formed scene.
nlohmann::json strangeValue(std::mt19937& random) {
    switch (random() % 8) {
        case 0: return nullptr;
        case 1: return -1;
        case 2: return 1e30;
        case 3: return "Canvas/../..";
        case 4: return nlohmann::json::array({1, "x", nullptr});
        case 5: return nlohmann::json{{"ref", "nowhere"}};
        case 6: return nlohmann::json{{"prefab", 7}};
        default: return true;
    }
}

// A pointer to a random value inside `document` (objects and arrays included).
nlohmann::json* pick(nlohmann::json& document, std::mt19937& random) {
    nlohmann::json* at = &document;
    // Goes one level deeper with a chance of 3 in 4 and stops at a plain value or an empty
    // container. One time in four it stops at once and returns the root, so the whole document may
    // be replaced.
    while ((at->is_object() || at->is_array()) && !at->empty() && random() % 4 != 0) {
        auto it = at->begin();
        // Object iterators cannot jump by an offset, so std::advance walks them step by step.
        std::advance(it, random() % at->size());
        at = &*it;
    }
    return at;
}

TEST(SceneMutation, WrongValuesAnywhereLoadOrFailWithOneErrorLine) {
    const auto original = nlohmann::json::parse(testing_support::readText(CS_TEST_ASSETS_DIR "/scenes/Machines.json"));
    std::mt19937 random(7);
    for (int round = 0; round < 150; ++round) {
        nlohmann::json damaged = original;
        *pick(damaged, random) = strangeValue(random);
        TestWorld world;
        world.writeScene("Machines", damaged.dump());
        if (world.engine().scenes().loadNow("Machines")) {
            world.step(3);
        } else {
            EXPECT_EQ(world.errors().size(), 1u) << "round " << round << "\n" << world.logText();
        }
    }
}

}  // namespace
