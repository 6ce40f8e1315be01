// Draws real frames into an offscreen window and reads them back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "game/flow/SettingsPanel.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/simulated_sdks/AdOverlay.h"
#include "platform/services/simulated_sdks/AdScreen.h"
#include "platform/services/simulated_sdks/AdSimulatorConfig.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/device/Device.h"
#include "platform/services/image/Texture.h"
#include "platform/services/input/Input.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/render/Renderer.h"
#include "platform/frontend/render/Screenshot.h"
#include "platform/frontend/render/WorldRenderer.h"
#include "platform/frontend/visual/RenderWorld.h"
#include "platform/frontend/visual/WorldText.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RawImage.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/window/EventPump.h"
#include "platform/frontend/window/Window.h"
#include "support/TestWorld.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Mesa's drivers are unloaded with allocations still held, which the leak checker cannot tell
// from ours: what the GL side allocates during a test is left out of the check.
void ignoreDriverLeaks(bool ignore) {
#ifdef __SANITIZE_ADDRESS__
    // Each disable needs its enable, so SetUp and TearDown call this as a pair; TearDown runs
    // after a skipped SetUp too.
    ignore ? __lsan_disable() : __lsan_enable();
#else
    (void)ignore;
#endif
}

using platform::Material;

struct Rgb {
    int r, g, b;
};

// A world with a real renderer on an offscreen window. Tests load a scene, render through pixel or
// centre and judge the colour read back.
class RendererTest : public testing::Test {
protected:
    static constexpr int Width = 320, Height = 180;

    void SetUp() override {
        ignoreDriverLeaks(true);
        // Never a window on the developer's desktop; the offscreen driver needs no display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window_ = std::make_unique<platform::Window>(platform::WindowOptions{"test", Width, Height, false, false});
        } catch (const platform::WindowError& error) {
            GTEST_SKIP() << "no OpenGL context: " << error.what();
        }
        world_ = std::make_unique<testing_support::TestWorld>();
        // The device is told the size the window really has, in pixels, which need not be the size
        // asked for.
        const glm::ivec2 size = window_->drawableSize();
        world_->device().setScreenSize(size.x, size.y);
        auto renderer = std::make_unique<platform::Renderer>(engine(), *window_);
        // Kept before the move, which leaves the local pointer empty; the world owns the renderer
        // from then on.
        renderer_ = renderer.get();
        world_->addSystem(std::move(renderer));
        // Two materials for the scenes below, added before a scene is loaded because the scenes
        // refer to them by name.
        for (const auto& [name, color] : {std::pair{"red", platform::Color{1, 0, 0, 1}}, {"blue", {0, 0, 1, 1}}})
            world_->assets().add(name, std::make_shared<Material>(Material{name, color, nullptr}));
    }

    void TearDown() override {
        world_.reset();
        window_.reset();
        ignoreDriverLeaks(false);
    }

    platform::Engine& engine() { return world_->engine(); }

    // Takes the objects as a JSON list without its brackets. No frame is stepped, so what is drawn
    // afterwards is the scene as loaded.
    void load(const std::string& objects) {
        world_->writeScene("Test", R"({"scene": "Test", "objects": [)" + objects + "]}");
        ASSERT_TRUE(world_->scenes().loadNow("Test")) << world_->logText();
    }

    // Renders a new frame on each call, so a change made just before is in it and
    // renderer_->statistics() tells of that frame. y counts from the top.
    Rgb pixel(int x, int y) {
        renderer_->render();
        const platform::Texture frame = platform::readFrame(window_->drawableSize());
        // Four bytes to a pixel, rows one after another: pixel (160, 90) of a 320 wide frame
        // starts at byte (90 x 320 + 160) x 4 = 115840.
        const auto* at = &frame.pixels()[static_cast<size_t>((y * frame.width() + x) * 4)];
        return {at[0], at[1], at[2]};
    }
    Rgb centre() { return pixel(Width / 2, Height / 2); }

    // The window goes last: the renderer in the engine holds GL objects of its context.
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<testing_support::TestWorld> world_;
    platform::Renderer* renderer_ = nullptr;
};

