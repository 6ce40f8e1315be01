/*
 * Replaces a small scene with a large one through the scene manager and checks when the switch
 * happens, in what order objects go and come, and what stays. The fixture loads the small scene
 * before each test, and components report their lifecycle calls to one shared list. A requested
 * load only takes effect while the world steps, so the tests request, look, step and look again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/engine/TypeRegistry.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Shared by all tracers, so it shows the order of calls across objects and scenes. It outlives
// each test and has to be emptied by hand.
std::vector<std::string> events;

class Tracer : public Behaviour {
public:
    void onCreate() override { events.push_back(sceneObject().name() + ":create"); }
    void onDisable() override { events.push_back(sceneObject().name() + ":disable"); }
    void onDestroy() override { events.push_back(sceneObject().name() + ":destroy"); }
};

// Sees, when created, whether another root of its scene is already active.
class Looker : public Behaviour {
public:
    bool sawOther = false;
    // "Late" is the last object of its scene and "Early" the first, so the search succeeds only if
    // all roots are active before any onCreate runs.
    void onCreate() override { sawOther = engine().find("Late") != nullptr; }
};

class SceneLoad : public ::testing::Test {
protected:
    // Types are registered before the load that needs them. The order of writing matters too: the
    // tests expect "Second" to have build index 1.
    SceneLoad() {
        events.clear();
        world.types().add<Tracer>("Tracer");
        world.types().add<Looker>("Looker");
        world.writeScene("First", R"({ "objects": [
            { "name": "Early", "components": [ { "type": "Looker" } ] },
            { "name": "Old", "components": [ { "type": "Tracer" } ] },
            { "name": "Late" } ] })");
        // The thousands of fillers give an asynchronous load enough work to spread over several
        // frames. The array stays open here and is closed when the scene is written.
        std::string big = R"({ "objects": [ { "name": "New", "components": [ { "type": "Tracer" } ] })";
        for (int i = 0; i < 5000; ++i) big += R"(, { "name": "Filler" })";
        world.writeScene("Second", big + "] }");
        // This load already records "Old:create", which is why tests that compare events clear the
        // list again.
        world.scenes().loadNow("First");
    }
    TestWorld world;
};

TEST_F(SceneLoad, ObjectsOfANewSceneSeeEachOtherWhenCreated) {
    EXPECT_TRUE(world.find("Early")->getComponent<Looker>()->sawOther);
}

TEST_F(SceneLoad, LoadRequestAppliesAtTheEndOfTheFrame) {
    world.scenes().loadScene("Second");
    EXPECT_NE(world.find("Old"), nullptr);
    events.clear();
    world.step();
    EXPECT_EQ(world.find("Old"), nullptr);
    ASSERT_NE(world.find("New"), nullptr);
    // The old scene is fully taken down, disable before destroy, before anything in the new one is
    // created.
    EXPECT_EQ(events, (std::vector<std::string>{"Old:disable", "Old:destroy", "New:create"}));
    EXPECT_EQ(world.activeScene().name(), "Second");
    EXPECT_EQ(world.activeScene().buildIndex(), 1);
    EXPECT_EQ(world.count("Scene loaded: Second"), 1);
}

TEST_F(SceneLoad, LoadByBuildIndexAndBadIndex) {
    world.scenes().loadScene(1);
    world.step();
    EXPECT_EQ(world.activeScene().name(), "Second");
    // With two scenes the valid indices are 0 and 1; a bad index is logged and leaves the current
    // scene in place.
    world.scenes().loadScene(7);
    world.step();
    EXPECT_TRUE(world.logged("build index 7 couldn't be loaded: the build has 2 scenes"));
    EXPECT_EQ(world.activeScene().name(), "Second");
}

TEST_F(SceneLoad, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto load = world.scenes().loadSceneAsync("Second");
    // Must be set before the first step, or the load could activate as soon as it is ready.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int frame = 0; frame < 20; ++frame) {
        world.step();
        progress.push_back(load->progress());
    }
    EXPECT_GT(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 0.9f; }), 1)
        << "progress is observable over several frames";
    // Equal neighbours count as sorted, so the frames spent waiting at 0.9 pass while any step
    // backwards fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_NE(world.find("Old"), nullptr);

    load->allowSceneActivation = true;
    world.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_NE(world.find("New"), nullptr);
}

TEST_F(SceneLoad, AsyncLoadOfFaultySceneFailsAndKeepsTheCurrentOne) {
    // "Nope" is not a registered type, so the load fails on its content, not on a missing file.
    world.writeScene("Broken", R"({ "objects": [ { "name": "X", "components": [ { "type": "Nope" } ] } ] })");
    auto load = world.scenes().loadSceneAsync("Broken");
    world.step(5);
    // A failed load also counts as done, so code waiting on isDone must ask failed() as well.
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(world.errors().size(), 1u);
    EXPECT_NE(world.find("Old"), nullptr);
}

TEST_F(SceneLoad, SurvivingObjectsOutliveLoads) {
    SceneObject& keeper = *world.find("Old");
    SceneObject& child = world.createObject("KeptChild", &keeper.transform());
    world.dontDestroyOnLoad(child);  // the whole root goes
    world.scenes().loadScene("Second");
    events.clear();
    world.step();
    // Comparing addresses proves that the same objects lived on, rather than new ones with the
    // same names.
    EXPECT_EQ(world.find("Old"), &keeper);
    EXPECT_EQ(world.find("Old/KeptChild"), &child);
    EXPECT_EQ(&keeper.scene(), &world.persistentScene());
    // Old carries a Tracer, so a missing disable or destroy event shows it was left undisturbed by
    // the switch.
    EXPECT_EQ(events, (std::vector<std::string>{"New:create"}));
}

}  // namespace
