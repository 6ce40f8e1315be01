/*
 * Builds a small concrete-pouring scene from JSON text and plays it with simulated taps and
 * simulated time. The fixture loads the scene into a fresh world, finds objects by path and reads
 * back what the job did to them: a part's y scale, the button's lock, the particle emission and
 * the truck's parameters. One round is a press, five seconds of running time and a call of
 * OnButton, without which the next press would find the button still locked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/tasks/JobScene.h"
#include "game/tasks/Missioin4.h"
#include "platform/services/animation/Animator.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/frontend/particles/ParticleSystem.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/RectTransform.h"
#include "support/TestWorld.h"

using namespace platform;
using tasks_testing::said;

namespace {

// The order here is the order of filling, and Heights[i] is the y scale at which Parts[i] must
// end, so the two arrays have to stay in step.
const char* const Parts[] = {"Base", "Pillar1", "Pillar2", "Pillar3", "Pillar4"};
const float Heights[] = {2.91f, 1.9195f, 1.9195f, 1.9195f, 1.9195f};

// The truck with its parameters, the pour button, the concrete and five parts 0.1 high
// (`pillar1Height` for the first pillar).
std::string pourScene(float pillar1Height) {
    std::string parts;
    for (const char* part : Parts) {
        const float height = std::string(part) == "Pillar1" ? pillar1Height : 0.1f;
        parts += R"(, { "id": ")" + std::string(part) + R"(", "name": ")" + part + R"(", "scale": [1, )" +
                 std::to_string(height) + R"(, 1] })";
    }
    return R"({ "objects": [
        { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "id": "pour", "name": "Pour", "components": [
                { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                  "sizeDelta": [200, 100], "anchoredPosition": [100, 100] },
                { "type": "Image" }, { "type": "Button" } ] } ] },
        { "id": "concrete", "name": "Chute", "components": [ { "type": "ParticleSystem", "emission": false } ] },
        { "name": "Truck", "components": [
            { "type": "Animator", "states": [ { "name": "Parked" } ], "parameters": ["part1", "part2", "part3", "part4"] },
            { "type": "Missioin4", "ConcreteOn": { "ref": "pour" }, "Concrete": { "ref": "concrete" },
              "Truck": { "path": "Truck" }, "Base": { "ref": "Base" }, "pillar1": { "ref": "Pillar1" },
              "pillar2": { "ref": "Pillar2" }, "pillar3": { "ref": "Pillar3" }, "pillar4": { "ref": "Pillar4" } } ] })" +
           parts + ", " + tasks_testing::levelControllerObjects() + " ] }";
}

class Pour : public testing::Test {
protected:
    void load(float pillar1Height = 0.1f) {
        world.usePrefs();
        world.writeScene("Pour", pourScene(pillar1Height));
        // A failed ASSERT leaves only load(); the test body that called it runs on.
        ASSERT_TRUE(world.scenes().loadNow("Pour")) << world.logText();
        world.step();
    }
    Engine& engine() { return world.engine(); }
    SceneObject& object(const std::string& path) {
        if (SceneObject* found = world.find(path)) return *found;
        throw std::runtime_error("no active object " + path + " in:\n" + world.logText());
    }
    float height(const char* part) { return object(part).transform().localScale().y; }
    Button& button() { return *object("Canvas/Pour").getComponent<Button>(); }
    bool flowing() { return object("Chute").getComponent<ParticleSystem>()->emission; }
    Animator& truck() { return *object("Truck").getComponent<Animator>(); }
    game::Missioin4& job() { return *object("Truck").getComponent<game::Missioin4>(); }
    // A finger's tap on the pour button.
    void press() {
        Input& input = world.system<Input>();
        const glm::vec2 centre = RectTransform::screenRectOf(object("Canvas/Pour")).center();
        // The step between down and up gives each event a frame of its own, so a tap takes two
        // frames of game time.
        input.pointerDown(centre);
        world.step();
        input.pointerUp(centre);
        world.step();
    }

    testing_support::TestWorld world;
};

// Five rounds of: press, 5 s of pouring with the button locked, the truck sent on, the scene
// unlocking the button. Presses and starts while a fill runs change nothing.
TEST_F(Pour, EachPressFillsTheNextPartOnceAndSendsTheTruckOn) {
    load();
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(Parts[step]);
        ASSERT_TRUE(button().interactable);
        press();
        EXPECT_FALSE(button().interactable);
        EXPECT_TRUE(flowing());
        // Half of the five seconds: the base should stand at (0.1 + 2.91) / 2 = 1.505, a pillar at
        // about 1.01. The tolerance of 0.05 absorbs the frames the tap itself took.
        world.run(2.5);
        EXPECT_NEAR(height(Parts[step]), (0.1f + Heights[step]) / 2, 0.05) << "rising evenly";
        // Were the fill restarted by this tap or by the direct call, the part could not be at its
        // full height 2.5 s later.
        press();
        job().ConcreteStart();
        world.run(2.5);
        EXPECT_FLOAT_EQ(height(Parts[step]), Heights[step]);
        // The last part has no successor, and Parts[5] would lie outside the array.
        if (step < 4) {
            EXPECT_FLOAT_EQ(height(Parts[step + 1]), 0.1f) << "the next part waits for its own press";
        }
        EXPECT_FALSE(flowing());
        EXPECT_FALSE(button().interactable);
        // The parameters add up: after the first round only part1 is set, after the fourth all
        // four, and the fifth round changes none of them.
        for (int parameter = 1; parameter <= 4; ++parameter)
            EXPECT_EQ(truck().getBool("part" + std::to_string(parameter)), parameter <= step + 1) << parameter;
        job().OnButton();
    }
    world.run(1.9);
    EXPECT_EQ(said(world, "Level Complete Fun"), 0);
    world.run(0.2);
    EXPECT_EQ(said(world, "Level Complete Fun"), 1);
    press();
    world.run(5);
    EXPECT_FALSE(flowing()) << "nothing is left to fill";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(Pour, APartTallerThanItsTargetShrinksToIt) {
    load(3);
    // The base is first in the order, so it has to be filled and the button unlocked before a
    // press reaches the first pillar.
    press();
    world.run(5);
    job().OnButton();
    press();
    world.run(2.5);
    // (3 + 1.9195) / 2 is about 2.46: the same even motion, only downwards.
    EXPECT_NEAR(height("Pillar1"), (3 + 1.9195f) / 2, 0.05);
    world.run(2.5);
    EXPECT_FLOAT_EQ(height("Pillar1"), 1.9195f);
}

}  // namespace