// Lit or in shade, a surface keeps its dominant channel.
bool reddish(Rgb c) { return c.r > 60 && c.g < 30 && c.b < 30; }
// Asks for one strong channel and two weak ones, so grey, white and black count as neither colour.
bool bluish(Rgb c) { return c.b > 60 && c.r < 30 && c.g < 30; }

// A red box seen from the front camera, a blue one from the back camera.
constexpr const char* TwoViews = R"(
    {"name": "Back", "position": [0, 0, 25], "rotation": [0, 180, 0], "components": [{"type": "Camera"}]},
    {"name": "Front", "tag": "MainCamera", "position": [0, 0, -5], "components": [{"type": "Camera"}]},
    {"name": "RedBox", "components": [{"type": "MeshRenderer", "material": {"asset": "red"}}]},
    {"name": "BlueBox", "position": [0, 0, 20], "components": [{"type": "MeshRenderer", "material": {"asset": "blue"}}]})";

TEST_F(RendererTest, DrawsThroughTheMainCameraElseTheFirstActiveOne) {
    load(TwoViews);
    EXPECT_TRUE(reddish(centre()));
    // With the tagged camera inactive the view comes from z = 25 looking back, where the blue box
    // at 20 stands in front of the red one at 0.
    world_->find("Front")->setActive(false);
    EXPECT_TRUE(bluish(centre()));
    world_->find("Back")->getComponent<platform::Camera>()->setEnabled(false);
    // No camera is left, so neither box may show.
    const Rgb none = centre();
    EXPECT_FALSE(reddish(none) || bluish(none));
}

TEST_F(RendererTest, MaterialSwapsAndTheEnabledFlagShowAtOnce) {
    load(TwoViews);
    auto* box = world_->find("RedBox")->getComponent<platform::MeshRenderer>();
    // Only the component's own material pointer changes; both boxes now share the one blue
    // material.
    box->material = world_->assets().find<Material>("blue");
    EXPECT_TRUE(bluish(centre()));
    // A shared material changed in place changes every object that uses it.
    world_->assets().find<Material>("blue")->color = {0, 1, 0, 1};
    EXPECT_GT(centre().g, 100);
    box->setEnabled(false);
    const Rgb behind = centre();
    EXPECT_TRUE(behind.g > 60 && behind.r < 30) << "the box behind shows, green as well";
}

// A world text in front of the camera: its alignment says which point of it sits at its object.
TEST_F(RendererTest, AWorldTextStandsWhereItsAlignmentPutsIt) {
    load(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 0, -5], "components": [{"type": "Camera"}]},
        {"name": "Sign", "components": [{"type": "WorldText", "text": "HHHH", "color": [1, 0, 0],
                                         "lineHeight": 1, "alignment": "MiddleLeft"}]})");
    const auto redColumns = [&] {
        renderer_->render();
        const platform::Texture frame = platform::readFrame(window_->drawableSize());
        // Counts of red pixels on either side of the middle column, which is where the object's
        // origin shows.
        int left = 0, right = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (reddish({frame.pixels()[static_cast<size_t>((y * frame.width() + x) * 4)],
                             frame.pixels()[static_cast<size_t>((y * frame.width() + x) * 4 + 1)],
                             frame.pixels()[static_cast<size_t>((y * frame.width() + x) * 4 + 2)]}))
                    ++(x < frame.width() / 2 ? left : right);
        return std::pair{left, right};
    };
    const auto [leftOfSign, rightOfSign] = redColumns();
    EXPECT_GT(rightOfSign, 100) << "the text starts at the object and runs to the right";
    EXPECT_EQ(leftOfSign, 0);
    world_->find("Sign")->getComponent<platform::WorldText>()->alignment = platform::TextAlignment::MiddleRight;
    const auto [leftOfEnd, rightOfEnd] = redColumns();
    EXPECT_GT(leftOfEnd, 100);
    EXPECT_EQ(rightOfEnd, 0);
}

