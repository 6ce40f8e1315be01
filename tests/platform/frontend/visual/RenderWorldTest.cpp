// The back end is fed: what a frame draws is the RenderWorld's lists, kept by the components.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine/Scene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/particles/ParticleSystem.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/frontend/visual/Light.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/visual/RenderBackend.h"
#include "platform/frontend/visual/RenderWorld.h"
#include "platform/frontend/visual/SpriteRenderer.h"
#include "platform/frontend/visual/WorldText.h"
#include "support/TestWorld.h"

namespace {

using platform::MeshRenderer;
using platform::RenderWorld;
using platform::SceneObject;

// Keeps the order and any repeats of the list, since the tests compare order as well as content.
// It works for any component type with sceneObject(), and no pointer in the list may be null.
template <class T>
std::vector<std::string> namesOf(const std::vector<T*>& items) {
    std::vector<std::string> names;
    for (const T* item : items) names.push_back(item->sceneObject().name());
    return names;
}

// Lists, frame by frame, what the world gave it to draw; the scene it never sees.
class RecordingBackend final : public platform::RenderBackend {
public:
    explicit RecordingBackend(RenderWorld& world) : world_(world) {}

    // Adds one entry to each of the three records per call, so back() on any of them speaks of the
    // same, newest frame. prepareFrame comes before the first read, so the names recorded are
    // those of the lists as it leaves them.
    void endFrame() override {
        world_.prepareFrame();
        meshes.push_back(namesOf(world_.meshRenderers()));
        others.push_back(namesOf(world_.spriteRenderers()));
        // The word divides sprites from texts in one list: a sprite Marker and a text Label give
        // Marker, texts, Label, and a frame with neither still gives texts alone.
        others.back().push_back("texts");
        for (const std::string& name : namesOf(world_.worldTexts())) others.back().push_back(name);
        std::size_t count = 0;
        for (const platform::ParticleSource* source : world_.particleSources()) count += source->particleCount();
        particles.push_back(count);
    }
    void setShadowsEnabled(bool enabled) override { shadows_ = enabled; }
    bool shadowsEnabled() const override { return shadows_; }

    std::vector<std::vector<std::string>> meshes;
    std::vector<std::vector<std::string>> others;
    std::vector<std::size_t> particles;

private:
    RenderWorld& world_;
    bool shadows_ = true;
};

class RenderWorldTest : public testing::Test {
protected:
    // The world takes ownership of the back end; backend_ only borrows it and is good as long as
    // world_ lives. The RenderWorld must already be among the world's systems here, as the back
    // end keeps a reference to it.
    void SetUp() override {
        backend_ = &world_.addSystem(std::make_unique<RecordingBackend>(world()));
    }

    platform::Engine& engine() { return world_.engine(); }
    RenderWorld& world() { return world_.system<RenderWorld>(); }
    RecordingBackend& backend() { return *backend_; }

    // Takes the inside of the "objects" array, so several objects need commas between them. A
    // failed ASSERT leaves only this helper, and the calling test runs on. A second call rewrites
    // and loads the scene under the same name.
    void load(const std::string& objects) {
        world_.writeScene("Test", R"({"scene": "Test", "objects": [)" + objects + "]}");
        ASSERT_TRUE(world_.scenes().loadNow("Test")) << world_.logText();
    }
    // Throws because ASSERT macros need a function that returns void; gtest reports the exception
    // as a failure of the test.
    SceneObject& object(const std::string& path) {
        SceneObject* found = world_.find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }
    // Steps first, so a change made just before the call is in the frame it returns.
    std::vector<std::string> drawnNextFrame() {
        world_.step();
        return backend().meshes.back();
    }

    testing_support::TestWorld world_;
    RecordingBackend* backend_ = nullptr;
};

// Four renderers under three roots, of which a frame first draws A, B and Child. C has to stay the
// last root, because inactiveC takes it by that place.
constexpr const char* ThreeBoxes = R"(
    {"name": "A", "components": [{"type": "MeshRenderer"}]},
    {"name": "B", "components": [{"type": "MeshRenderer"}],
     "children": [{"name": "Child", "components": [{"type": "MeshRenderer"}]}]},
    {"name": "C", "components": [{"type": "MeshRenderer", "enabled": false}]})";

