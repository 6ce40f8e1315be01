#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "support/GameProcess.h"
#include "support/Mutation.h"
#include "support/TestWorld.h"

using testing_support::nestedArrays;
using testing_support::TestWorld;

namespace {

// A field value nested `depth` deep: within the limit it reaches the field's codec, past it
// the parser stops it.
std::string deepField(int depth) { return R"({"objects": [{"name": "A", "tag": )" + nestedArrays(depth) + "}]}"; }

// Damaged copies of a real scene and of the inputs that once crashed the loader (a prefab
// inside itself, values nested deeper than the stack takes): each either loads or fails with
// one error line, and the engine goes on (the sanitizer build turns any memory fault into a
// failure).
TEST(SceneMutation, DamagedScenesLoadOrFailWithOneErrorLine) {
    const std::string seeds[] = {
        testing_support::readText(CS_TEST_ASSETS_DIR "/scenes/Machines.json"),
        R"({"prefabs":{"Loop":{"name":"Loop","children":[{"prefab":"Loop"}]}},"objects":[{"prefab":"Loop"}]})",
        R"({"prefabs":{"A":{"name":"A","children":[{"prefab":"B"}]},"B":{"name":"B","children":[{"prefab":"A"}]}},
            "objects":[{"name":"Root","children":[{"prefab":"B"}]}]})",
        deepField(250),
        deepField(5000),
    };
    ASSERT_FALSE(seeds[0].empty());
    std::mt19937 random(20261223);
    for (int round = 0; round < 300; ++round) {
        const std::string alphabet = "{}[]\":,0123456789-.eE truefalsn\\/";
        const std::string damaged = testing_support::mutated(testing_support::seedOf(seeds, round), random, alphabet);
        TestWorld world;
        world.writeScene("Machines", damaged);
        const bool loaded = world.scenes().loadNow("Machines");
        if (loaded) {
            world.step(3);
        } else {
            EXPECT_EQ(world.errors().size(), 1u) << "round " << round << "\n" << world.logText();
        }
    }
}

// Values of the wrong kind or shape anywhere in a well-formed scene.
nlohmann::json strangeValue(std::mt19937& random) {
    switch (random() % 10) {
        case 0: return nullptr;
        case 1: return -1;
        case 2: return 1e30;
        case 3: return "Canvas/../..";
        case 4: return nlohmann::json::array({1, "x", nullptr});
        case 5: return nlohmann::json{{"ref", "nowhere"}};
        case 6: return nlohmann::json{{"prefab", 7}};
        case 7: return nlohmann::json{{"prefab", "Loop"}};
        case 8: return nlohmann::json::parse(nestedArrays(300));
        default: return true;
    }
}

// A pointer to a random value inside `document` (objects and arrays included).
nlohmann::json* pick(nlohmann::json& document, std::mt19937& random) {
    nlohmann::json* at = &document;
    while ((at->is_object() || at->is_array()) && !at->empty() && random() % 4 != 0) {
        auto it = at->begin();
        std::advance(it, random() % at->size());
        at = &*it;
    }
    return at;
}

// Wrong values, a use of a prefab that contains itself and values nested past the limit, anywhere.
TEST(SceneMutation, WrongValuesAnywhereLoadOrFailWithOneErrorLine) {
    auto original = nlohmann::json::parse(testing_support::readText(CS_TEST_ASSETS_DIR "/scenes/Machines.json"));
    original["prefabs"]["Loop"] = {{"name", "Loop"}, {"children", {{{"prefab", "Loop"}}}}};
    std::mt19937 random(7);
    for (int round = 0; round < 150; ++round) {
        nlohmann::json damaged = original;
        *pick(damaged, random) = strangeValue(random);
        TestWorld world;
        world.writeScene("Machines", damaged.dump());
        if (world.scenes().loadNow("Machines")) {
            world.step(3);
        } else {
            EXPECT_EQ(world.errors().size(), 1u) << "round " << round << "\n" << world.logText();
        }
    }
}

}  // namespace