// A square facing the camera, from x0 to x1 and y -1 to 1.
platform::Mesh square(float x0, float x1) {
    platform::Mesh mesh;
    for (const glm::vec2 corner : {glm::vec2(x0, -1), glm::vec2(x1, -1), glm::vec2(x1, 1), glm::vec2(x0, 1)})
        mesh.vertices.push_back({glm::vec3(corner, 0), {0, 0, -1}, {}});
    // Corners go round from lower left, so the two triangles share the diagonal from corner 0 to
    // corner 2.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST_F(RendererTest, AGeneratedMeshIsDrawnInsteadOfTheShapeAndAReplacedOneShowsAtOnce) {
    load(TwoViews);
    auto* box = world_->find("RedBox")->getComponent<platform::MeshRenderer>();
    box->generated = std::make_shared<const platform::Mesh>(square(1, 2));
    EXPECT_FALSE(reddish(centre()));
    // From 5 m away with 60 degrees up and down, 1 m spans about 31 pixels, so 45 pixels to the
    // right is x = 1.44, inside the square from 1 to 2.
    EXPECT_TRUE(reddish(pixel(Width / 2 + 45, Height / 2)));
    box->generated = std::make_shared<const platform::Mesh>(square(-2, -1));
    EXPECT_FALSE(reddish(pixel(Width / 2 + 45, Height / 2)));
    EXPECT_TRUE(reddish(pixel(Width / 2 - 45, Height / 2)));
    box->generated.reset();
    EXPECT_TRUE(reddish(centre()));
}

TEST_F(RendererTest, DirectionalLightShadesFacesByTheirAngle) {
    load(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 0, -5], "components": [{"type": "Camera"}]},
            {"name": "Sun", "rotation": [0, 0, 0], "components": [{"type": "Light", "ambient": 0.2}]},
            {"name": "Box", "components": [{"type": "MeshRenderer", "material": {"asset": "red"}}]})");
    const int facingSun = centre().r;
    // Turned round, the sun shines toward the camera and the near face gets the ambient share
    // alone: 0.2 x 255 = 51.
    world_->find("Sun")->transform().setLocalEulerAngles({0, 180, 0});
    const int facingAway = centre().r;
    EXPECT_NEAR(facingAway, 0.2 * 255, 8);
    EXPECT_GT(facingSun, 240);
}

// Where a world point shows in the frame, through the main camera.
glm::ivec2 onScreen(platform::Engine& engine, glm::vec3 point, glm::ivec2 screen) {
    const platform::Camera& camera = *platform::Camera::main(engine);
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    const glm::vec4 clip = camera.projectionMatrix(aspect) * camera.viewMatrix() * glm::vec4(point, 1);
    // The point has to lie in front of the camera, where clip.w is positive; dividing by it gives
    // -1 to 1 across the view.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Screen rows count downward while ndc.y points up, hence 1 - y: in a 320 x 180 frame (0, 0)
    // lands on pixel (160, 90) and y = 1 on row 0.
    return {static_cast<int>((ndc.x + 1) / 2 * static_cast<float>(screen.x)),
            static_cast<int>((1 - ndc.y) / 2 * static_cast<float>(screen.y))};
}

// A box hangs over the ground in a sun from straight above: its shadow is the ground right
// under it, darker than the ground beside it, and only while shadows are on.
TEST_F(RendererTest, ABoxOverTheGroundShadesItOnlyWithShadowsOn) {
    // The camera 6 m up and 8 m back is tilted by atan(6 / 8) = 36.87 degrees and so looks at the
    // origin; its line of sight passes below the box, whose underside is at 1.5.
    load(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 6, -8], "rotation": [36.87, 0, 0],
             "components": [{"type": "Camera"}]},
            {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "ambient": 0.3}]},
            {"name": "Ground", "scale": [20, 1, 20], "components": [{"type": "MeshRenderer", "mesh": "Plane", "material": {"asset": "red"}}]},
            {"name": "Box", "position": [0, 2, 0], "components": [{"type": "MeshRenderer", "material": {"asset": "blue"}}]})");
    const glm::ivec2 under = onScreen(engine(), {0, 0, 0}, window_->drawableSize());
    // 3 m to the side is well clear of the shadow, which reaches 0.5 m from the origin.
    const glm::ivec2 beside = onScreen(engine(), {3, 0, 0}, window_->drawableSize());
    const Rgb shaded = pixel(under.x, under.y), lit = pixel(beside.x, beside.y);
    ASSERT_TRUE(reddish(shaded) && reddish(lit)) << "both points show the ground";
    EXPECT_NEAR(shaded.r, 0.3 * 255, 10) << "only the ambient share reaches the shadow";
    EXPECT_GT(lit.r, 240);
    renderer_->setShadowsEnabled(false);
    EXPECT_GT(pixel(under.x, under.y).r, 240);
    renderer_->setShadowsEnabled(true);
    // Switching back on has to work without reloading the scene.
    EXPECT_LT(pixel(under.x, under.y).r, 100);
}