struct Change {
    // Serves as the failure message and, up to its first comma, as the test's name, so that part
    // must differ between changes.
    const char* what;
    // Gets the world as an argument because the changes are built before any fixture exists.
    std::function<void(testing_support::TestWorld&)> apply;
    // The whole list expected after the change, in drawing order, not just the difference.
    std::vector<std::string> drawn;
};

// gtest finds this through the namespace of Change; without it a failure would print the raw bytes
// of the struct.
void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }

class AMeshRendererChange : public RenderWorldTest, public testing::WithParamInterface<Change> {};

// The frame before the change proves the common start, so a wrong list afterwards comes from the
// change and not from the load.
TEST_P(AMeshRendererChange, ChangesWhatTheNextFrameDraws) {
    load(ThreeBoxes);
    ASSERT_EQ(drawnNextFrame(), (std::vector<std::string>{"A", "B", "Child"}));
    GetParam().apply(world_);
    EXPECT_EQ(drawnNextFrame(), GetParam().drawn) << GetParam().what;
}

// Neither lookup is checked, so the path must lead to an object that find can reach and that has a
// MeshRenderer.
MeshRenderer& rendererOf(testing_support::TestWorld& world, const char* path) {
    return *world.find(path)->getComponent<MeshRenderer>();
}

// C is found before its renderer is enabled: a disabled one is on no list.
SceneObject& inactiveC(testing_support::TestWorld& world) { return *world.activeScene().roots().back(); }

INSTANTIATE_TEST_SUITE_P(
    Lists, AMeshRendererChange,
    testing::Values(
        Change{"disabled", [](testing_support::TestWorld& e) { rendererOf(e, "B").setEnabled(false); }, {"A", "Child"}},
        Change{"enabled, in its place in the hierarchy",
               [](testing_support::TestWorld& e) { inactiveC(e).getComponent<MeshRenderer>()->setEnabled(true); },
               {"A", "B", "Child", "C"}},
        Change{"object deactivated, with its children",
               [](testing_support::TestWorld& e) { e.find("B")->setActive(false); }, {"A"}},
        Change{"destroyed", [](testing_support::TestWorld& e) { e.destroy(rendererOf(e, "A")); }, {"B", "Child"}},
        Change{"object destroyed", [](testing_support::TestWorld& e) { e.destroy(*e.find("B")); }, {"A"}},
        Change{"added to an earlier object, drawn in hierarchy order",
               [](testing_support::TestWorld& e) {
                   // Made last but as a child of A, so a list in order of joining would end with
                   // it, while hierarchy order puts it between A and B.
                   SceneObject& late = e.createObject("Late", &e.find("A")->transform());
                   late.addComponent<MeshRenderer>();
               },
               {"A", "Late", "B", "Child"}}),
    [](const testing::TestParamInfo<Change>& info) {
        // gtest allows only letters, digits and underscores in a test name, and no two alike.
        // "object deactivated, with its children" becomes objectdeactivated.
        std::string name;
        for (const char* at = info.param.what; *at && *at != ','; ++at)
            if (std::isalnum(static_cast<unsigned char>(*at))) name += *at;
        return name;
    });

TEST_F(RenderWorldTest, TheOtherKindsJoinAndLeaveTheirListsToo) {
    load(R"(
        {"name": "Marker", "components": [{"type": "SpriteRenderer"}]},
        {"name": "Label", "components": [{"type": "WorldText", "text": "hi"}]},
        {"name": "Dust", "components": [{"type": "ParticleSystem", "rate": 60}]})");
    // Runs for a while instead of one step so that Dust has time to emit; the test asks only for
    // more than zero particles, not for an exact count.
    world_.run(0.5);
    EXPECT_EQ(backend().others.back(), (std::vector<std::string>{"Marker", "texts", "Label"}));
    EXPECT_GT(backend().particles.back(), 0u);

    // Both ways off a list are used: Marker and Dust lose their whole object, Label only its
    // component.
    object("Marker").setActive(false);
    object("Label").getComponent<platform::WorldText>()->setEnabled(false);
    object("Dust").setActive(false);
    world_.step();
    EXPECT_EQ(backend().others.back(), (std::vector<std::string>{"texts"}));
    EXPECT_EQ(backend().particles.back(), 0u);
}

