/*
 * Checks component fields that hold an ObjectTemplate: a scene file names a prefab or one of its
 * own objects there, and instantiate later makes live copies from it. The fixture registers the
 * component types, then load writes a scene, loads it and returns its Spawner, whose brick field
 * the tests hand to instantiate. Brick notes its weight and position as it wakes, which shows
 * whether a copy was complete by then. Faulty templates fail the load, an unset one the
 * instantiate call.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Scene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class Spawner : public Behaviour {
public:
    ObjectTemplate brick;
    static void describe(TypeBuilder<Spawner>& type) { type.field("brick", &Spawner::brick); }
};

// Records what its fields held when it woke.
class Brick : public Behaviour {
public:
    int weight = 0;
    // Stays -1 if onCreate has not run; 0 would mean it ran before the weight was filled in.
    int weightWhenCreated = -1;
    glm::vec3 positionWhenCreated{-1};
    static void describe(TypeBuilder<Brick>& type) { type.field("weight", &Brick::weight); }
    void onCreate() override {
        weightWhenCreated = weight;
        positionWhenCreated = transform().position();
    }
};

class ObjectTemplates : public ::testing::Test {
protected:
    // Scene files refer to components by these names, so they are registered before a test loads
    // anything.
    ObjectTemplates() {
        world.types().add<Spawner>("Spawner");
        world.types().add<Brick>("Brick");
    }
    Spawner& load(const std::string& json) {
        world.writeScene("Yard", json);
        EXPECT_TRUE(world.scenes().loadNow("Yard")) << world.logText();
        return *world.findComponent<Spawner>();
    }
    TestWorld world;
};

TEST_F(ObjectTemplates, PrefabTemplateIsCopiedAtAPoseAndWakesFinished) {
    Spawner& spawner = load(R"({
      "prefabs": { "brick": { "name": "Brick", "components": [ { "type": "Brick", "weight": 3 } ],
                              "children": [ { "name": "Mortar" } ] } },
      "objects": [ { "name": "Wall", "position": [10, 0, 0], "components": [ { "type": "Spawner", "brick": { "prefab": "brick" } } ] } ] })");
    Transform& wall = spawner.transform();
    SceneObject& copy = instantiate(world.engine(), spawner.brick, {11, 2, 0}, glm::quat(1, 0, 0, 0), &wall);
    SceneObject& second = instantiate(world.engine(), spawner.brick, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    auto* brick = copy.getComponent<Brick>();
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->weightWhenCreated, 3);
    EXPECT_EQ(brick->positionWhenCreated, glm::vec3(11, 2, 0));
    EXPECT_EQ(copy.transform().parent(), &wall);
    // The pose given to instantiate is a world pose: x 11 under a wall at x 10 leaves a local x of
    // 1.
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(copy.transform().child(0).sceneObject().name(), "Mortar");
    EXPECT_NE(&second, &copy);
    // The roots are Wall and the second copy, which was given no parent; the first copy hangs
    // below Wall.
    EXPECT_EQ(world.activeScene().roots().size(), 2u);
}

TEST_F(ObjectTemplates, ObjectOfTheFileServesAsTemplate) {
    Spawner& spawner = load(R"({ "objects": [
        { "id": "model", "name": "Model", "active": false, "components": [ { "type": "Brick", "weight": 7 } ] },
        { "name": "Spawner", "components": [ { "type": "Spawner", "brick": { "ref": "model" } } ] } ] })");
    // The template here is a live object of the scene, found by its id, not a prefab.
    SceneObject& copy = instantiate(world.engine(), spawner.brick, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(copy.activeSelf()) << "the copy keeps the template's own active flag";
    copy.setActive(true);
    EXPECT_EQ(copy.getComponent<Brick>()->weightWhenCreated, 7);
}

TEST_F(ObjectTemplates, BadTemplatesFailTheLoad) {
    world.writeScene("Yard", R"({ "objects": [ { "name": "S", "components": [ { "type": "Spawner", "brick": { "prefab": "nope" } } ] } ] })");
    EXPECT_FALSE(world.scenes().loadNow("Yard"));
    EXPECT_TRUE(world.logged("field \"brick\": unknown prefab \"nope\"")) << world.logText();
    // The template is the very object that holds the field, so laying it out would need another
    // copy of itself without end; the load stops at a depth limit.
    world.writeScene("Yard", R"({ "objects": [ { "id": "s", "name": "S", "components": [ { "type": "Spawner", "brick": { "ref": "s" } } ] } ] })");
    EXPECT_FALSE(world.scenes().loadNow("Yard"));
    EXPECT_TRUE(world.logged("templates nest too deep")) << world.logText();
    // Templates count with the scene's own objects, or each could be as large as a scene.
    world.writeScene("Yard", R"({ "prefabs": { "pile": { "name": "Pile", "children": [ { "name": "Brick", "grid": { "count": [600, 1000, 1] } } ] } },
        "objects": [ { "prefab": "pile" }, { "name": "S", "components": [ { "type": "Spawner", "brick": { "prefab": "pile" } } ] } ] })");
    EXPECT_FALSE(world.scenes().loadNow("Yard"));
    EXPECT_TRUE(world.logged("field \"brick\": ")) << world.logText();
    EXPECT_TRUE(world.logged("past 1000000 objects")) << world.logText();
}

TEST_F(ObjectTemplates, UnsetTemplateIsAMissingReference) {
    Spawner& spawner = load(R"({ "objects": [ { "name": "S", "components": [ { "type": "Spawner" } ] } ] })");
    EXPECT_THROW(instantiate(world.engine(), spawner.brick, {0, 0, 0}, glm::quat(1, 0, 0, 0)), MissingReference);
}

}  // namespace
