/*
 * Drives a menu loaded from scene data through the script verbs "click" and "pointer", and counts
 * the calls that arrive at the button's handler. A line of script is parsed, its due events are
 * run against the engine, and frames are stepped so that the input takes effect. The widgets'
 * values are also read back from the scene data, including one that is out of range and one that
 * is refused. Bad pointer arguments are caught while parsing, so that test needs no world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ScriptVerbs.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/scripted_input/InputScript.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/visual/Sprite.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Counts the calls made through a button's onClick. The scene finds the type and its method by the
// names they are registered under.
class ClickProbe : public Behaviour {
public:
    void Ping() { ++pings; }
    int pings = 0;
};

// A menu from scene data: "Play" (200 x 100 at 100, 100, with a label that covers it) calls
// Menu's ClickProbe.Ping; "Off" is an inactive button.
class MenuScreen : public testing::Test {
protected:
    // The type is registered before the load because the scene names both "ClickProbe" and "Ping".
    // The button refers to "menu", the id of an object that comes later in the same data. The fill
    // amount of 2 is deliberately beyond the full 1.
    MenuScreen() {
        world.types().add<ClickProbe>("ClickProbe").method("Ping", &ClickProbe::Ping);
        world.writeScene("Menu", R"({ "objects": [
            { "name": "Canvas", "components": [ { "type": "Canvas", "sortingOrder": 3 } ], "children": [
                { "name": "Play", "components": [
                    { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                      "sizeDelta": [200, 100], "anchoredPosition": [100, 100] },
                    { "type": "Image", "sprite": { "asset": "lock" }, "color": [1, 0, 0, 0.5], "fillAmount": 2 },
                    { "type": "Button", "onClick": [ { "ref": "menu", "method": "Ping" } ] } ],
                  "children": [ { "name": "Label", "components": [
                    { "type": "Text", "text": "Play", "fontSize": 30, "alignment": "MiddleCenter" } ] } ] },
                { "name": "Off", "active": false, "components": [ { "type": "Image" }, { "type": "Button" } ] } ] },
            { "id": "menu", "name": "Menu", "components": [ { "type": "ClickProbe" } ] } ] })");
        EXPECT_TRUE(world.scenes().loadNow("Menu")) << world.logText();
    }

    Engine& engine() { return world.engine(); }
    int pings() { return world.find("Menu")->getComponent<ClickProbe>()->pings; }
    // The line is put at time 0 so that polling at 0 returns it at once. A new script is made per
    // call, so a gesture spread over several calls holds together through the engine's input and
    // not through the script. The "t.txt:1" given here is the prefix that the error checks look
    // for.
    void run(const std::string& line, int frames = 1) {
        InputScript script;
        app::addScriptVerbs(script);
        script.parse("0 " + line, "t.txt");
        for (const auto& event : script.pollDue(0)) app::runScriptEvent(engine(), event, "t.txt:1");
        world.step(frames);
    }

    testing_support::TestWorld world;
};

// The sprite must be the very asset found under "lock", and the fill amount of 2 reads back as 1.
TEST_F(MenuScreen, SceneDataSetsTheWidgets) {
    const SceneObject& play = *world.find("Canvas/Play");
    const Image& image = *play.getComponent<Image>();
    EXPECT_EQ(image.sprite, world.assets().find<Sprite>("lock"));
    EXPECT_EQ(image.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    const Text& label = *world.find("Canvas/Play/Label")->getComponent<Text>();
    EXPECT_EQ(label.fontSize, 30);
    EXPECT_EQ(label.alignment, TextAlignment::MiddleCenter);
    EXPECT_EQ(world.find("Canvas")->getComponent<Canvas>()->sortingOrder, 3);

    // "Middle" is not one of the alignment names, so the load fails with a single error that gives
    // the object, the property and the names expected.
    world.writeScene("Bad", R"({ "objects": [ { "name": "Label", "components": [
        { "type": "Text", "alignment": "Middle" } ] } ] })");
    EXPECT_FALSE(world.scenes().loadNow("Bad"));
    EXPECT_THAT(world.errors(), ElementsAre(testing::AllOf(HasSubstr("Label"), HasSubstr("alignment"),
                                                           HasSubstr("expected one of UpperLeft"))));
}

// Play spans 100 to 300 across and 100 to 200 down, and its label lies over the tapped centre
// without blocking the press. The verb wants a Button on the named object itself: Label is active
// but has none, so it is refused just like the inactive Off, and the count stays at 1.
TEST_F(MenuScreen, ClickTapsTheCentreOfAnActiveButton) {
    run("click Canvas/Play", 2);
    EXPECT_EQ(pings(), 1);
    run("click Canvas/Off", 2);
    run("click Canvas/Play/Label", 2);
    EXPECT_EQ(pings(), 1);
    EXPECT_THAT(world.errors(), ElementsAre(HasSubstr("error: t.txt:1: click: no active button 'Canvas/Off'"),
                                            HasSubstr("error: t.txt:1: click: no active button 'Canvas/Play/Label'")));
}

// The first gesture moves from (150, 150) to (160, 170), both inside Play, and counts as a click.
// The second is released at x = 900, far outside, and does not.
TEST_F(MenuScreen, PointerFeedsThePlayersInput) {
    run("pointer down 150 150");
    run("pointer move 160 170");
    run("pointer up 160 170");
    EXPECT_EQ(pings(), 1);
    run("pointer down 150 150");
    run("pointer up 900 150");
    EXPECT_EQ(pings(), 1);
}

TEST(UiScriptVerbs, PointerArgumentsAreCheckedWhenParsing) {
    // Returns the parse error's text, or "no error" when the line is accepted; no event is run.
    const auto parseError = [](const std::string& line) -> std::string {
        InputScript script;
        app::addScriptVerbs(script);
        try {
            script.parse(line, "t.txt");
        } catch (const ScriptError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(parseError("0 pointer sideways 1 2"),
              "t.txt:1: pointer: ACTION must be down, move, up or cancel, got 'sideways'");
    EXPECT_EQ(parseError("0 pointer down 1 y"), "t.txt:1: pointer: Y must be a number of screen pixels, got 'y'");
    // Fractions of a pixel are accepted.
    EXPECT_EQ(parseError("0 pointer up 1.5 2"), "no error");
}

}  // namespace
}  // namespace platform
