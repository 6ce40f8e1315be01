// The shipped levels' moving things stay out of what they meet: a vehicle's every part out of
// the walls, the excavator's bucket out of the ground and the machine, a made block out of
// the block machine's walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/services/animation/Animator.h"
#include "platform/services/input/Input.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Closer than this counts as touching.
constexpr float Touching = 0.005f;
// A joint's last step may overshoot what stops it by this much, out of sight.
constexpr float IntoGround = 0.01f;

struct Bounds {
    // The box starts inside out, so the first point sets both ends. Left without points it
    // overlaps nothing.
    glm::vec3 low{1e9f}, high{-1e9f};
    bool overlaps(const Bounds& other) const {
        // The boxes must share more than 5 mm on all three axes. With one ending at 1.000 and the
        // other starting at 0.997, 1.002 is not below 1.000, so they merely touch; starting at
        // 0.990 they overlap.
        return glm::all(glm::lessThan(low + Touching, other.high)) &&
               glm::all(glm::lessThan(other.low + Touching, high));
    }
};

// What an object's own mesh covers in the world (every primitive fits the unit cube).
Bounds meshBounds(const platform::SceneObject& object) {
    Bounds bounds;
    const glm::mat4 model = object.transform().localToWorldMatrix();
    // The three bits of the number pick the sides: corner 5 is binary 101, so x and z are at +0.5
    // and y at -0.5. All eight are needed, because once the object is turned any of them may be
    // the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 at(
            model * glm::vec4(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f, 1));
        bounds.low = glm::min(bounds.low, at);
        bounds.high = glm::max(bounds.high, at);
    }
    return bounds;
}

// An object's mesh box as it stands: centre and three half edges.
struct Solid {
    glm::vec3 centre;
    glm::vec3 half[3];
};

// The matrix's first three columns are the unit cube's edges in the world, turned and scaled, so
// half of each reaches from the centre to a face. Unlike `Bounds`, this box turns with the object
// and does not swell.
Solid solidOf(const platform::SceneObject& object) {
    const glm::mat4 model = object.transform().localToWorldMatrix();
    return {glm::vec3(model[3]), {glm::vec3(model[0]) * 0.5f, glm::vec3(model[1]) * 0.5f, glm::vec3(model[2]) * 0.5f}};
}

// Separating axes: both boxes' edges and their cross products.
bool cutInto(const Solid& a, const Solid& b) {
    // Gathers 15 directions: three edges from each box and nine cross products. Two boxes are
    // apart if their shadows on any one of these are apart.
    std::vector<glm::vec3> axes;
    for (int i = 0; i < 3; ++i) {
        axes.push_back(a.half[i]);
        axes.push_back(b.half[i]);
        for (int j = 0; j < 3; ++j) axes.push_back(glm::cross(a.half[i], b.half[j]));
    }
    for (glm::vec3 axis : axes) {
        // Parallel edges have a cross product of zero length, which cannot be normalized and adds
        // no direction of its own.
        if (glm::length(axis) < 1e-6f) continue;
        axis = glm::normalize(axis);
        float reach = 0;
        for (int i = 0; i < 3; ++i) reach += std::abs(glm::dot(a.half[i], axis)) + std::abs(glm::dot(b.half[i], axis));
        // `reach` is the sum of both half shadows. For two unit cubes face to face it is 1, so
        // centres 0.998 apart are past 0.995 and count as touching, while 0.9 does not separate
        // them on this axis.
        if (std::abs(glm::dot(b.centre - a.centre, axis)) >= reach - Touching) return false;
    }
    return true;
}