// The survivor joined first, yet a frame draws the active scene first, as the hierarchy lists it.
TEST_F(RenderWorldTest, ASceneLoadLeavesTheNewSceneThenTheSurvivors) {
    load(R"({"name": "Old", "components": [{"type": "MeshRenderer"}]})");
    SceneObject& keep = world_.createObject("Keep");
    keep.addComponent<MeshRenderer>();
    // Must come before the second load, which takes Old away and has to leave Keep.
    world_.dontDestroyOnLoad(keep);
    EXPECT_EQ(drawnNextFrame(), (std::vector<std::string>{"Old", "Keep"}));
    load(ThreeBoxes);
    EXPECT_EQ(drawnNextFrame(), (std::vector<std::string>{"A", "B", "Child", "Keep"}));
}

TEST_F(RenderWorldTest, TheCameraAndTheSunAreTheFirstOnTheirListsTheMainCameraFirstOfAll) {
    // Back stands before Front, so only the tag can put Front first; the two lights have no tag
    // and go by their order.
    load(R"(
        {"name": "Back", "components": [{"type": "Camera"}]},
        {"name": "Front", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "Sun", "components": [{"type": "Light"}]},
        {"name": "Moon", "components": [{"type": "Light"}]})");
    // A null component reads as "none", so a missing camera can be compared like a name.
    const auto nameOf = [](const platform::Component* component) {
        return component ? component->sceneObject().name() : std::string("none");
    };
    EXPECT_EQ(nameOf(world().activeCamera()), "Front");
    EXPECT_EQ(nameOf(platform::Camera::main(engine())), "Front");
    EXPECT_EQ(nameOf(world().sun()), "Sun");

    // No step follows: the answers must be right straight after the change. The active camera
    // falls back to the untagged Back, while Camera::main finds none, as it does not settle for a
    // camera without the tag.
    object("Front").setActive(false);
    object("Sun").getComponent<platform::Light>()->setEnabled(false);
    EXPECT_EQ(nameOf(world().activeCamera()), "Back");
    EXPECT_EQ(nameOf(platform::Camera::main(engine())), "none");
    EXPECT_EQ(nameOf(world().sun()), "Moon");

    object("Back").getComponent<platform::Camera>()->setEnabled(false);
    EXPECT_EQ(nameOf(world().activeCamera()), "none");
}

// A back end that caches per renderer learns of a move through the marks: its matrix and the
// world's "changed" flag. Frame by frame:
//   frame  change                     meshes changed   box's matrix
//   1      (first look)               yes              at x = 1
//   2      none                       no               same
//   3      the parent moves           yes              at x = 3
//   4      a renderer joins           yes
TEST_F(RenderWorldTest, OnceMovesAreTrackedOnlyAMoveAJoinOrALeaveMarksTheMeshes) {
    load(R"({"name": "Parent", "position": [1, 0, 0],
             "children": [{"name": "Box", "components": [{"type": "MeshRenderer"}]}]})");
    EXPECT_TRUE(world().takeMeshesChanged());
    // Asked twice with no frame between: until trackMoves is called, taking the flag does not
    // clear it.
    EXPECT_TRUE(world().takeMeshesChanged()) << "untracked, every frame may have moved";
    world().trackMoves();
    MeshRenderer& box = *object("Parent/Box").getComponent<MeshRenderer>();
    // Column 3 of a glm matrix holds the translation. The box has no position of its own, so its x
    // is that of the parent.
    const auto boxX = [&] { return box.worldMatrix()[3].x; };

    world_.step();
    EXPECT_TRUE(world().takeMeshesChanged());
    EXPECT_FLOAT_EQ(boxX(), 1);
    // The flag was taken after the last step and nothing has moved since, so this frame must leave
    // it down.
    world_.step();
    EXPECT_FALSE(world().takeMeshesChanged());
    EXPECT_FLOAT_EQ(boxX(), 1);

    // Only the parent is touched; the box must still be marked and its matrix follow from 1 to 3.
    object("Parent").transform().setLocalPosition({3, 0, 0});
    world_.step();
    EXPECT_TRUE(world().takeMeshesChanged());
    EXPECT_FLOAT_EQ(boxX(), 3);

    world_.createObject("Other").addComponent<MeshRenderer>();
    world_.step();
    EXPECT_TRUE(world().takeMeshesChanged());
}

}  // namespace
