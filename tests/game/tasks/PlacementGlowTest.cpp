// The crane levels' target places as shipped: each takes its load where its glow is drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/machines/AttachOnCollision_QR2.h"
#include "game/machines/BoxBounds.h"
#include "game/tasks/PlacementTarget.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/frontend/ui/Text.h"
#include "support/ShippedScenes.h"

namespace {

using game::BoxBounds;
using platform::SceneObject;
using platform::Transform;

// The drawn box of a unit-cube mesh.
BoxBounds drawnBounds(const SceneObject& object) {
    const Transform& at = object.transform();
    // Both limits start at the corner where every coordinate is -0.5, so the box never includes a
    // point that is not part of the mesh.
    BoxBounds bounds{at.transformPoint(glm::vec3(-0.5f)), at.transformPoint(glm::vec3(-0.5f))};
    // The bits 1, 2 and 4 choose the side in x, y and z: corner 5 is (0.5, -0.5, 0.5). Seven more
    // corners are needed because in a rotated box any of them can be the outermost.
    for (int corner = 1; corner < 8; ++corner)
        bounds.add(at.transformPoint({corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f}));
    return bounds;
}

// What the player sees of a target: its "Glow" where it has one, else its own mesh.
const SceneObject& glowOf(const SceneObject& target) {
    const Transform* glow = target.transform().find("Glow");
    return glow ? glow->sceneObject() : target;
}

// Walks the transform tree without asking whether an object is active, so targets that are still
// hidden are visited too.
void forEachTarget(const Transform& at, const std::function<void(SceneObject&)>& visit) {
    if (at.sceneObject().getComponent<game::PlacementTarget>()) visit(at.sceneObject());
    for (const Transform* child : at.children()) forEachTarget(*child, visit);
}

class LevelRig {
public:
    void play(int level) {
        ASSERT_TRUE(testing_support::loadShippedGamePlay(world, level)) << world.logText();
        root = world.find("Levels/Level" + std::to_string(level));
        ASSERT_NE(root, nullptr);
        // Level 1's crane waits behind a drive; its targets and hook are the same from the start.
        if (Transform* phase = root->transform().find("CranePhase")) phase->sceneObject().setActive(true);
        // Gives the objects just switched on a frame before a test uses them.
        world.step();
    }
    std::vector<SceneObject*> targets() {
        std::vector<SceneObject*> found;
        forEachTarget(root->transform(), [&](SceneObject& target) { found.push_back(&target); });
        return found;
    }
    SceneObject& named(const std::string& name) {
        Transform* found = root->transform().find(name);
        if (!found) throw std::runtime_error("no " + name + " under " + root->name());
        return found->sceneObject();
    }

    testing_support::TestWorld world;
    // Not owned: it points into the scene that the world holds, and is null until play() has found
    // the level.
    SceneObject* root = nullptr;
};

class CraneLevel : public ::testing::Test, protected LevelRig {};

void expectSameBox(const BoxBounds& a, const BoxBounds& b, const std::string& what) {
    EXPECT_LT(glm::distance(a.min, b.min), 0.01f) << what;
    EXPECT_LT(glm::distance(a.max, b.max), 0.01f) << what;
}

TEST(CraneLevels, EveryTargetOfLevelsOneAndSevenTakesLoadsExactlyWhereItsGlowIs) {
    for (const int level : {1, 7}) {
        SCOPED_TRACE(level);
        LevelRig site;
        site.play(level);
        const std::vector<SceneObject*> all = site.targets();
        // Without the expected number, a level in which no target was found would pass the loop
        // below unchecked.
        EXPECT_EQ(all.size(), level == 1 ? 5u : 4u);
        for (SceneObject* target : all) {
            // A target may stay hidden until its load is taken; it is switched on here so that its
            // box is compared as in play.
            target->setActive(true);
            const auto* trigger = target->getComponent<platform::BoxCollider>();
            ASSERT_NE(trigger, nullptr) << target->name();
            expectSameBox(game::worldBounds(*trigger), drawnBounds(glowOf(*target)), target->name());
        }
    }
}

// Each pane carried just into the top of its glow (5 cm) is set in its window.
TEST_F(CraneLevel, APaneThatEntersItsGlowIsTakenInLevelSeven) {
    play(7);
    auto& hook = *named("RopeEnd/Hook").getComponent<game::AttachOnCollision_QR2>();
    const auto& count = *named("Canvas/Board/Count").getComponent<platform::Text>();
    int placed = 0;
    for (const auto& [pane, window] : {std::pair{"glass1", "Window1"}, {"glass2", "Window2"}, {"glass3", "Window3"},
                                       {"glass4", "Window4"}}) {
        SCOPED_TRACE(pane);
        SceneObject& load = named(std::string("Rack/") + pane);
        // Hands the pane straight to the hook's trigger handler, which spares flying the rope to
        // the rack.
        hook.onTriggerEnter(*load.getComponent<platform::BoxCollider>());
        ASSERT_TRUE(game::AttachOnCollision_QR2::Picked);
        // The window's target is looked up only after this frame, in which it has been shown.
        world.step();
        SceneObject& target = named(std::string("Building/") + window);
        ASSERT_TRUE(target.activeInHierarchy()) << "shown when its pane is taken";
        const BoxBounds glow = drawnBounds(glowOf(target));
        const BoxBounds carried = game::worldBounds(*load.getComponent<platform::BoxCollider>());
        // The pane's centre goes half its height above the glow's top, less 5 cm. With a glow
        // ending at 3 m and a pane 1 m high that is 3.45 m, so the lower edge is at 2.95 m.
        const glm::vec3 above = {glow.centre().x, glow.max.y + (carried.max.y - carried.min.y) * 0.5f - 0.05f,
                                 glow.centre().z};
        // Moves by the difference of the box centres, because the collider's centre need not be
        // the object's position.
        load.transform().setPosition(load.transform().position() + above - carried.centre());
        world.run(0.1);
        EXPECT_EQ(count.text, std::to_string(++placed));
        // Lets this pane finish its way into the window before the next one is taken.
        world.run(3);
        EXPECT_LT(glm::distance(load.transform().position(), target.transform().position()), 0.01f) << "in the window";
    }
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