// The renderer draws the RenderWorld's lists, never the scene: a renderer or a camera taken
// off its list is passed over although its object is active and it is enabled.
TEST_F(RendererTest, DrawsWhatTheRenderWorldListsNotWhatTheSceneHolds) {
    load(TwoViews);
    auto& world = world_->system<platform::RenderWorld>();
    auto& box = *world_->find("RedBox")->getComponent<platform::MeshRenderer>();
    ASSERT_TRUE(reddish(centre()));
    world.remove(box);
    EXPECT_TRUE(bluish(centre())) << "the box behind shows";
    world.add(box);
    EXPECT_TRUE(reddish(centre()));
    // The front camera holds the MainCamera tag and is still enabled, so a search of the scene
    // would have picked it.
    world.remove(*world_->find("Front")->getComponent<platform::Camera>());
    EXPECT_TRUE(bluish(centre())) << "the back camera's view";
}

// Moving a parent marks the box under it: the next picture, with no frame stepped between,
// shows the box and its shadow where they went.
TEST_F(RendererTest, AMovedParentTakesTheBoxAndItsShadowAlongAtOnce) {
    load(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 6, -8], "rotation": [36.87, 0, 0],
             "components": [{"type": "Camera"}]},
            {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "ambient": 0.3}]},
            {"name": "Ground", "scale": [20, 1, 20], "components": [{"type": "MeshRenderer", "mesh": "Plane", "material": {"asset": "red"}}]},
            {"name": "Arm", "children": [{"name": "Box", "position": [0, 2, 0],
             "components": [{"type": "MeshRenderer", "material": {"asset": "blue"}}]}]})");
    // Worked out once at the start: the camera does not move, so the same pixels can be compared
    // before and after.
    const glm::ivec2 here = onScreen(engine(), {0, 0, 0}, window_->drawableSize());
    const glm::ivec2 there = onScreen(engine(), {4, 0, 0}, window_->drawableSize());
    const glm::ivec2 boxThere = onScreen(engine(), {4, 2, 0}, window_->drawableSize());
    // Both spots are checked before the move, so the later checks show a change and not a state
    // that was there all along.
    ASSERT_LT(pixel(here.x, here.y).r, 100);
    ASSERT_GT(pixel(there.x, there.y).r, 240);
    // Only the parent's local position changes; the box keeps its own, and its world position has
    // to be worked out anew, from (0, 2, 0) to (4, 2, 0).
    world_->find("Arm")->transform().setLocalPosition({4, 0, 0});
    EXPECT_GT(pixel(here.x, here.y).r, 240);
    EXPECT_LT(pixel(there.x, there.y).r, 100);
    EXPECT_TRUE(bluish(pixel(boxThere.x, boxThere.y)));
}

// The settings panel's switch reaches the renderer at once, not only at the next start.
TEST_F(RendererTest, TheSettingsPanelSwitchesShadowsAtOnce) {
    world_->usePrefs();
    load(R"({"name": "Settings", "components": [{"type": "SettingsPanel"}]})");
    auto& panel = *world_->find("Settings")->getComponent<game::SettingsPanel>();
    ASSERT_TRUE(renderer_->shadowsEnabled());
    panel.btnShadows();
    EXPECT_FALSE(renderer_->shadowsEnabled());
    // The default of -1 tells a stored 0 from a setting never written.
    EXPECT_EQ(world_->prefs().getInt("shadows", -1), 0);
    panel.btnShadows();
    EXPECT_TRUE(renderer_->shadowsEnabled());
}

