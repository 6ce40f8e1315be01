/*
 * Drives DropZoneFood through pointer input: an icon is pressed, dragged and released over a small
 * generated canvas, and the tests read what changed. DeliveryRig registers the materials and the
 * sound recorder, then writes and loads the scene, so load has to come before its lookups. The
 * count label's starting text decides which delivery a drop is, so one zone can play the first,
 * the fifth or the eighth.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/PopUp.h"
#include "game/tasks/DropZoneFood.h"
#include "platform/services/audio/Audio.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/ui/Ui.h"
#include "support/HeardSounds.h"
#include "support/TestWorld.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::TestWorld;

namespace {

// Two item icons, a zone for the paint whose parent-free highlight sits in it, the next zone
// (for the glass) hidden with its pulse off, the parts the paint completes, a camera and three
// viewpoints under a turned parent (so their local and world rotations differ).
std::string deliveryScene(const std::string& startCount, const std::string& mats) {
    // The name doubles as the id, so the Draggable can refer to its own object and the zone's
    // dragObj can point at Paint.
    auto icon = [](const std::string& name, int x) {
        return R"({ "id": ")" + name + R"(", "name": ")" + name + R"(", "components": [
            { "type": "RectTransform", "anchoredPosition": [)" +
               std::to_string(x) + R"(, 250], "sizeDelta": [100, 100] },
            { "type": "Image" }, { "type": "Draggable", "Sprite": [ { "ref": ")" +
               name + R"(" } ] } ] })";
    };
    auto part = [](const std::string& id) {
        return R"({ "id": ")" + id + R"(", "name": ")" + id +
               R"(", "components": [ { "type": "MeshRenderer", "material": { "asset": "grey" } } ] })";
    };
    // startCount and mats are spliced into the JSON as they are: the first goes between quotes,
    // the second must be a whole array. Ring and Ring2 do not take raycasts, so a drop on the
    // middle of Zone reaches Zone and not its highlight. Views is turned by 90 degrees, so a
    // viewpoint's world rotation is far from its local one.
    return R"({ "objects": [
        { "name": "World", "children": [
            { "id": "cam", "name": "Cam", "position": [0, 5, -10] },
            { "name": "Views", "position": [0, 1, 0], "rotation": [0, 90, 0], "children": [
                { "id": "v2", "name": "View2", "position": [1, 2, 3], "rotation": [10, 20, 0] },
                { "id": "v3", "name": "View3", "position": [4, 5, 6], "rotation": [0, -40, 0] },
                { "id": "v4", "name": "View4", "position": [7, 8, 9], "rotation": [30, 0, 0] } ] },
            )" +
           part("wall") + ", " + part("roof") + ", " + part("sign") + R"(,
            { "id": "credits", "name": "Credits", "active": false } ] },
        { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            )" +
           icon("Paint", -400) + ", " + icon("Glass", -250) + R"(,
            { "id": "count", "name": "Count", "components": [ { "type": "Text", "text": ")" +
           startCount + R"(", "raycastTarget": false } ] },
            { "id": "zone", "name": "Zone", "components": [
                { "type": "RectTransform", "anchoredPosition": [300, -100], "sizeDelta": [200, 200] }, { "type": "Image" },
                { "type": "PopUp", "myObj": { "ref": "zone" } },
                { "type": "DropZoneFood", "dragObj": { "ref": "Paint" }, "activeObject": { "ref": "ring" },
                  "meshes": [ { "ref": "wall" }, { "ref": "roof" } ], "mats": )" +
           mats + R"(, "count": { "ref": "count" },
                  "camerapos2": { "ref": "v2" }, "camerapos3": { "ref": "v3" }, "camerapos4": { "ref": "v4" },
                  "myCam": { "ref": "cam" }, "Next": { "ref": "zone2" }, "NextForPop": { "ref": "ring2" },
                  "EndMovie": { "ref": "sign" }, "Credits": { "ref": "credits" } } ],
              "children": [ { "id": "ring", "name": "Ring", "components": [ { "type": "RectTransform" },
                  { "type": "Image", "raycastTarget": false }, { "type": "PopUp", "myObj": { "ref": "ring" } } ] } ] },
            { "id": "zone2", "name": "Zone2", "active": false, "components": [
                { "type": "RectTransform", "anchoredPosition": [-300, -100], "sizeDelta": [200, 200] }, { "type": "Image" } ],
              "children": [ { "id": "ring2", "name": "Ring2", "components": [ { "type": "RectTransform" },
                  { "type": "Image", "raycastTarget": false },
                  { "type": "PopUp", "myObj": { "ref": "ring2" }, "enabled": false } ] } ] } ] } ] })";
}

// Separate from the gtest fixture, which lets a table-driven test build a fresh world for each
// case.
class DeliveryRig {
public:
    void load(const std::string& startCount = "0",
              const std::string& mats = R"([ { "asset": "red" }, { "asset": "blue" } ])") {
        // The scene refers to these by asset name, so they are registered before it loads; the
        // matching Material::name is what paintOf returns.
        for (const char* name : {"grey", "red", "blue"}) {
            auto material = std::make_shared<Material>();
            material->name = name;
            materials[name] = material;
            world.assets().add(name, material);
        }
        auto recorder = std::make_unique<testing_support::HeardSounds>();
        // Taken before the move, which leaves recorder empty. From then on heard only looks at an
        // object it does not own.
        heard = recorder.get();
        world.system<platform::Audio>().useBackend(std::move(recorder));
        world.writeScene("Delivery", deliveryScene(startCount, mats));
        ASSERT_TRUE(world.scenes().loadNow("Delivery")) << world.logText();
        world.step();
    }
    // Hidden objects too: from the active root named first.
    SceneObject& object(const std::string& path) {
        // Splits at the first slash: Canvas/Zone/Ring looks up the root Canvas, then Zone/Ring
        // below it. Without a slash, substr takes the whole path and the root itself is returned.
        // A missing object throws with the log.
        const size_t slash = path.find('/');
        SceneObject* root = world.find(path.substr(0, slash));
        Transform* found = root && slash != std::string::npos ? root->transform().find(path.substr(slash + 1))
                                                              : (root ? &root->transform() : nullptr);
        if (!found) throw std::runtime_error("no object " + path + " in:\n" + world.logText());
        return found->sceneObject();
    }
    glm::vec2 centreOf(const std::string& path) { return RectTransform::screenRectOf(object(path)).center(); }
    // Press on the icon, drag it past the threshold and on to `to`, let go there.
    void drag(const std::string& icon, glm::vec2 to) {
        Ui& ui = world.system<Ui>();
        const glm::vec2 from = centreOf("Canvas/" + icon);
        ui.press(from);
        ui.move(from + glm::vec2(20, 0));
        ui.move(to);
        // No step follows, so what a test checks straight after a drag was done by the release
        // itself; flights and delays need world.run.
        ui.release(to);
    }
    bool shown(const std::string& path) { return object(path).activeSelf(); }
    std::string count() { return object("Canvas/Count").getComponent<Text>()->text; }
    std::string paintOf(const std::string& part) {
        return object("World/" + part).getComponent<MeshRenderer>()->material->name;
    }
    game::PopUp& popUp(const std::string& path) { return *object(path).getComponent<game::PopUp>(); }
    game::DropZoneFood& zone() { return *object("Canvas/Zone").getComponent<game::DropZoneFood>(); }
    Transform& camera() { return object("World/Cam").transform(); }

    TestWorld world;
    std::map<std::string, std::shared_ptr<Material>> materials;
    const testing_support::HeardSounds* heard = nullptr;
};

class Delivery : public testing::Test, protected DeliveryRig {};

// Two ways to miss: Glass dropped on the zone that wants Paint, and Paint dropped where there is
// no zone. Both must leave the count, the paint and the zones alone.
TEST(DeliveryFlyBack, AnIconLetGoAnywhereButItsZoneFliesHomeAndCatchesThePointerOnArrival) {
    struct Case {
        const char* icon;
        const char* where;
    };
    for (const Case& c : {Case{"Glass", "Canvas/Zone"}, Case{"Paint", ""}}) {
        SCOPED_TRACE(std::string(c.icon) + " over " + (*c.where ? c.where : "empty space"));
        DeliveryRig rig;
        rig.load();
        SceneObject& icon = rig.object(std::string("Canvas/") + c.icon);
        RectTransform& rect = *icon.getComponent<RectTransform>();
        Image& image = *icon.getComponent<Image>();
        const glm::vec2 home = rect.anchoredPosition;
        rig.drag(c.icon, *c.where ? rig.centreOf(c.where) : glm::vec2(640, 60));
        const glm::vec2 released = rect.anchoredPosition;
        ASSERT_GT(glm::distance(released, home), 100) << "the icon followed the pointer";
        EXPECT_FALSE(image.raycastTarget);

        // Halfway at 0.25 s makes the whole flight 0.5 s: at 0.45 s the icon is still moving, at
        // 0.55 s it has arrived. The end position is compared exactly, so the flight has to finish
        // on home itself, not near it.
        rig.world.run(0.25);
        EXPECT_LT(glm::distance(rect.anchoredPosition, (released + home) / 2.0f), 2) << "linear, halfway at 0.25 s";
        rig.world.run(0.2);
        EXPECT_FALSE(image.raycastTarget) << "still on its way";
        rig.world.run(0.1);
        EXPECT_EQ(rect.anchoredPosition, home);
        EXPECT_TRUE(image.raycastTarget);

        EXPECT_TRUE(icon.activeSelf());
        EXPECT_TRUE(rig.shown("Canvas/Zone"));
        EXPECT_FALSE(rig.shown("Canvas/Zone2"));
        EXPECT_EQ(rig.count(), "0");
        EXPECT_EQ(rig.paintOf("wall"), "grey");
        // The zone keeps the name of an icon dropped on it even when it refuses it; a drop
        // elsewhere leaves the field empty.
        EXPECT_EQ(rig.zone().fieldname, *c.where ? c.icon : "");
        EXPECT_EQ(rig.heard->names, (std::vector<std::string>{"pickUp", "refused"}));
        EXPECT_TRUE(rig.world.errors().empty()) << rig.world.logText();
    }
}

// mats are dealt to meshes in order, red to the wall and blue to the roof. The next zone also
// opens within the release, as no time runs after the drop.
TEST_F(Delivery, TheFirstDropCountsOneRepaintsAndPassesTheParentsHighlightOn) {
    load("0");
    drag("Paint", centreOf("Canvas/Zone"));
    EXPECT_FALSE(shown("Canvas/Paint"));
    EXPECT_EQ(paintOf("wall"), "red");
    EXPECT_EQ(paintOf("roof"), "blue");
    EXPECT_EQ(paintOf("sign"), "red") << "EndMovie takes the first material";
    EXPECT_EQ(count(), "1");
    EXPECT_TRUE(world.logged("] 1"));
    EXPECT_FALSE(popUp("Canvas/Zone").Pop) << "the first delivery's highlight is on the parent";
    // On the first delivery the ring keeps Pop and the zone's own PopUp loses it; on later ones it
    // is the other way round.
    EXPECT_TRUE(popUp("Canvas/Zone/Ring").Pop);
    EXPECT_FALSE(shown("Canvas/Zone"));
    EXPECT_TRUE(shown("Canvas/Zone2"));
    EXPECT_TRUE(popUp("Canvas/Zone2/Ring2").enabled());
    EXPECT_EQ(zone().Counter, 1);
    EXPECT_EQ(heard->names, (std::vector<std::string>{"pickUp", "placed"}));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST(DeliveryCamera, TheSecondFifthAndSeventhDeliveriesFlyTheCamera) {
    struct Case {
        const char* startCount;
        const char* view;  // none: the camera stays
        double seconds;
    };
    // The start count is the number already delivered: 1 makes this drop the second, 4 the fifth,
    // 6 the seventh. Start count 2 makes it the third, which has no flight.
    for (const Case& c : {Case{"1", "View2", 15}, Case{"4", "View3", 10}, Case{"6", "View4", 10}, Case{"2", "", 15}}) {
        SCOPED_TRACE(c.startCount);
        DeliveryRig rig;
        rig.load(c.startCount);
        const glm::vec3 start = rig.camera().position();
        rig.drag("Paint", rig.centreOf("Canvas/Zone"));
        EXPECT_FALSE(rig.popUp("Canvas/Zone/Ring").Pop);
        EXPECT_TRUE(rig.popUp("Canvas/Zone").Pop);
        EXPECT_FALSE(rig.shown("Canvas/Zone"));
        EXPECT_TRUE(rig.shown("Canvas/Zone2"));
        // Stops half a second short of the arrival; the 0.6 s run below ends 0.1 s past it. A 15 s
        // flight is thus looked at after 14.5 s and 15.1 s.
        rig.world.run(c.seconds - 0.5);
        if (!*c.view) {
            rig.world.run(1);
            EXPECT_EQ(rig.camera().position(), start);
            continue;
        }
        const Transform& view = rig.object(std::string("World/Views/") + c.view).transform();
        EXPECT_GT(glm::distance(rig.camera().position(), view.position()), 1e-3f) << "still flying";
        rig.world.run(0.6);
        EXPECT_LT(glm::distance(rig.camera().position(), view.position()), 1e-4f);
        // q and -q are the same rotation, hence the absolute value. A dot above 0.9999 allows
        // about 1.6 degrees; the view's world rotation, 90 degrees off because of Views, would
        // give about 0.71.
        EXPECT_GT(std::abs(glm::dot(rig.camera().rotation(), view.localRotation())), 0.9999f)
            << "the viewpoint's local rotation, taken as a world rotation";
        EXPECT_TRUE(rig.world.errors().empty()) << rig.world.logText();
    }
}

// A start count of 7 makes this the last delivery: Zone2 stays hidden, and the zone itself goes
// only when the credits come, between 1.9 and 2.1 s after the drop.
TEST_F(Delivery, TheEighthDeliveryShowsTheCreditsTwoSecondsLater) {
    load("7");
    drag("Paint", centreOf("Canvas/Zone"));
    EXPECT_EQ(count(), "8");
    EXPECT_FALSE(popUp("Canvas/Zone/Ring").Pop);
    EXPECT_TRUE(shown("Canvas/Zone")) << "until the credits come";
    EXPECT_FALSE(shown("Canvas/Zone2"));
    world.run(1.9);
    EXPECT_FALSE(shown("World/Credits"));
    world.run(0.2);
    EXPECT_TRUE(shown("World/Credits"));
    EXPECT_FALSE(shown("Canvas/Zone"));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// Pins the order inside a drop: the icon is hidden and the parts are painted before the label is
// read, and a label that is no number stops what comes after. The ring still has Pop and the zones
// have not changed over.
TEST_F(Delivery, ACountThatIsNotAWholeNumberStopsTheDropAfterTheRepaint) {
    load("lots");
    drag("Paint", centreOf("Canvas/Zone"));
    EXPECT_THAT(world.errors(),
                ElementsAre(HasSubstr("the count label \"Canvas/Count\" holds \"lots\", not a whole number")));
    EXPECT_FALSE(shown("Canvas/Paint"));
    EXPECT_EQ(paintOf("wall"), "red");
    EXPECT_EQ(paintOf("sign"), "red");
    EXPECT_EQ(count(), "lots");
    EXPECT_TRUE(popUp("Canvas/Zone/Ring").Pop);
    EXPECT_TRUE(shown("Canvas/Zone"));
    EXPECT_FALSE(shown("Canvas/Zone2"));
}

// The size of mats is checked before the first repaint, so one material for two meshes leaves even
// the wall grey. The icon then goes home like a refused one, and 0.6 s is enough for its 0.5 s
// flight.
TEST_F(Delivery, TooFewMaterialsChangeNothingAndSaySo) {
    load("0", R"([ { "asset": "red" } ])");
    drag("Paint", centreOf("Canvas/Zone"));
    EXPECT_THAT(world.errors(), ElementsAre(HasSubstr("mats has 1 materials for 2 meshes and EndMovie")));
    EXPECT_EQ(paintOf("wall"), "grey");
    EXPECT_EQ(count(), "0");
    world.run(0.6);
    EXPECT_TRUE(shown("Canvas/Paint")) << "flown back";
    EXPECT_TRUE(object("Canvas/Paint").getComponent<Image>()->raycastTarget);
}

}  // namespace