// Walks the whole tree, the root included, so a vehicle is measured with its smallest parts.
// Objects without a renderer are left out, but their children are still visited.
std::vector<const platform::SceneObject*> meshesUnder(const platform::SceneObject& root) {
    std::vector<const platform::SceneObject*> found;
    if (root.getComponent<platform::MeshRenderer>()) found.push_back(&root);
    for (const platform::Transform* child : root.transform().children()) {
        const auto below = meshesUnder(child->sceneObject());
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

Bounds boundsOf(const platform::SceneObject& root) {
    Bounds all;
    for (const auto* part : meshesUnder(root)) {
        const Bounds one = meshBounds(*part);
        all.low = glm::min(all.low, one.low);
        all.high = glm::max(all.high, one.high);
    }
    return all;
}

// A shipped level, live.
struct Level {
    // A constructor cannot use the fatal assertions, as they return from the function, so a failed
    // load is recorded here and the test runs on until a lookup throws.
    explicit Level(int number) { EXPECT_TRUE(testing_support::loadShippedGamePlay(world, number)) << world.logText(); }
    void hold(const char* axis, float value) { world.system<platform::Input>().setAxis("test", axis, value); }
    platform::SceneObject& object(const std::string& path) {
        platform::SceneObject* found = world.find(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }

    TestWorld world;
};

// The hoarding stands 23 m out on every side, 10 cm thick.
constexpr float HoardingInside = 23 - 0.05f;

TEST(Clearance, ThePaverStopsWithEveryPartInsideTheHoarding) {
    struct Case {
        const char* what;
        float throttle, steering;
    };
    for (const Case& drive :
         {Case{"backed straight into the wall behind", -1, 0}, Case{"driven forward, turning left", 1, -0.35f},
          Case{"backed, turning right into the corner", -1, 0.4f}}) {
        SCOPED_TRACE(drive.what);
        Level level(6);
        const platform::SceneObject& paver = level.object("Levels/Level6/Paver");
        level.hold("Vertical", drive.throttle);
        level.hold("Horizontal", drive.steering);
        // Starting at 0 means that a paver clear of the walls counts as no depth at all, not as a
        // negative one.
        float deepest = 0;
        for (int frame = 0; frame < 60 * 12; ++frame) {
            level.world.step();
            // Measured in every frame, so a corner that dips into the wall and comes back out
            // still counts. The walls lie along the axes, so one upright box round all parts is
            // exact enough: a high x of 22.96 is 0.01 past the inside at 22.95 and fails.
            const Bounds body = boundsOf(paver);
            deepest = std::max({deepest, -HoardingInside - body.low.x, body.high.x - HoardingInside,
                                -HoardingInside - body.low.z, body.high.z - HoardingInside});
        }
        EXPECT_LE(deepest, Touching) << "the paver went this far into the hoarding";
        EXPECT_TRUE(level.world.errors().empty()) << level.world.logText();
    }
}

TEST(Clearance, TheExcavatorsBucketStaysOutOfTheGroundAndTheMachine) {
    // Each joint driven to its limit, then the next, so the bucket is swept over its reach.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, float>> holds;
    };
    const std::vector<Case> cases{
        {"boom down, arm in, bucket in", {{"ExcvatorArm", -1}, {"ExcvatorForeArm", -1}, {"ExcvatorHand", -1}}},
        {"boom down, arm out, bucket out", {{"ExcvatorArm", -1}, {"ExcvatorForeArm", 1}, {"ExcvatorHand", 1}}},
        {"arm in, then boom down and the body turned",
         {{"ExcvatorForeArm", -1}, {"ExcvatorArm", -1}, {"ExcvatorBody", 1}}},
    };
    for (const Case& sweep : cases) {
        SCOPED_TRACE(sweep.what);
        // A new level for each sweep, so the joints start from their shipped pose and not from
        // where the last sweep left them.
        Level level(5);
        const std::string machine = "Levels/Level5/Excavator";
        // The parts measured are the arm and what hangs from it; the boom above it is not among
        // them.
        const platform::SceneObject& arm = level.object(machine + "/Body/BoomMount/Boom/Arm");
        std::vector<const platform::SceneObject*> solids{&level.object(machine + "/TrackLeft"),
                                                         &level.object(machine + "/TrackRight"),
                                                         &level.object(machine + "/Body/Housing")};
        float lowest = 1e9f;
        std::string struck;
        // The order of the holds matters, since it decides which way the bucket travels. Each axis
        // stays held while the next is driven, so a joint at its limit keeps pushing there.
        for (const auto& [axis, value] : sweep.holds) {
            level.hold(axis, value);
            for (int frame = 0; frame < 60 * 4; ++frame) {
                level.world.step();
                for (const auto* part : meshesUnder(arm)) {
                    const Bounds bounds = meshBounds(*part);
                    lowest = std::min(lowest, bounds.low.y);
                    // The arm and the body stand at angles, where upright boxes would report hits
                    // between parts that are well apart, so the turned boxes are compared.
                    // `struck` keeps the last hit found.
                    for (const auto* solid : solids)
                        if (cutInto(solidOf(*part), solidOf(*solid))) struck = part->name() + " into " + solid->name();
                }
            }
        }
        EXPECT_GE(lowest, -IntoGround) << "the arm or the bucket went into the ground";
        EXPECT_EQ(struck, "");
        EXPECT_TRUE(level.world.errors().empty()) << level.world.logText();
    }
}

TEST(Clearance, AMadeBlockComesOutOfTheBlockMachineThroughItsOpening) {
    Level level(3);
    const std::string machinePath = "Levels/Level3/BlockMachine";
    platform::SceneObject& block = level.object(machinePath + "/Block");
    std::vector<const platform::SceneObject*> walls;
    // The block is itself a child of the machine and would always overlap itself, and the tray is
    // where it is meant to end up, so both are left out.
    for (const auto* part : meshesUnder(level.object(machinePath)))
        if (part != &block && part->name() != "Tray") walls.push_back(part);
    block.getComponent<platform::Animator>()->play("BaseCreator");
    std::string passedThrough;
    // Out of the machine is towards lower z, so the smallest value met is the farthest the block
    // came.
    float farthestOut = 1e9f;
    for (int frame = 0; frame < 60 * 2; ++frame) {
        level.world.step();
        for (const auto* wall : walls)
            if (meshBounds(block).overlaps(meshBounds(*wall))) passedThrough = wall->name();
        farthestOut = std::min(farthestOut, block.transform().position().z);
    }
    EXPECT_EQ(passedThrough, "") << "the block went through the machine's " << passedThrough;
    // The check works both ways: a block that stops short of the tray fails, and so does one that
    // at any moment went more than 5 cm beyond it.
    EXPECT_NEAR(farthestOut, level.object(machinePath + "/Tray").transform().position().z, 0.05f)
        << "the block came out onto the tray";
}

}  // namespace
