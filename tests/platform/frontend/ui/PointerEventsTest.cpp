/*
 * Drives pointer input through the UI and checks which element catches it, which handlers run and
 * in what order. Tests place canvases and elements in a fresh TestWorld through UiScreen, then
 * either ask raycast() for the hit or call press(), move() and release() on Ui; one goes through
 * Input and world steps instead. Outcomes are mostly read from journals of strings, filled by
 * button listeners or by Recorder components, while exceptions thrown by handlers are looked up in
 * the world's errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/SceneEvent.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/PointerEvent.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/ui/Ui.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Journal = std::vector<std::string>;

// Writes every pointer call it gets as "<object> <call>".
class Recorder : public Behaviour {
public:
    // Must be set before the first event arrives, as note() writes through it unchecked. Several
    // recorders can share one journal, which then shows the order of calls across objects.
    Journal* journal = nullptr;
    bool throwOnDown = false;
    std::function<void(const PointerEvent&)> onDropSeen;

    void onPointerDown(const PointerEvent&) override {
        note("down");
        // Thrown after the note, so the journal still shows that the call arrived.
        if (throwOnDown) throw std::runtime_error("boom");
    }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    void onBeginDrag(const PointerEvent&) override { note("begin"); }
    void onDrag(const PointerEvent&) override { note("drag"); }
    void onEndDrag(const PointerEvent&) override { note("end"); }
    void onDrop(const PointerEvent& event) override {
        note("drop");
        if (onDropSeen) onDropSeen(event);
    }

private:
    void note(const std::string& call) { journal->push_back(sceneObject().name() + " " + call); }
};

// A canvas with helpers that place full-size or boxed elements on it.
class UiScreen {
public:
    // Keeps references to the world and to the canvas created in it, so the world must outlive the
    // screen.
    explicit UiScreen(testing_support::TestWorld& world, int sortingOrder = 0, const std::string& name = "Canvas")
        : world_(world), canvas_(world.createObject(name).addComponent<Canvas>()) {
        canvas_.sortingOrder = sortingOrder;
    }

    Canvas& canvas() { return canvas_; }

    // Covers x0..x1 of the screen width (as fractions), the whole height.
    template <class G = Image>
    G& element(const std::string& name, float x0 = 0, float x1 = 1, Transform* parent = nullptr) {
        SceneObject& object = world_.createObject(name, parent ? parent : &canvas_.transform());
        RectTransform& rect = object.addComponent<RectTransform>();
        // The anchors alone set the rectangle: a zero sizeDelta adds nothing to the span between
        // them.
        rect.anchorMin = {x0, 0};
        rect.anchorMax = {x1, 1};
        rect.sizeDelta = {0, 0};
        return object.addComponent<G>();
    }

private:
    testing_support::TestWorld& world_;
    Canvas& canvas_;
};

// Turns a miss into the word "nothing", so hits and misses compare as plain strings.
std::string hitName(testing_support::TestWorld& world, glm::vec2 point) {
    Graphic* hit = world.system<Ui>().raycast(point);
    return hit ? hit->sceneObject().name() : "nothing";
}

TEST(UiHitTest, TopMostTargetBySortingOrderThenHierarchy) {
    struct HitCase {
        std::string name;
        std::function<void(testing_support::TestWorld&)> change;
        std::string expected;
    };
    // Dereferences without a check, so the path must name an existing object that has an Image.
    const auto image = [](testing_support::TestWorld& world, const std::string& path) -> Image& {
        return *world.find(path)->getComponent<Image>();
    };
    // Each change takes away the current winner or adds a new one, and the expected name is the
    // next in line. In the last two cases Top is switched off first, since High would otherwise
    // win over everything on Low.
    const std::vector<HitCase> cases = {
        {"the higher canvas wins though earlier", [](testing_support::TestWorld&) {}, "High"},
        {"raycast target off", [&](testing_support::TestWorld& e) { image(e, "Top/High").raycastTarget = false; }, "Later"},
        {"inactive object", [](testing_support::TestWorld& e) { e.find("Top/High")->setActive(false); }, "Later"},
        {"disabled canvas", [](testing_support::TestWorld& e) { e.find("Top")->getComponent<Canvas>()->setEnabled(false); }, "Later"},
        {"disabled image",
         [&](testing_support::TestWorld& e) {
             e.find("Top")->setActive(false);
             image(e, "Low/Later").setEnabled(false);
         },
         "Earlier"},
        {"a text label catches it too",
         [](testing_support::TestWorld& e) {
             e.find("Top")->setActive(false);
             e.find("Low/Label")->getComponent<Text>()->raycastTarget = true;
         },
         "Label"},
    };
    for (const HitCase& hitCase : cases) {
        // A new world for each case keeps one change from leaking into the next.
        testing_support::TestWorld world;
        // Top is created first, so hierarchy order alone would favour Low; only the sorting order
        // 5 against 0 lets High win.
        UiScreen top(world, 5, "Top");
        top.element("High");
        UiScreen low(world, 0, "Low");
        low.element("Earlier");
        low.element("Later");
        // The label comes last on Low and would win over Later, so it starts out not catching the
        // pointer.
        low.element<Text>("Label").raycastTarget = false;
        hitCase.change(world);
        EXPECT_EQ(hitName(world, {640, 360}), hitCase.expected) << hitCase.name;
    }
}

// A nested canvas between two elements of its outer canvas: at one sorting order, hierarchy
// order decides across the two canvases.
TEST(UiHitTest, ANestedCanvasCatchesByItsOwnOrderAndOnlyUnderEnabledCanvases) {
    testing_support::TestWorld world;
    UiScreen low(world, 0, "Low");
    low.element("Earlier");
    SceneObject& nestedObject = world.createObject("Nested", &low.canvas().transform());
    Canvas& nested = nestedObject.addComponent<Canvas>();
    low.element("Inside", 0, 1, &nestedObject.transform());
    // Created after the nested canvas, so in hierarchy order Later follows Inside and wins while
    // both canvases sort at 0.
    low.element("Later");
    EXPECT_EQ(hitName(world, {640, 360}), "Later");
    // Raising the order after a raycast has already run shows that the next raycast uses the new
    // value.
    nested.sortingOrder = 1;
    EXPECT_EQ(hitName(world, {640, 360}), "Inside");
    // Only the outer canvas is disabled, yet Inside stops catching the pointer as well, although
    // its own canvas is still enabled.
    low.canvas().setEnabled(false);
    EXPECT_EQ(hitName(world, {640, 360}), "nothing");
}

TEST(UiHitTest, PointsOutsideEveryRectangleHitNothing) {
    testing_support::TestWorld world;
    UiScreen screen(world);
    screen.element("Left", 0, .5f);
    EXPECT_EQ(hitName(world, {100, 100}), "Left");
    EXPECT_EQ(hitName(world, {900, 100}), "nothing");
    EXPECT_EQ(hitName(world, {-1, 100}), "nothing");
}

// Two buttons side by side; "A" carries a label that catches the pointer for it.
class ButtonScreen : public testing::Test {
protected:
    // Needs world_ to be built already, so world_ must stay declared before screen_.
    ButtonScreen() : screen_(world_) {
        a_ = &addButton("A", 0, .5f);
        b_ = &addButton("B", .5f, 1);
        screen_.element<Text>("Label", 0, .5f, &a_->transform());
        a_->onClick.addListener([this] { clicks.push_back("A"); });
        b_->onClick.addListener([this] { clicks.push_back("B"); });
    }

    Ui& ui() { return world_.system<Ui>(); }
    // element() gives the object an Image, which is what the raycast can hit; the Button is added
    // to that same object.
    Button& addButton(const std::string& name, float x0, float x1) {
        return screen_.element(name, x0, x1).sceneObject().addComponent<Button>();
    }
    // There is no move() in between, so the release position alone tells where the pointer ended
    // up.
    void tap(glm::vec2 down, glm::vec2 up) {
        ui().press(down);
        ui().release(up);
    }

    testing_support::TestWorld world_;
    UiScreen screen_;
    Button* a_ = nullptr;
    Button* b_ = nullptr;
    Journal clicks;
};

const glm::vec2 overA{100, 100};
const glm::vec2 overB{1000, 100};

TEST_F(ButtonScreen, ClickNeedsPressAndReleaseOverTheSameInteractableButton) {
    // The four taps go A to A, A to B, B to A, and within B. Only the first and last end on the
    // button they began on, giving "A" and "B"; the last also shows that the exact point may
    // differ.
    tap(overA, overA);
    tap(overA, overB);
    tap(overB, overA);
    tap(overB, {1010, 110});
    EXPECT_THAT(clicks, ElementsAre("A", "B"));

    clicks.clear();
    a_->interactable = false;
    tap(overA, overA);
    // Disabling the component blocks the click just as clearing interactable does for A.
    b_->setEnabled(false);
    tap(overB, overB);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonScreen, RemoveAllListenersDropsSceneBindingsTooThenNewListenersRun) {
    class Target : public Behaviour {
    public:
        void Ping() { ++pings; }
        int pings = 0;
    };
    // The type must be registered before find("ClickTarget") below, and the component needs that
    // type info so that typeInfo()->method("Ping") can supply the binding's method.
    world_.types().add<Target>("ClickTarget").method("Ping", &Target::Ping);
    auto& target = static_cast<Target&>(
        world_.createObject("Target").addComponent(std::make_unique<Target>(), world_.types().find("ClickTarget")));
    // Put straight into bindings, next to the listener the fixture added with addListener(), so
    // one click has both kinds to run.
    a_->onClick.bindings.push_back(EventBinding{Handle<Component>(target), target.typeInfo()->method("Ping"), {}});

    tap(overA, overA);
    EXPECT_EQ(target.pings, 1);
    EXPECT_THAT(clicks, ElementsAre("A"));

    a_->onClick.removeAllListeners();
    a_->onClick.addListener([this] { clicks.push_back("rebound"); });
    tap(overA, overA);
    // Still 1 after a second click, so the binding went along with the listeners, while the one
    // added afterwards ran.
    EXPECT_EQ(target.pings, 1);
    EXPECT_THAT(clicks, ElementsAre("A", "rebound"));
}

TEST_F(ButtonScreen, FailingListenerIsLoggedAndTheOthersRun) {
    // Drops the fixture's own listener, which would otherwise add "A" to the journal.
    a_->onClick.removeAllListeners();
    // Registered before the working listener, so "second" appears only if the dispatch carries on
    // past the exception.
    a_->onClick.addListener([] { throw std::runtime_error("listener broke"); });
    a_->onClick.addListener([this] { clicks.push_back("second"); });
    tap(overA, overA);
    EXPECT_THAT(clicks, ElementsAre("second"));
    EXPECT_THAT(world_.errors(), ElementsAre(HasSubstr("Button.onClick on \"Canvas/A\": listener broke")));
}

TEST_F(ButtonScreen, PointerFromInputClicksInTheFrame) {
    Input& input = world_.system<Input>();
    // Down and up are both handed over before the first step. No click is seen after that step,
    // and exactly one after the second.
    input.pointerDown(overB);
    input.pointerUp(overB);
    world_.step();
    EXPECT_TRUE(clicks.empty());
    world_.step();
    EXPECT_THAT(clicks, ElementsAre("B"));
}

// An item on the left half, a drop zone on the right.
class DragScreen : public testing::Test {
protected:
    DragScreen() : screen_(world_) {
        item_ = &recorder(screen_.element("Item", 0, .5f).sceneObject());
        zone_ = &recorder(screen_.element("Zone", .5f, 1).sceneObject());
    }

    // Sets the journal at once, so the recorder is ready for events. It can be called again for
    // the same object to give it a second recorder.
    Recorder& recorder(SceneObject& object) {
        Recorder& added = object.addComponent<Recorder>();
        added.journal = &journal;
        return added;
    }
    Ui& ui() { return world_.system<Ui>(); }

    testing_support::TestWorld world_;
    UiScreen screen_;
    Recorder* item_ = nullptr;
    Recorder* zone_ = nullptr;
    Journal journal;
};

TEST_F(DragScreen, DragBeginsPastTheThresholdAndDropComesBeforeEnd) {
    PointerEvent drop;
    // Copies the event, so its fields can be checked after the dispatch is over.
    zone_->onDropSeen = [&](const PointerEvent& event) { drop = event; };

    ui().press({100, 100});
    // 5 pixels from the press, which is too short and leaves no entry. The next move, 30 pixels
    // away, brings both "begin" and the first "drag"; the one to x = 900 brings the second, still
    // sent to Item although the pointer is over Zone.
    ui().move({105, 100});
    ui().move({130, 100});
    ui().move({900, 120});
    ui().release({900, 120});

    EXPECT_THAT(journal,
                ElementsAre("Item down", "Item begin", "Item drag", "Item drag", "Item up", "Zone drop", "Item end"));
    EXPECT_EQ(drop.dragged, &item_->sceneObject());
    EXPECT_EQ(drop.pressed, &item_->sceneObject());
    EXPECT_EQ(drop.hovered, &zone_->sceneObject());
    // Still the point of the press, not the place where the drag began or ended.
    EXPECT_EQ(drop.pressPosition, glm::vec2(100, 100));
}

TEST_F(DragScreen, ShortMovesStayAClick) {
    ui().press({100, 100});
    // Moves 5 across and 4 down, about 6.4 pixels, which does not start a drag, so the release
    // still counts as a click.
    ui().move({105, 104});
    ui().release({105, 104});
    EXPECT_THAT(journal, ElementsAre("Item down", "Item up", "Item click"));
}

TEST_F(DragScreen, ThrowingHandlerIsLoggedAndDispatchGoesOn) {
    item_->throwOnDown = true;
    // A second recorder on the same object, added after the one that throws. Both write the same
    // text, so every call shows up twice, and the second "Item down" proves that the exception did
    // not stop the dispatch.
    recorder(item_->sceneObject());
    ui().press({100, 100});
    ui().release({100, 100});
    EXPECT_THAT(journal, ElementsAre("Item down", "Item down", "Item up", "Item up", "Item click", "Item click"));
    EXPECT_THAT(world_.errors(), ElementsAre(HasSubstr("onPointerDown on \"Canvas/Item\": boom")));
}

TEST_F(DragScreen, EventsBubbleFromAnIconToItsHandlerAndSkipDisabledOnes) {
    // The icon has no recorder of its own, so its parent Item receives the calls.
    screen_.element("Icon", 0, .25f, &item_->transform());
    ui().press({50, 100});
    ui().release({50, 100});
    // Disables the recorder only, not the object, so the icon can still be hit. The second press
    // and release add nothing, which leaves the three entries from the first round.
    item_->setEnabled(false);
    ui().press({50, 100});
    ui().release({50, 100});
    EXPECT_THAT(journal, ElementsAre("Item down", "Item up", "Item click"));
}

}  // namespace
}  // namespace platform
