/*
 * Checks how scene files become live objects: typed component fields, references between objects,
 * prefabs, grids, and the errors for bad data. The fixture registers two component types and an
 * asset, and its load helper writes JSON to the scene "Test" and loads it. Gadget has a field of
 * each supported kind and records the method calls that events make on it. Faulty scenes run
 * through one parameterised test, which also checks that the scene loaded before survives. The
 * last tests cover the object limit and missing files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/engine/Scene.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

enum class Mode { Off, Slow, Fast };
constexpr std::array<std::pair<Mode, std::string_view>, 3> modeNames{
    {{Mode::Off, "OFF"}, {Mode::Slow, "SLOW"}, {Mode::Fast, "FAST"}}};
// The parameter has no name because its type alone selects this overload. The returned span views
// the constant array above, so it stays valid for the whole run.
std::span<const std::pair<Mode, std::string_view>> enumEntries(Mode) { return modeNames; }

struct Clip {
    std::string name;
};

// A record: a plain struct read member by member.
struct Range {
    float low = 0;
    float high = 1;
    Handle<SceneObject> target;

    // The words given to expects appear in the error for a value that isn't an object. The call to
    // required applies to the member just before it, so "low" must be present while "high" and
    // "target" may be left out and keep their defaults. Member names are listed in errors in the
    // order given here.
    static void describe(RecordBuilder<Range>& record) {
        record.expects("a range object")
            .member("low", &Range::low)
            .required("must be given")
            .member("high", &Range::high)
            .member("target", &Range::target);
    }
};

// One field of every kind scene data can set.
class Gadget : public Behaviour {
public:
    float speed = 0;
    int count = 0;
    bool on = false;
    std::string label;
    glm::vec3 offset{0};
    Color tint;
    std::vector<int> steps;
    Mode mode = Mode::Off;
    Handle<SceneObject> panel;
    Handle<Transform> pivot;
    Handle<Gadget> partner;
    std::vector<Handle<SceneObject>> levels;
    std::shared_ptr<Clip> clip;
    std::vector<EventBinding> onClick;
    Range range;
    // Not described below, so scene data can't set it; it fills as events call the methods.
    std::vector<int> received;

    // The strings are the keys and method names used in scene files, so changing one here means
    // changing the JSON in the tests too. Misspelt keys are errors, not ignored.
    static void describe(TypeBuilder<Gadget>& type) {
        type.field("speed", &Gadget::speed)
            .field("count", &Gadget::count)
            .field("on", &Gadget::on)
            .field("label", &Gadget::label)
            .field("offset", &Gadget::offset)
            .field("tint", &Gadget::tint)
            .field("steps", &Gadget::steps)
            .field("mode", &Gadget::mode)
            .field("panel", &Gadget::panel)
            .field("pivot", &Gadget::pivot)
            .field("partner", &Gadget::partner)
            .field("levels", &Gadget::levels)
            .field("clip", &Gadget::clip)
            .field("onClick", &Gadget::onClick)
            .field("range", &Gadget::range)
            .method("Select", &Gadget::Select)
            .method("Plain", &Gadget::Plain);
    }
    void Select(int level) { received.push_back(level); }
    // Recording -1 sets this call apart from Select, which records the level it was given.
    void Plain() { received.push_back(-1); }
};

// Has no describe, so it takes no fields. The tests use it as an extra component and as an
// object's sole component where a Gadget is wanted.
class Marker : public Behaviour {};

class SceneData : public ::testing::Test {
protected:
    // Type names and the asset name are looked up during a load, so they are registered before a
    // test can start one.
    SceneData() {
        world.types().add<Gadget>("Gadget");
        world.types().add<Marker>("Marker");
        world.assets().add("click", std::make_shared<Clip>(Clip{"click"}));
    }
    // The scene name is the same for each call, so a second load in a test replaces the file and
    // loads it anew. The result is false when the load fails, and the reason is then in the
    // world's log.
    bool load(const std::string& json) {
        world.writeScene("Test", json);
        return world.scenes().loadNow("Test");
    }
    TestWorld world;
};

TEST_F(SceneData, FillsEveryKindOfField) {
    // The first object refers to "panel" and "other", which come later in the list, and by path to
    // its own child. References can therefore be resolved only once the objects they name have
    // been read.
    ASSERT_TRUE(load(R"({
      "scene": "Test",
      "objects": [
        { "id": "ui", "name": "UI", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
          "components": [ { "type": "Gadget", "id": "mainGadget",
            "speed": 2.5, "count": -3, "on": true, "label": "hi", "offset": [1, 2, 3], "tint": [0.5, 0.25, 0],
            "steps": [1, 2, 3], "mode": "FAST", "panel": { "ref": "panel" }, "pivot": { "path": "UI/Pivot" },
            "partner": { "ref": "other" }, "levels": [ { "ref": "panel" }, null ], "clip": { "asset": "click" },
            "onClick": [ { "ref": "other", "method": "Select", "argument": 4 }, { "ref": "ui", "method": "Plain" } ],
            "range": { "low": 2, "target": { "ref": "panel" } } } ],
          "children": [ { "name": "Pivot", "tag": "Hand", "layer": 5 } ] },
        { "id": "panel", "name": "Panel", "active": false },
        { "id": "other", "name": "Other", "components": [ { "type": "Marker" }, { "type": "Gadget", "enabled": false } ] }
      ] })")) << world.logText();
    SceneObject* ui = world.find("UI");
    ASSERT_NE(ui, nullptr);
    auto* gadget = ui->getComponent<Gadget>();
    EXPECT_EQ(gadget->speed, 2.5f);
    EXPECT_EQ(gadget->count, -3);
    EXPECT_TRUE(gadget->on);
    EXPECT_EQ(gadget->label, "hi");
    EXPECT_EQ(gadget->offset, glm::vec3(1, 2, 3));
    // The JSON gives three numbers, so alpha falls back to 1.
    EXPECT_EQ(gadget->tint, (Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(gadget->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(gadget->mode, Mode::Fast);
    ASSERT_TRUE(gadget->panel);
    EXPECT_EQ(gadget->panel->name(), "Panel");
    // An inactive object can still be the target of a reference.
    EXPECT_FALSE(gadget->panel->activeInHierarchy());
    EXPECT_EQ(gadget->pivot->sceneObject().tag(), "Hand");
    EXPECT_EQ(gadget->pivot->sceneObject().layer(), 5);
    ASSERT_TRUE(gadget->partner);
    // The handle is set although the component it points to is disabled.
    EXPECT_FALSE(gadget->partner->enabled());
    // The null in the list is kept as an empty handle, so the second element exists but points to
    // nothing.
    ASSERT_EQ(gadget->levels.size(), 2u);
    EXPECT_TRUE(gadget->levels[0]);
    EXPECT_FALSE(gadget->levels[1]);
    EXPECT_EQ(gadget->clip->name, "click");
    EXPECT_EQ(gadget->range.low, 2);
    EXPECT_EQ(gadget->range.high, 1) << "a member left out keeps the default";
    // Both fields name the same id and must reach the same object, not copies of it.
    EXPECT_EQ(gadget->range.target.get(), gadget->panel.get());
    EXPECT_EQ(ui->transform().localScale(), glm::vec3(2));
    // Compared with a tolerance because the angle goes through a rotation and back; the plain
    // numbers above are compared exactly.
    EXPECT_NEAR(ui->transform().localEulerAngles().y, 90, 1e-3);
    // The first binding names the object "other", whose first component is a Marker without
    // methods, so the call has to find the Gadget behind it. It arrives there as Select(4), while
    // the second binding reaches this gadget's own Plain and records -1.
    fireEvents(gadget->onClick);
    EXPECT_EQ(gadget->partner->received, (std::vector<int>{4}));
    EXPECT_EQ(gadget->received, (std::vector<int>{-1}));
}

TEST_F(SceneData, PrefabsAndGridsExpand) {
    ASSERT_TRUE(load(R"({
      "prefabs": {
        "tile": { "name": "Tile", "components": [ { "type": "Gadget", "count": 1, "label": "tile" } ],
                  "children": [ { "name": "Top" } ] }
      },
      "objects": [
        { "name": "Floor", "children": [
          { "prefab": "tile", "grid": { "count": [3, 1, 2], "step": [1.5, 0, 2] }, "position": [10, 0, 0] } ] },
        { "prefab": "tile", "name": "Special", "components": [ { "type": "Gadget", "count": 7 }, { "type": "Marker" } ] }
      ] })")) << world.logText();
    Transform& floor = world.find("Floor")->transform();
    // The grid makes 3 x 1 x 2 copies, all children of Floor.
    ASSERT_EQ(floor.childCount(), 6);
    // The last copy has grid index (2, 0, 1), and the steps are added to the object's own
    // position: x is 10 + 2 x 1.5 = 13 and z is 0 + 1 x 2 = 2.
    EXPECT_EQ(floor.child(5).localPosition(), glm::vec3(13, 0, 2));
    EXPECT_EQ(floor.child(5).childCount(), 1);
    EXPECT_EQ(floor.child(5).sceneObject().getComponent<Gadget>()->label, "tile");
    SceneObject* special = world.find("Special");
    ASSERT_NE(special, nullptr);
    // The use names a component type the prefab already has, so the two are merged: count becomes
    // 7 and label keeps the prefab's value. Marker is new and is added beside it.
    EXPECT_EQ(special->getComponent<Gadget>()->count, 7);
    EXPECT_EQ(special->getComponent<Gadget>()->label, "tile");
    EXPECT_NE(special->getComponent<Marker>(), nullptr);
}

TEST_F(SceneData, NestedGridsRepeatTheirCopies) {
    // The count 2.0 is written as a decimal but is whole, so it is accepted; 2.7 is refused in the
    // fault cases below.
    ASSERT_TRUE(load(R"({
      "prefabs": { "cell": { "name": "Cell", "children": [ { "name": "Lid" } ] } },
      "objects": [ { "name": "Row", "grid": { "count": [2.0, 1, 1], "step": [10, 0, 0] }, "children": [
                     { "prefab": "cell", "grid": { "count": [1, 1, 3], "step": [0, 0, 1] } } ] } ] })"))
        << world.logText();
    const auto& rows = world.activeScene().roots();
    // A grid on a top-level object makes several roots, not one object holding the copies.
    ASSERT_EQ(rows.size(), 2u);
    Transform& second = rows[1]->transform();
    EXPECT_EQ(second.localPosition(), glm::vec3(10, 0, 0));
    ASSERT_EQ(second.childCount(), 3);
    // The inner grid is measured from its own row, so the row's x of 10 doesn't show up in the
    // local position.
    EXPECT_EQ(second.child(2).localPosition(), glm::vec3(0, 0, 2));
    EXPECT_EQ(second.child(2).childCount(), 1);
}

TEST_F(SceneData, APrefabUsedTwiceInsideAnotherIsNoCycle) {
    // Here wheel appears twice side by side within axle, and axle twice within Truck. A check for
    // cycles has to look at the chain of prefabs being expanded; one that refused a prefab already
    // seen elsewhere would fail this scene.
    ASSERT_TRUE(load(R"({
      "prefabs": { "wheel": { "name": "Wheel" },
                   "axle": { "name": "Axle", "children": [ { "prefab": "wheel" }, { "prefab": "wheel" } ] } },
      "objects": [ { "name": "Truck", "children": [ { "prefab": "axle" }, { "prefab": "axle" } ] } ] })"))
        << world.logText();
    Transform& truck = world.find("Truck")->transform();
    ASSERT_EQ(truck.childCount(), 2);
    EXPECT_EQ(truck.child(1).childCount(), 2);
}

// A child added where a prefab is used, or by a prefab over the one it builds on, is not inside
// the prefab it names: a panel in a panel, a frame with a frame beside its base.
TEST_F(SceneData, APrefabNamedByAChildAddedAtItsUseIsNoCycle) {
    ASSERT_TRUE(load(R"({
      "prefabs": { "panel": { "name": "Panel", "children": [ { "name": "Title" } ] },
                   "dialog": { "prefab": "panel", "name": "Dialog", "children": [ { "prefab": "panel", "name": "Inner" } ] } },
      "objects": [ { "prefab": "panel", "name": "Outer", "children": [ { "prefab": "panel", "name": "Inside" } ] },
                   { "prefab": "dialog" } ] })"))
        << world.logText();
    // Title comes from the inner use of panel, which shows that the added child was expanded in
    // full and not just created by name.
    EXPECT_TRUE(world.find("Outer/Inside/Title"));
    EXPECT_TRUE(world.find("Dialog/Inner/Title"));
    // Adding Inner doesn't replace the children of the base: Dialog keeps the Title it gets from
    // panel.
    EXPECT_TRUE(world.find("Dialog/Title"));
}

// One faulty scene. The name in what also becomes the test's name, so it must be unique and made
// of characters GoogleTest accepts there; message is a fragment of the expected error.
struct Fault {
    const char* what;
    const char* json;
    const char* message;
};

// GoogleTest finds this overload through the argument's type and prints the short name instead of
// the raw contents of the struct.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

class SceneFaults : public SceneData, public ::testing::WithParamInterface<Fault> {};

TEST_P(SceneFaults, FailTheLoadNamingFileObjectAndField) {
    // Loads a good scene first, so there is something to lose if the faulty one were built in its
    // place.
    ASSERT_TRUE(load(R"({ "objects": [ { "name": "Survivor" } ] })"));
    EXPECT_FALSE(load(GetParam().json));
    // The good load must log no error and the faulty one exactly one, so a single fault doesn't
    // set off a string of further messages.
    ASSERT_EQ(world.errors().size(), 1u) << world.logText();
    const std::string error = world.errors()[0];
    EXPECT_NE(error.find("Test.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_NE(world.find("Survivor"), nullptr) << "the current scene stays";
}

// Numbers sit just past their limits: a float ends near 3.4e38, so 3.5e38 and 1e39 are refused.
// For the limit of 1000000 objects, 1000 Blocks of 1000 Floors already reach it, and the Blocks
// themselves take it past, so the error names Floor and not Tile. Two Pairs of 600000 Halves make
// 1.2 million, though neither grid is too large alone. The prefabs p1 to p7 hold ten children
// each, which ends in ten million leaves. The lambda at the end names the tests.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, SceneFaults,
    ::testing::Values(
        Fault{"malformed", R"({ "objects": [ { "name": "A", } ] })", "malformed JSON at line 1: syntax error"},
        Fault{"unknownType", R"({ "objects": [ { "name": "A", "children": [ { "name": "B", "components": [ { "type": "Gizmo" } ] } ] } ] })",
              "object \"A/B\", component \"Gizmo\": unknown component type"},
        Fault{"unknownField", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "sped": 1 } ] } ] })",
              "object \"A\", component \"Gadget\", field \"sped\": unknown field of Gadget"},
        Fault{"wrongValueType", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "count": 1.5 } ] } ] })",
              "field \"count\": expected an integer, got number 1.5"},
        Fault{"badEnum", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "mode": "TURBO" } ] } ] })",
              "field \"mode\": expected one of OFF, SLOW, FAST"},
        Fault{"badListElement", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "steps": [1, "x"] } ] } ] })",
              "field \"steps\": element 1: expected an integer"},
        Fault{"danglingReference", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "panel": { "ref": "nowhere" } } ] } ] })",
              "field \"panel\": no object or component has the id \"nowhere\""},
        Fault{"wrongComponent", R"({ "objects": [ { "id": "m", "name": "M", "components": [ { "type": "Marker" } ] },
                                                   { "name": "A", "components": [ { "type": "Gadget", "partner": { "ref": "m" } } ] } ] })",
              "field \"partner\": object \"M\" has no"},
        Fault{"unknownAsset", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "clip": { "asset": "boom" } } ] } ] })",
              "field \"clip\": no asset named \"boom\""},
        Fault{"unknownMethod", R"({ "objects": [ { "id": "a", "name": "A", "components": [ { "type": "Gadget", "onClick": [ { "ref": "a", "method": "Selct" } ] } ] } ] })",
              "field \"onClick\": element 0: no component of the target has a method \"Selct\""},
        Fault{"missingArgument", R"({ "objects": [ { "id": "a", "name": "A", "components": [ { "type": "Gadget", "onClick": [ { "ref": "a", "method": "Select" } ] } ] } ] })",
              "Select takes an integer, but no \"argument\" is given"},
        Fault{"duplicateId", R"({ "objects": [ { "id": "x", "name": "A" }, { "id": "x", "name": "B" } ] })",
              "object \"B\", field \"id\": duplicate id \"x\" (first used by \"A\")"},
        Fault{"unknownObjectKey", R"({ "objects": [ { "name": "A", "postion": [0, 0, 0] } ] })",
              "object \"A\": unknown key \"postion\""},
        Fault{"badVector", R"({ "objects": [ { "name": "A", "position": [0, 0] } ] })",
              "object \"A\", field \"position\": expected three numbers"},
        Fault{"unknownPrefab", R"({ "objects": [ { "prefab": "ghost" } ] })", "unknown prefab \"ghost\""},
        Fault{"prefabIsItsOwnChild", R"({ "prefabs": { "Loop": { "name": "Loop", "children": [ { "prefab": "Loop" } ] } }, "objects": [ { "prefab": "Loop" } ] })",
              "prefab cycle: Loop -> Loop"},
        Fault{"prefabsExpandIntoEachOther", R"({ "prefabs": { "a": { "prefab": "b" }, "b": { "prefab": "a" } }, "objects": [ { "prefab": "a" } ] })",
              "prefab cycle: a -> b -> a"},
        Fault{"prefabCycleBelowOthers", R"({ "prefabs": { "top": { "children": [ { "prefab": "a" } ] }, "a": { "children": [ { "prefab": "b" } ] },
                                                         "b": { "children": [ { "name": "B", "children": [ { "prefab": "a" } ] } ] } },
                                           "objects": [ { "prefab": "top" } ] })",
              "prefab cycle: a -> b -> a"},
        Fault{"gridWithId", R"({ "prefabs": { "t": { "name": "T" } }, "objects": [ { "prefab": "t", "id": "t1", "grid": { "count": [2, 1, 1] } } ] })",
              "an object repeated by a grid cannot have an id"},
        Fault{"gridFractionalCount", R"({ "objects": [ { "name": "Site", "children": [ { "name": "Row", "grid": { "count": [2.7, 1, 1] } } ] } ] })",
              "object \"Site/Row\", field \"grid\": \"count\": expected three whole numbers from 1 to 1000000, got array [2.7,1,1]"},
        Fault{"gridHugeCount", R"({ "prefabs": { "t": { "name": "T" } }, "objects": [ { "name": "Site", "children": [ { "prefab": "t", "grid": { "count": [1e20, 1, 1] } } ] } ] })",
              "object \"Site/T\", field \"grid\": \"count\": expected three whole numbers from 1 to 1000000, got array [1"},
        Fault{"gridStepBeyondAFloat", R"({ "objects": [ { "name": "Row", "grid": { "count": [2, 1, 1], "step": [1e300, 0, 0] } } ] })",
              "object \"Row\", field \"grid\": number 1e+300 is out of range"},
        Fault{"positionBeyondAFloat", R"({ "objects": [ { "name": "A", "position": [0, -1e39, 0] } ] })",
              "object \"A\", field \"position\": number -1e+39 is out of range"},
        Fault{"scaleBeyondAFloat", R"({ "objects": [ { "name": "A", "scale": 1e39 } ] })",
              "object \"A\", field \"scale\": number 1e+39 is out of range"},
        Fault{"floatFieldBeyondAFloat", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "speed": 3.5e38 } ] } ] })",
              "field \"speed\": number 3.5e+38 is out of range"},
        Fault{"vectorFieldBeyondAFloat", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "offset": [1, 2, 1e300] } ] } ] })",
              "field \"offset\": number 1e+300 is out of range"},
        Fault{"eventArgumentBeyondAnInt", R"({ "objects": [ { "id": "a", "name": "A", "components": [ { "type": "Gadget",
                                                "onClick": [ { "ref": "a", "method": "Select", "argument": 10000000000000000000 } ] } ] } ] })",
              "field \"onClick\": element 0: integer 10000000000000000000 is out of range"},
        Fault{"gridZeroCount", R"({ "objects": [ { "name": "Row", "grid": { "count": [3, 0, 1] } } ] })",
              "object \"Row\", field \"grid\": \"count\": expected three whole numbers"},
        Fault{"nestedGridsPastTheCap", R"({ "objects": [ { "name": "Block", "grid": { "count": [1000, 1, 1] }, "children": [
                                               { "name": "Floor", "grid": { "count": [1000, 1, 1] }, "children": [
                                                 { "name": "Tile", "grid": { "count": [1000, 1, 1] } } ] } ] } ] })",
              "object \"Block/Floor\", field \"grid\": 1000 copies in each of 1000 enclosing copies would take the scene past 1000000 objects"},
        Fault{"gridsEachUnderTheCapTogetherPastIt", R"({ "objects": [ { "name": "Pair", "grid": { "count": [2, 1, 1] }, "children": [
                                                             { "name": "Half", "grid": { "count": [600, 1000, 1] } } ] } ] })",
              "object \"Pair/Half\", field \"grid\": 600000 copies in each of 2 enclosing copies"},
        Fault{"prefabsWithinPrefabsPastTheCap", R"({ "prefabs": {
                    "p1": { "name": "P1", "children": [ { "prefab": "p2" }, { "prefab": "p2" }, { "prefab": "p2" }, { "prefab": "p2" }, { "prefab": "p2" }, { "prefab": "p2" }, { "prefab": "p2" }, { "prefab": "p2" }, { "prefab": "p2" }, { "prefab": "p2" } ] },
                    "p2": { "name": "P2", "children": [ { "prefab": "p3" }, { "prefab": "p3" }, { "prefab": "p3" }, { "prefab": "p3" }, { "prefab": "p3" }, { "prefab": "p3" }, { "prefab": "p3" }, { "prefab": "p3" }, { "prefab": "p3" }, { "prefab": "p3" } ] },
                    "p3": { "name": "P3", "children": [ { "prefab": "p4" }, { "prefab": "p4" }, { "prefab": "p4" }, { "prefab": "p4" }, { "prefab": "p4" }, { "prefab": "p4" }, { "prefab": "p4" }, { "prefab": "p4" }, { "prefab": "p4" }, { "prefab": "p4" } ] },
                    "p4": { "name": "P4", "children": [ { "prefab": "p5" }, { "prefab": "p5" }, { "prefab": "p5" }, { "prefab": "p5" }, { "prefab": "p5" }, { "prefab": "p5" }, { "prefab": "p5" }, { "prefab": "p5" }, { "prefab": "p5" }, { "prefab": "p5" } ] },
                    "p5": { "name": "P5", "children": [ { "prefab": "p6" }, { "prefab": "p6" }, { "prefab": "p6" }, { "prefab": "p6" }, { "prefab": "p6" }, { "prefab": "p6" }, { "prefab": "p6" }, { "prefab": "p6" }, { "prefab": "p6" }, { "prefab": "p6" } ] },
                    "p6": { "name": "P6", "children": [ { "prefab": "p7" }, { "prefab": "p7" }, { "prefab": "p7" }, { "prefab": "p7" }, { "prefab": "p7" }, { "prefab": "p7" }, { "prefab": "p7" }, { "prefab": "p7" }, { "prefab": "p7" }, { "prefab": "p7" } ] },
                    "p7": { "name": "P7", "children": [ { "name": "Leaf" }, { "name": "Leaf" }, { "name": "Leaf" }, { "name": "Leaf" }, { "name": "Leaf" }, { "name": "Leaf" }, { "name": "Leaf" }, { "name": "Leaf" }, { "name": "Leaf" }, { "name": "Leaf" } ] } },
                  "objects": [ { "prefab": "p1" } ] })",
              "the scene would hold more than 1000000 objects"},
        Fault{"wrongSceneName", R"({ "scene": "Other", "objects": [] })", "declares the scene \"Other\""},
        Fault{"noObjects", R"({ "scene": "Test" })", "\"objects\" must be a list"},
        Fault{"recordNotObject", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "range": [1, 2] } ] } ] })",
              "field \"range\": expected a range object, got array [1,2]"},
        Fault{"recordUnknownMember", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "range": { "low": 1, "hgh": 2 } } ] } ] })",
              "field \"range\": unknown member \"hgh\" (members: low, high, target)"},
        Fault{"recordMissingMember", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "range": { "high": 2 } } ] } ] })",
              "field \"range\": \"low\" must be given"},
        Fault{"recordBadMember", R"({ "objects": [ { "name": "A", "components": [ { "type": "Gadget", "range": { "low": "x" } } ] } ] })",
              "field \"range\": \"low\": expected a number, got string \"x\""}),
    [](const auto& info) { return std::string(info.param.what); });

// `count` uses of `prefab`, as children.
std::string uses(const std::string& prefab, int count) {
    std::string list;
    // The separator goes before each entry but the first, so two uses of "leaf" give [{ "prefab":
    // "leaf" }, { "prefab": "leaf" }] and a count of 0 gives an empty list.
    for (int i = 0; i < count; ++i) list += (i ? ", " : "") + std::string(R"({ "prefab": ")") + prefab + "\" }";
    return "[" + list + "]";
}

// Six prefabs of ten each make 1 111 111 objects from one use: refused at that use, before any
// of them is laid out, rather than at whichever object passes the cap; in a grid, or in the
// copies of one, a prefab weighs all it lays out.
TEST_F(SceneData, PrefabsWithinPrefabsAreWeighedAtTheirUse) {
    // The chain is built from the bottom up. A p6 weighs itself and ten leaves, 11 objects; a p5
    // weighs 1 + 10 x 11 = 111, a p4 1111, a p3 11111, a p2 111111 and a p1 1111111.
    std::string prefabs = R"("p6": { "name": "P6", "children": )" + uses("leaf", 10) + R"( }, "leaf": { "name": "Leaf" })";
    for (int level = 5; level >= 1; --level)
        prefabs += ", \"p" + std::to_string(level) + "\": { \"name\": \"P" + std::to_string(level) +
                   "\", \"children\": " + uses("p" + std::to_string(level + 1), 10) + " }";
    // A single p1 is already past the limit, with no grid involved.
    const std::string site = R"({ "name": "Site", "children": [ { "prefab": "p1" } ] })";
    // The grid makes 10 x 10 x 11 = 1100 copies, and 1100 x 11111 is over 12 million. Counting
    // copies alone would let this through.
    const std::string grid = R"({ "name": "Yard", "children": [ { "prefab": "p3", "grid": { "count": [10, 10, 11] } } ] })";
    // The grid is on the parent this time: 100 rows with one p3 in each come to 1111100 objects,
    // so the fault is reported at the prefab and not at the grid.
    const std::string rows = R"({ "name": "Rows", "grid": { "count": [100, 1, 1] }, "children": [ { "prefab": "p3" } ] })";
    const std::pair<std::string, std::string> cases[] = {
        {site, R"(object "Site/P1", field "prefab": prefab "p1" lays out more than 1000000 objects by itself)"},
        {grid, R"(object "Yard/P3", field "grid": 1100 copies of 11111 objects would take the scene past 1000000 objects)"},
        {rows, R"(object "Rows/P3", field "prefab": prefab "p3" lays out 11111 objects in each of 100 enclosing copies, which would take the scene past 1000000 objects)"},
    };
    // The prefabs are the same in each case and p1 is defined throughout, yet the last two errors
    // concern p3: a prefab is weighed where it is used, and defining an oversized one is no fault.
    for (const auto& [object, message] : cases) {
        EXPECT_FALSE(load(R"({ "prefabs": { )" + prefabs + R"( }, "objects": [ )" + object + " ] }"));
        // Guards the call to back below, which is undefined on an empty list. The cases share one
        // world, so the last error is the one to read.
        ASSERT_FALSE(world.errors().empty());
        EXPECT_THAT(world.errors().back(), ::testing::HasSubstr(message));
    }
}

TEST_F(SceneData, MissingFileAndUnknownSceneAreErrors) {
    world.writeScene("Test", R"({ "objects": [] })");
    // This name was not given to writeScene, so the load fails before there is a file to look for.
    EXPECT_FALSE(world.scenes().loadNow("Nowhere"));
    EXPECT_TRUE(world.logged("Scene \"Nowhere\" couldn't be loaded because it is not in the build"));
    // The scene stays known by name after its file is deleted, so this load gets as far as reading
    // and fails with a different message.
    std::filesystem::remove(world.dir().file("scenes/Test.json"));
    EXPECT_FALSE(world.scenes().loadNow("Test"));
    EXPECT_TRUE(world.logged("cannot read the scene file"));
}

}  // namespace