// A rope a centimetre thick, 60 m away: far thinner than a pixel, still one unbroken line.
TEST_F(RendererTest, AThinCylinderFarAwayStaysAnUnbrokenLine) {
    // The tilt of 5 degrees carries the rope sideways by about 1.6 m, or four pixel columns, over
    // the 18 m looked at, so the line has to step from column to column.
    load(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 0, -60], "components": [{"type": "Camera"}]},
            {"name": "Rope", "rotation": [0, 0, 5], "scale": [0.01, 20, 0.01],
             "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "material": {"asset": "red"}}]})");
    const glm::ivec2 screen = window_->drawableSize();
    // From 9 m above to 9 m below the middle, short of the rope's ends. At 60 m a metre spans
    // about 2.6 pixels, so this covers about 47 rows.
    const int top = onScreen(engine(), {0, 9, 0}, screen).y, bottom = onScreen(engine(), {0, -9, 0}, screen).y;
    renderer_->render();
    const platform::Texture frame = platform::readFrame(screen);
    int gaps = 0;
    for (int y = top; y <= bottom; ++y) {
        bool found = false;
        for (int x = 0; x < frame.width() && !found; ++x) {
            const auto* at = &frame.pixels()[static_cast<size_t>((y * frame.width() + x) * 4)];
            // Redder than the sky by a clear margin: a thin line blends into what is behind it.
            found = at[0] - at[2] > 40;
        }
        gaps += found ? 0 : 1;
    }
    // Makes sure there were rows to check: with top below bottom the loop would not run and gaps
    // would stay 0.
    EXPECT_GT(bottom - top, 40);
    EXPECT_EQ(gaps, 0) << "rows of the rope with no pixel of it";
}

// Boxes ahead of a camera looking along +Z, 320 x 180 with 60 degrees up and down: only what
// reaches into the view is drawn, judged by each box's own orientation.
TEST_F(RendererTest, OnlyMeshesReachingIntoTheViewAreDrawn) {
    // At z = 5 the view reaches about 5.1 m to each side. Straddling spans x 3 to 13 and enters
    // it; Turned, the same bar stood upright, keeps to about x = 8 and stays out, though a sphere
    // around it would reach in.
    load(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera", "farClip": 100}]},
            {"name": "Ahead", "position": [0, 0, 5], "components": [{"type": "MeshRenderer"}]},
            {"name": "Straddling", "position": [8, 0, 5], "scale": [10, 0.2, 0.2], "components": [{"type": "MeshRenderer"}]},
            {"name": "Turned", "position": [8, 0, 5], "rotation": [0, 0, 90], "scale": [10, 0.2, 0.2],
             "components": [{"type": "MeshRenderer"}]},
            {"name": "Behind", "position": [0, 0, -5], "components": [{"type": "MeshRenderer"}]},
            {"name": "BeyondFar", "position": [0, 0, 150], "components": [{"type": "MeshRenderer"}]},
            {"name": "Parent", "position": [40, 0, 0], "children": [{"name": "Child", "position": [0, 0, 5],
             "components": [{"type": "MeshRenderer", "material": {"asset": "red"}}]}]})");
    renderer_->render();
    EXPECT_EQ(renderer_->statistics().meshesDrawn, 2) << "Ahead and Straddling";
    // Turned, Behind, BeyondFar at 150 past the far clip of 100, and Child at x = 40.
    EXPECT_EQ(renderer_->statistics().meshesCulled, 4);
    // Moved into view with no frame stepped between: drawn at once.
    world_->find("Parent")->transform().setLocalPosition({0, 0, 0});
    world_->find("Ahead")->setActive(false);
    EXPECT_TRUE(reddish(centre()));
    EXPECT_EQ(renderer_->statistics().meshesDrawn, 2) << "Straddling and Child";
    // Ahead is inactive and counts neither as drawn nor as culled, so five meshes are left of six.
    EXPECT_EQ(renderer_->statistics().meshesCulled, 3);
}

