/*
 * Checks how scene JSON becomes objects, through repeated keys, prefabs built on prefabs, grids
 * and an oversized number. Each test writes a scene called Test, then either loads it and inspects
 * the live objects or compiles it and inspects the blueprint. Both paths find components by
 * registered type name, so the fixture registers Crate before a scene is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneCompiler.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// One number and one text are enough to tell which layer of a scene or prefab set which field.
class Crate : public Behaviour {
public:
    int weight = 0;
    std::string label;
    static void describe(TypeBuilder<Crate>& type) {
        type.field("weight", &Crate::weight).field("label", &Crate::label);
    }
};

class SceneReader : public ::testing::Test {
protected:
    SceneReader() { world.types().add<Crate>("Crate"); }
    bool load(const std::string& json) {
        world.writeScene("Test", json);
        return world.scenes().loadNow("Test");
    }
    // Hands back the blueprint instead of loading the scene, so a test can compare compiled data
    // by address.
    std::unique_ptr<SceneBlueprint> compile(const std::string& json) {
        world.writeScene("Test", json);
        return SceneCompiler::compile("Test", world.dir().file("scenes/Test.json"), world.types(),
                                      world.assets());
    }
    // The object and its Crate must exist, since neither pointer is checked here.
    Crate& crate(const char* path) { return *world.find(path)->getComponent<Crate>(); }
    TestWorld world;
};

// A key written twice counts once, with its last value, lists included.
TEST_F(SceneReader, RepeatedKeysTakeTheLastValue) {
    ASSERT_TRUE(load(R"({ "objects": [
        { "name": "First", "name": "Box",
          "components": [ { "type": "Crate", "weight": 1 } ],
          "components": [ { "type": "Crate", "weight": "heavy", "weight": 5 } ],
          "children": [ { "name": "Lost" } ], "children": [ { "name": "Kept" } ] } ] })"))
        << world.logText();
    SceneObject* box = world.find("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform().childCount(), 1);
    EXPECT_EQ(box->transform().child(0).sceneObject().name(), "Kept");
    // The first list's weight of 1 goes with that list, and in the second list the text "heavy"
    // gives way to 5 before it can count as a wrong type.
    EXPECT_EQ(crate("Box").weight, 5);
    EXPECT_EQ(box->components().size(), 2u) << "one Crate besides the transform";
}

// A prefab built on another: each level's components merge into the ones below by type.
TEST_F(SceneReader, PrefabOnPrefabMergesComponentsAtEveryLevel) {
    ASSERT_TRUE(load(R"({
      "prefabs": {
        "base": { "name": "Base", "components": [ { "type": "Crate", "weight": 1, "label": "base" } ],
                  "children": [ { "name": "Lid" } ] },
        "heavy": { "prefab": "base", "name": "Heavy", "components": [ { "type": "Crate", "weight": 9 } ],
                   "children": [ { "name": "Strap" } ] } },
      "objects": [ { "prefab": "heavy", "components": [ { "type": "Crate", "label": "mine" } ],
                     "children": [ { "name": "Tag" } ] } ] })"))
        << world.logText();
    // Weight goes from 1 in base to 9 in heavy, and the object leaves it alone. The label passes
    // heavy unchanged and becomes "mine" at the object. Children are appended instead, innermost
    // prefab first.
    EXPECT_EQ(crate("Heavy").weight, 9);
    EXPECT_EQ(crate("Heavy").label, "mine");
    Transform& heavy = world.find("Heavy")->transform();
    ASSERT_EQ(heavy.childCount(), 3);
    EXPECT_EQ(heavy.child(0).sceneObject().name(), "Lid");
    EXPECT_EQ(heavy.child(1).sceneObject().name(), "Strap");
    EXPECT_EQ(heavy.child(2).sceneObject().name(), "Tag");
}

// Copies of a grid, and the children of those copies, share one compiled copy of their fields.
TEST_F(SceneReader, GridCopiesShareCompiledFields) {
    const auto blueprint = compile(R"({
      "prefabs": { "pallet": { "name": "Pallet", "components": [ { "type": "Crate", "weight": 2 } ],
                               "children": [ { "name": "Load", "components": [ { "type": "Crate", "label": "top" } ] } ] } },
      "objects": [ { "prefab": "pallet", "grid": { "count": [3, 1, 2], "step": [1, 0, 1] } },
                   { "name": "Single", "components": [ { "type": "Crate", "weight": 2 } ] } ] })");
    // The grid makes 3 x 1 x 2 = 6 pallets of two objects each: pallets at even indices 0 to 10,
    // loads right after them, and Single at 12.
    ASSERT_EQ(blueprint->objects.size(), 13u);
    const auto settersOf = [&](size_t object) {
        return blueprint->componentsOf(blueprint->objects[object])[0].setters.get();
    };
    for (size_t copy = 1; copy < 6; ++copy) {
        EXPECT_EQ(settersOf(copy * 2), settersOf(0)) << "pallet " << copy;
        EXPECT_EQ(settersOf(copy * 2 + 1), settersOf(1)) << "load " << copy;
    }
    EXPECT_NE(settersOf(12), settersOf(0)) << "equal text elsewhere is compiled on its own";
    // The farthest corner is (3 - 1) * 1, 0, (2 - 1) * 1.
    EXPECT_EQ(blueprint->objects[10].position, glm::vec3(2, 0, 1)) << "the last copy";
}

TEST_F(SceneReader, ANumberPastSixtyFourBitsIsOneErrorNamingTheFile) {
    // A good scene loads first, so the refused one has something to leave in place.
    ASSERT_TRUE(load(R"({ "objects": [ { "name": "Survivor" } ] })"));
    EXPECT_FALSE(load(R"({ "objects": [ { "name": "A", "layer": 123456789012345678901234567890 } ] })"));
    ASSERT_EQ(world.errors().size(), 1u) << world.logText();
    EXPECT_NE(world.errors()[0].find("Test.json: malformed JSON"), std::string::npos) << world.errors()[0];
    EXPECT_NE(world.find("Survivor"), nullptr);
}

}  // namespace
