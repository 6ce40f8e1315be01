/*
 * Checks that the Escape key runs the handler of the first step whose panel is active. The test
 * scene lists the help panel before the main one, and both close through a small behaviour defined
 * here. Each press lasts two frames, after which the test looks at which panels can still be
 * found. A second test loads a step without a panel and expects the load to fail.
 */
#include <gtest/gtest.h>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// A panel's close button handler.
class Closer : public platform::Behaviour {
public:
    // Registers the handler under the name that the scene's onBack entries use.
    static void describe(platform::TypeBuilder<Closer>& type) { type.method("Close", &Closer::Close); }
    void Close() { sceneObject().setActive(false); }
};

// Help over the main panel.
constexpr const char* MenuScene = R"({"objects": [
    {"id": "main", "name": "Main", "components": [{"type": "Closer"}]},
    {"id": "help", "name": "Help", "components": [{"type": "Closer"}]},
    {"name": "Back", "components": [{"type": "BackAction", "steps": [
        {"panel": {"ref": "help"}, "onBack": [{"ref": "help", "method": "Close"}]},
        {"panel": {"ref": "main"}, "onBack": [{"ref": "main", "method": "Close"}]}]}]}]})";

void pressBack(TestWorld& world) {
    auto& input = world.system<platform::Input>();
    input.pressKey(platform::KeyCode::Escape);
    world.step();
    input.releaseKey(platform::KeyCode::Escape);
    world.step();
}

TEST(BackAction, ClosesTheTopActivePanelOnePressAtATime) {
    TestWorld world;
    // The type must be registered before the load, because the scene data refers to it by name.
    world.types().add<Closer>("Closer");
    world.writeScene("Menu", MenuScene);
    ASSERT_TRUE(world.scenes().loadNow("Menu")) << world.logText();
    pressBack(world);
    EXPECT_EQ(world.find("Help"), nullptr);
    EXPECT_NE(world.find("Main"), nullptr) << "one press closes one panel";
    pressBack(world);
    EXPECT_EQ(world.find("Main"), nullptr);
    // No panel is left now, and a press with nothing to close must pass without an error.
    pressBack(world);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST(BackAction, AStepNeedsItsPanel) {
    TestWorld world;
    world.writeScene("Bad", R"({"objects": [{"name": "Back", "components": [{"type": "BackAction",
        "steps": [{"onBack": []}]}]}]})");
    EXPECT_FALSE(world.scenes().loadNow("Bad"));
    EXPECT_TRUE(world.logged("\"panel\" must name the panel the step closes")) << world.logText();
}

}  // namespace