// Over 80 m across, the sun's map covers only the stretch around what the camera looks at:
// casters beyond it are not drawn into the map, those out of the camera's view but in the
// sun's still are, for their shadows may fall into view.
TEST_F(RendererTest, TheShadowMapDrawsOnlyCastersInTheSunsView) {
    load(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 6, -8], "rotation": [36.87, 0, 0],
             "components": [{"type": "Camera"}]},
            {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "ambient": 0.3}]},
            {"name": "Ground", "scale": [20, 1, 20], "components": [{"type": "MeshRenderer", "mesh": "Plane", "material": {"asset": "red"}}]},
            {"name": "Box", "position": [0, 2, 0], "components": [{"type": "MeshRenderer", "material": {"asset": "blue"}}]},
            {"name": "BehindTheEye", "position": [0, 2, -10], "components": [{"type": "MeshRenderer"}]},
            {"name": "FarAway", "position": [200, 2, 0], "components": [{"type": "MeshRenderer"}]})");
    const glm::ivec2 under = onScreen(engine(), {0, 0, 0}, window_->drawableSize());
    EXPECT_LT(pixel(under.x, under.y).r, 100) << "the box's shadow";
    // Box and BehindTheEye; FarAway, 200 m off, is the one culled. The ground plane is in neither
    // count.
    EXPECT_EQ(renderer_->statistics().castersDrawn, 2);
    EXPECT_EQ(renderer_->statistics().castersCulled, 1);
}

// Six boxes in a row, their materials alternating in hierarchy order: the solid pass takes
// them by material, so the colour is set once for each.
TEST_F(RendererTest, SolidMeshesAreDrawnByMaterialNotInHierarchyOrder) {
    std::string boxes = R"({"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";
    // Boxes stand at x = 2i - 5, that is -5, -3, -1, 1, 3 and 5, red where i is even and blue
    // where it is odd.
    for (int i = 0; i < 6; ++i)
        boxes += R"(, {"name": "Box)" + std::to_string(i) + R"(", "position": [)" + std::to_string(2 * i - 5) +
                 R"(, 0, 0], "components": [{"type": "MeshRenderer", "material": {"asset": ")" + (i % 2 ? "blue" : "red") +
                 R"("}}]})";
    load(boxes);
    const glm::ivec2 screen = window_->drawableSize();
    // z = -0.5 is the face toward the camera, so the points aimed at are on the surface seen.
    const glm::ivec2 first = onScreen(engine(), {-5, 0, -0.5f}, screen), second = onScreen(engine(), {-3, 0, -0.5f}, screen);
    EXPECT_TRUE(reddish(pixel(first.x, first.y)));
    EXPECT_TRUE(bluish(pixel(second.x, second.y)));
    EXPECT_EQ(renderer_->statistics().meshesDrawn, 6);
    // In hierarchy order the colour would change with every box, 6 times.
    EXPECT_EQ(renderer_->statistics().materialChanges, 2);
}

// Each canvas holds one image stretched over the whole of it: anchors from 0 to 1 with a sizeDelta
// of 0. The one meant to be on top is listed first, so hierarchy order alone would put the other
// over it.
constexpr const char* TwoCanvases = R"(
    {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 5}, {"type": "CanvasGroup"}],
     "children": [{"name": "Red", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": [1, 0, 0]}]}]},
    {"name": "Under", "components": [{"type": "Canvas", "sortingOrder": 0}],
     "children": [{"name": "Blue", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": [0, 0, 1]}]}]})";

TEST_F(RendererTest, CanvasesDrawBySortingOrderWithGroupAlphaAndFill) {
    load(TwoCanvases);
    EXPECT_TRUE(reddish(centre())) << "the higher sorting order is on top though listed first";
    world_->find("Top")->getComponent<platform::CanvasGroup>()->setAlpha(0);
    EXPECT_TRUE(bluish(centre()));
    world_->find("Top")->getComponent<platform::CanvasGroup>()->setAlpha(1);
    // Half filled, the red image covers the left half; the two points lie at a quarter and three
    // quarters of the width.
    world_->find("Top/Red")->getComponent<platform::Image>()->setFillAmount(0.5f);
    EXPECT_TRUE(reddish(pixel(Width / 4, Height / 2)));
    EXPECT_TRUE(bluish(pixel(3 * Width / 4, Height / 2)));
}

TEST_F(RendererTest, AButtonLooksPressedWhileThePointerHoldsIt) {
    load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Play", "components": [
        {"type": "RectTransform", "sizeDelta": [400, 200]}, {"type": "Image", "color": [1, 1, 1]}, {"type": "Button"}]}]})");
    EXPECT_EQ(centre().g, 255);
    auto& input = world_->system<platform::Input>();
    input.pointerDown({Width / 2.0f, Height / 2.0f});
    // A step lets the button take the pointer in; held, its white drops to 0.78 x 255, about 199.
    world_->step();
    EXPECT_NEAR(centre().g, 0.78 * 255, 2);
    input.pointerUp({Width / 2.0f, Height / 2.0f});
    world_->step();
    EXPECT_EQ(centre().g, 255);
}

