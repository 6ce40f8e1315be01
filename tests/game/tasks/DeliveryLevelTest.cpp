// Level 8 of the shipped "GamePlay": each glowing drop zone sits on the part of the house it
// completes, as the camera shows it then, and a wrong supply there is refused with a notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "game/tasks/DropZoneFood.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/ui/Ui.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/services/device/Device.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// In reference pixels: a glow may spill this far past its part, and is never narrower than a
// finger.
constexpr float Spill = 8;
constexpr float Finger = 48;

std::string describe(const Rect& rect) {
    return std::to_string(int(rect.x)) + ", " + std::to_string(int(rect.y)) + " " + std::to_string(int(rect.width)) +
           " x " + std::to_string(int(rect.height));
}

// Opens level 8 ready for its first delivery and gives the tests name lookup, dragging and the
// projection of house parts to the screen. Within a test the level's state carries on from one
// drag to the next.
class DeliveryLevel : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::loadShippedGamePlay(world, 8)) << world.logText();
        click(*world.find("Canvas/Briefing/btnCloseBriefing"));
        click(anyObject("Btnmission"));
    }

    // Fires the button's handlers directly, without a pointer or a hit test, and steps once so
    // that the level can react before the next call.
    void click(SceneObject& object) {
        Button& button = *object.getComponent<Button>();
        button.onClick.invoke(button);
        world.step();
    }

    // Only paths below Levels/Level8 match, so an object of the same name in another level is not
    // picked up; a missing one throws rather than returning null.
    SceneObject& anyObject(const std::string& name) {
        SceneObject* found = nullptr;
        world.forEachObject([&](SceneObject& candidate) {
            if (candidate.name() == name && candidate.path().starts_with("Levels/Level8/")) found = &candidate;
            return found == nullptr;
        });
        if (!found) throw std::runtime_error("no " + name + " in level 8");
        return *found;
    }

    // What the parts cover on screen, in pixels.
    Rect screenRectOfParts(const game::DropZoneFood& zone) {
        const Camera& camera = *Camera::main(world.engine());
        const glm::mat4 viewProjection = camera.projectionMatrix(camera.aspect()) * camera.viewMatrix();
        const glm::vec2 screen(world.device().screenWidth(), world.device().screenHeight());
        // Starts inside out, so the first corner sets both bounds. A zone with no meshes would
        // leave it inverted and give a negative size.
        glm::vec2 low(1e9f), high(-1e9f);
        for (const auto& part : zone.meshes) {
            const glm::mat4 toClip = viewProjection * part->sceneObject().transform().localToWorldMatrix();
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec4 clip = toClip * glm::vec4(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                                          corner & 4 ? 0.5f : -0.5f, 1);
                // The divide by w holds for corners in front of the camera. Normalized x and y run
                // from -1 to 1 and pixel rows count down from the top, hence the flip of y: on a
                // screen 1280 wide x = 0.5 gives 960, and y = 1 gives row 0.
                const glm::vec2 ndc = glm::vec2(clip) / clip.w;
                const glm::vec2 pixel{(ndc.x + 1) / 2 * screen.x, (1 - ndc.y) / 2 * screen.y};
                low = glm::min(low, pixel);
                high = glm::max(high, pixel);
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // The first short move turns the press into a drag before the jump to the target; the step
    // afterwards lets the level react before anything is checked.
    void drag(SceneObject& icon, glm::vec2 to) {
        Ui& ui = world.system<Ui>();
        const glm::vec2 from = RectTransform::screenRectOf(icon).center();
        ui.press(from);
        ui.move(from + glm::vec2(20, 0));
        ui.move(to);
        ui.release(to);
        world.step();
    }

    testing_support::TestWorld world;
};

// In delivery order: the test needs each zone to be active when its turn comes, and a delivery is
// what brings up the next one.
const char* const Zones[] = {"FoundationZone", "WallsZone",  "LintelsZone", "WindowsZone",
                             "DoorZone",       "ChimneyZone", "RoofZone",    "TrimZone"};

TEST_F(DeliveryLevel, EachGlowSitsOnItsPartOnceTheCameraHasArrived) {
    const float scale = Canvas::scaleFactor(world.device());
    const auto near = [&](float glow, float part) { return std::abs(glow - part) <= Spill * scale; };
    // Both allowances grow with the canvas scale. At scale 1 a part 30 pixels wide counts as 48,
    // so its glow may be up to 48 + 2 * 8 = 64 wide; a part of 100 allows 116.
    const auto fits = [&](float glow, float part) { return glow <= std::max(part, Finger * scale) + 2 * Spill * scale; };
    for (const char* name : Zones) {
        SCOPED_TRACE(name);
        // The longest camera flight is 15 s.
        world.run(15.5);
        SceneObject& zoneObject = anyObject(name);
        ASSERT_TRUE(zoneObject.activeInHierarchy());
        auto& zone = *zoneObject.getComponent<game::DropZoneFood>();
        const Rect glow = RectTransform::screenRectOf(zoneObject);
        const Rect part = screenRectOfParts(zone);
        const std::string seen = "glow " + describe(glow) + ", part " + describe(part);
        EXPECT_TRUE(near(glow.center().x, part.center().x) && near(glow.center().y, part.center().y)) << seen;
        EXPECT_TRUE(fits(glow.width, part.width) && fits(glow.height, part.height)) << seen;
        // Dropping the zone's own dragObj completes it, which the next round of the loop depends
        // on.
        drag(*zone.dragObj, glow.center());
    }
    EXPECT_EQ(anyObject("Count").getComponent<Text>()->text, "8") << "every supply taken on its glow";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(DeliveryLevel, AWrongSupplyOnTheGlowIsRefusedAndTheScreenSaysWhatThePartNeeds) {
    SceneObject& bricks = anyObject("Bricks");
    // Read before the drag, since the icon's rectangle moves with the pointer.
    const glm::vec2 home = RectTransform::screenRectOf(bricks).center();
    drag(bricks, RectTransform::screenRectOf(anyObject("FoundationZone")).center());
    EXPECT_EQ(anyObject("Notice").getComponent<Text>()->text, "The foundation needs cement");
    EXPECT_EQ(anyObject("Count").getComponent<Text>()->text, "0");
    EXPECT_TRUE(anyObject("FoundationZone").activeSelf());
    world.run(0.6);
    EXPECT_TRUE(bricks.activeSelf());
    EXPECT_LT(glm::distance(RectTransform::screenRectOf(bricks).center(), home), 1) << "back on the tray";

    // The refusal must leave the zone usable: the right supply still counts, and the count goes
    // from 0 to 1.
    drag(anyObject("Cement"), RectTransform::screenRectOf(anyObject("FoundationZone")).center());
    EXPECT_EQ(anyObject("Count").getComponent<Text>()->text, "1");
}

}  // namespace