TEST_F(RendererTest, AFullScreenAdCoversTheGameTakesNoInputAndClosesFromItsControl) {
    load(TwoCanvases);
    testing_support::TempDir dir;
    platform::AdScreen& ads = world_->system<platform::Ads>().useSimulator({}, dir.file("analytics.jsonl"));
    // Starts false, so it turns true only if the ad's closing calls back with watched set.
    bool finished = false;
    ASSERT_TRUE(ads.open({platform::AdScreen::FullScreenKind::Interstitial, "unit", 0, 0}, 0,
                         [&](bool watched) { finished = watched; }));
    const platform::Rect close = platform::AdOverlay::closeControl({Width, Height});
    // Two pixels in from the corner of the control, to read its own colour, a strong red, away
    // from its edge.
    const Rgb control = pixel(static_cast<int>(close.x + 2), static_cast<int>(close.y + 2));
    EXPECT_GT(control.r, 200);
    EXPECT_LT(control.g, 60);
    EXPECT_LT(pixel(2, Height - 3).r, 30) << "the game's red canvas is covered";

    platform::EventPump events(engine(), *window_);
    // The queue takes a copy of each event. Key and press go in together and are handled by the
    // one poll below, the key first.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = static_cast<int>(close.center().x);
    press.button.y = static_cast<int>(close.center().y);
    SDL_PushEvent(&press);
    events.poll();
    world_->step();
    EXPECT_FALSE(ads.fullScreen());
    EXPECT_TRUE(finished);
    EXPECT_FALSE(world_->system<platform::Input>().keyHeld('a')) << "keys pressed over the ad do not reach the game";
    // With the ad gone the game's top canvas shows again.
    EXPECT_TRUE(reddish(centre()));
}

}  // namespace

namespace {

// The window, counting the frames shown.
class CountingTarget : public platform::RenderTarget {
public:
    explicit CountingTarget(platform::Window& window) : window_(window) {}
    glm::ivec2 drawableSize() const override { return window_.drawableSize(); }
    // The renderer shows a frame by calling swap, so one it leaves out is not counted. The real
    // swap still follows.
    void swap() override {
        ++shown;
        window_.swap();
    }
    bool visible() const override { return window_.visible(); }
    int shown = 0;

private:
    // Borrowed: the fixture keeps the window alive for as long as the renderer draws to this
    // target.
    platform::Window& window_;
};

// The window and a world with one box in view, the frames shown counted.
class ShownFrames : public testing::Test {
protected:
    void SetUp() override {
        ignoreDriverLeaks(true);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window_ = std::make_unique<platform::Window>(platform::WindowOptions{"test", 64, 64, false, false});
        } catch (const platform::WindowError& error) {
            GTEST_SKIP() << "no OpenGL context: " << error.what();
        }
        // The renderer is given this wrapper in place of the window; it holds a reference to the
        // window and so needs it first.
        target_ = std::make_unique<CountingTarget>(*window_);
        world_ = std::make_unique<testing_support::TestWorld>();
        renderer_ = &world_->addSystem(std::make_unique<platform::Renderer>(engine(), *target_));
        world_->assets().add("red", std::make_shared<Material>(Material{"red", {1, 0, 0, 1}, nullptr}));
        world_->writeScene("Test", R"({"scene": "Test", "objects": [
            {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -5], "components": [{"type": "Camera"}]},
            {"name": "Box", "components": [{"type": "MeshRenderer", "material": {"asset": "red"}}]}]})");
        ASSERT_TRUE(world_->scenes().loadNow("Test")) << world_->logText();
    }
    void TearDown() override {
        // The world goes first, since its renderer uses both the target and the window's context.
        world_.reset();
        window_.reset();
        ignoreDriverLeaks(false);
    }
    platform::Engine& engine() { return world_->engine(); }
    // Steps the world and returns the total shown since SetUp, not the number for these frames
    // alone.
    int shownAfter(int frames) {
        world_->step(frames);
        return target_->shown;
    }

    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<CountingTarget> target_;
    std::unique_ptr<testing_support::TestWorld> world_;
    platform::Renderer* renderer_ = nullptr;
};

TEST_F(ShownFrames, AStillPictureIsShownOnceAndAnyChangeToWhatDrawsShowsAgain) {
    // The first frame draws the loaded scene; the next four find nothing changed.
    EXPECT_EQ(shownAfter(5), 1);
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a move", [&] { world_->find("Box")->transform().setPosition({0.5f, 0, 0}); }},
        {"a shared material changed in place", [&] { world_->assets().find<Material>("red")->color = {0, 1, 0, 1}; }},
        {"a renderer switched off", [&] { world_->find("Box")->getComponent<platform::MeshRenderer>()->setEnabled(false); }},
        {"a redraw asked for", [&] { renderer_->redraw(); }},
    };
    // The changes build on each other and each adds one shown frame out of five stepped, so the
    // total goes from 1 to 5.
    int shown = 1;
    for (const auto& c : changes) {
        c.change();
        EXPECT_EQ(shownAfter(5), ++shown) << c.what;
    }
    // This and the few frames stepped after the last change stay under the five seconds after
    // which a still picture is shown again; the next second crosses that mark once.
    world_->run(4.5);
    EXPECT_EQ(target_->shown, shown) << "still for 4.5 s";
    world_->run(1.0);
    EXPECT_EQ(target_->shown, shown + 1) << "one frame in five seconds even when still";
}

TEST_F(ShownFrames, AChangeOnACanvasShowsAgainAndAStillCanvasDoesNot) {
    platform::SceneObject& canvas = world_->createObject("Canvas");
    canvas.addComponent<platform::Canvas>();
    platform::SceneObject& element = world_->createObject("Element", &canvas.transform());
    auto& picture = element.addComponent<platform::RawImage>();
    auto& label = element.addComponent<platform::Text>();
    // A new texture object on each call, of one opaque pixel: texture(0) is green, texture(255)
    // yellow.
    const auto texture = [](std::uint8_t red) {
        return std::make_shared<const platform::Texture>(1, 1, std::vector<std::uint8_t>{red, 255, 0, 255});
    };
    picture.texture = texture(0);
    label.text = "one";
    // The count to start from, taken after everything has been built; the number itself is not
    // checked.
    int shown = shownAfter(5);
    const struct {
        const char* what;
        std::function<void()> change;
        bool showsAgain;
    } changes[] = {
        {"nothing", [] {}, false},
        {"a new text", [&] { label.text = "two"; }, true},
        {"a new picture", [&] { picture.texture = texture(255); }, true},
        {"the canvas switched off", [&] { canvas.getComponent<platform::Canvas>()->setEnabled(false); }, true},
    };
    for (const auto& c : changes) {
        c.change();
        // Switching the canvas off has to show once more too, to take its last picture off the
        // screen.
        shown += c.showsAgain ? 1 : 0;
        EXPECT_EQ(shownAfter(5), shown) << c.what;
    }
}

TEST_F(ShownFrames, AHiddenWindowGetsNoFramesUnlessAScreenshotIsAskedFor) {
    EXPECT_EQ(shownAfter(1), 1);
    // Hides the fixture's window through SDL, as the one whose context is current.
    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    ASSERT_FALSE(window_->visible());
    // A change that would call for a new frame if the window could be seen.
    world_->find("Box")->transform().setPosition({0.5f, 0, 0});
    EXPECT_EQ(shownAfter(5), 1);
    // The request makes the next step show one frame, although the window is still hidden.
    renderer_->requestScreenshot(world_->dir().file("hidden.png"));
    EXPECT_EQ(shownAfter(1), 2);
    EXPECT_TRUE(world_->logged("Screenshot saved: "));
    SDL_ShowWindow(SDL_GL_GetCurrentWindow());
    // Moved again once visible, so the third frame has a change of its own to show.
    world_->find("Box")->transform().setPosition({0, 0.5f, 0});
    EXPECT_EQ(shownAfter(1), 3);
}

}  // namespace
