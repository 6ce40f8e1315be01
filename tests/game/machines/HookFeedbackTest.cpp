/*
 * Lowers a crane hook onto ground, beside a wall or onto a load and checks the feedback given:
 * notice text, sound names and rumbles. HookRig swaps in recording audio and rumble outputs, loads
 * the JSON scene and stretches the rope; the components in the scene then react as frames are
 * stepped. One test covers refusals, the other follows a load from the pick to its release or
 * placement. Cues add up over a rig's life, so each case builds a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/machines/AttachOnCollision_QR2.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Text.h"
#include "platform/services/audio/Audio.h"
#include "platform/services/input/Input.h"
#include "support/FeltRumbles.h"
#include "support/HeardSounds.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A hook on a rope from 20 m over the ground at x = 0, its side 0.1 m into a wall 10 m high,
// the load at `loadX` and its place 10 m along.
std::string hookOverGround(float loadX) {
    // The hook is 1.2 m wide and the wall's near face stands at x = 0.5, which gives the overlap
    // of 0.6 - 0.5 = 0.1 m. A loadX of 0 puts the load under the hook, 5 puts it clear of it.
    return R"({ "objects": [
        { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
        { "name": "Wall", "position": [1, 5, 0], "components": [ { "type": "BoxCollider", "size": [1, 10, 4] } ] },
        { "name": "Base", "tag": "Load", "position": [)" + std::to_string(loadX) + R"(, 0.5, 0],
          "components": [ { "type": "BoxCollider" }, { "type": "RigidBody", "useGravity": false } ] },
        { "name": "Anchor", "position": [0, 20, 0], "children": [ { "id": "rope", "name": "Rope", "scale": [1, 4, 1] } ] },
        { "id": "ropend", "name": "RopeEnd", "components": [ { "type": "RopeEnd", "rope": { "ref": "rope" }, "gap": 0.5 },
                                                              { "type": "RigidBody", "isKinematic": true } ],
          "children": [ { "name": "Hook", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1.2, 0.6, 1] },
            { "type": "AttachOnCollision_QR2", "id": "hook", "tagToAttach": "Load", "newtag": "Picked", "ropend": { "ref": "ropend" },
              "Arrow1": { "ref": "arrow" }, "OldArrow": { "ref": "arrow" }, "Base": { "ref": "target" } },
            { "type": "HookFeedback" } ] } ] },
        { "id": "arrow", "name": "Arrow" },
        { "id": "target", "name": "BaseTarget", "active": false, "position": [10, 0.5, 0],
          "components": [ { "type": "BoxCollider", "isTrigger": true, "enabled": false },
            { "type": "PlaceThings", "Counter": { "ref": "count" }, "OldArrow": { "ref": "arrow" },
              "NewArrow": { "ref": "arrow" }, "REND": { "ref": "hook" } } ] },
        { "id": "count", "name": "Count", "components": [ { "type": "Text", "text": "0" } ] },
        { "name": "Notice", "components": [ { "type": "Text" }, { "type": "Notice" } ] } ] })";
}

class HookRig {
public:
    explicit HookRig(float loadX) {
        auto sounds = std::make_unique<testing_support::HeardSounds>();
        // The plain pointer has to be taken before the move, which leaves sounds empty.
        heard = sounds.get();
        world.system<Audio>().useBackend(std::move(sounds));
        world.system<Input>().setRumbleOutput(&pad);
        world.usePrefs();
        world.writeScene("Hook", hookOverGround(loadX));
        EXPECT_TRUE(world.scenes().loadNow("Hook")) << world.logText();
        world.step();
    }
    // Held out for a while as a player holds the rope down; it stops where the hook rests.
    void lowerTo(float ropeLength) {
        // The length is written again before each frame, like a control held down, so a rope
        // shortened during one frame meets the same demand in the next.
        for (int frame = 0; frame < 15; ++frame) {
            world.find("Anchor/Rope")->transform().setLocalScale({1, ropeLength, 1});
            world.step();
        }
    }
    std::string notice() { return world.find("Notice")->getComponent<Text>()->text; }
    int heardOf(const std::string& sound) const {
        return static_cast<int>(std::count(heard->names.begin(), heard->names.end(), sound));
    }

    // Declared before world so that it is destroyed after it: Input inside the world was given its
    // address.
    testing_support::FeltRumbles pad;
    TestWorld world;
    testing_support::HeardSounds* heard = nullptr;
};

// Only a hook let down onto something it does not take is refused: onto the ground beside the
// load it says so, once for the lowering; beside the wall on the way down, or onto its load, not.
TEST(HookFeedbackRefusal, OnlyAnEmptyHookLetDownOntoTheGroundIsRefused) {
    struct Case {
        const char* what;
        float loadX;
        float ropeLength;
        const char* notice;
        int refused;
        size_t rumbles;
    };
    // From 20 m up, a rope of 30 would reach past the ground, while 15 leaves the hook about 5 m
    // up, beside the 10 m wall. The one rumble in the last case belongs to the pick, not to a
    // refusal.
    for (const Case& c : {Case{"onto the ground", 5, 30, "Nothing to take here", 1, 1},
                          Case{"beside the wall", 5, 15, "", 0, 0}, Case{"onto the load", 0, 30, "Took Base", 0, 1}}) {
        SCOPED_TRACE(c.what);
        HookRig rig(c.loadX);
        rig.lowerTo(c.ropeLength);
        EXPECT_EQ(rig.notice(), c.notice);
        EXPECT_EQ(rig.heardOf("refused"), c.refused);
        EXPECT_EQ(rig.pad.felt.size(), c.rumbles) << "a refusal, or the pick";
        rig.lowerTo(c.ropeLength);
        EXPECT_EQ(rig.heardOf("refused"), c.refused) << "held down there, it is the same lowering";
        EXPECT_TRUE(rig.world.errors().empty()) << rig.world.logText();
    }
}

// The crane's cues come one for each thing done: a release in the frame of a placement is the
// placement's.
TEST(HookFeedbackCues, ATakenLoadIsLetGoOfOrSetInPlaceWithOneCueEach) {
    struct Case {
        const char* how;
        std::vector<std::string> heard;
    };
    for (const Case& c : {Case{"by the drop button", {"pickUp", "putDown"}}, Case{"in its place", {"pickUp", "placed"}}}) {
        SCOPED_TRACE(c.how);
        HookRig rig(0);
        rig.lowerTo(30);
        // Picked is static and so shared by the worlds of both cases; the check below that it is
        // false again also shows it clear for the next case.
        ASSERT_TRUE(game::AttachOnCollision_QR2::Picked) << rig.world.logText();
        EXPECT_GT(rig.world.find("RopeEnd/Hook/Base")->transform().localScale().x, 1) << "it swells as it is taken";
        // The last expected sound also chooses the action: Detach for putDown, otherwise the
        // anchor moves to x = 10, over BaseTarget.
        if (c.heard.back() == "putDown")
            rig.world.find("RopeEnd/Hook")->getComponent<game::AttachOnCollision_QR2>()->Detach();
        else
            rig.world.find("Anchor")->transform().setPosition({10, 20, 0});
        rig.world.step(3);
        EXPECT_FALSE(game::AttachOnCollision_QR2::Picked) << rig.world.logText();
        // Comparing the whole list checks the order too, and rules out an extra putDown next to
        // placed.
        EXPECT_EQ(rig.heard->names, c.heard);
        EXPECT_EQ(rig.pad.felt.size(), 2u);
        EXPECT_TRUE(rig.world.find("Dust")) << "dust where it came down";
        EXPECT_TRUE(rig.world.errors().empty()) << rig.world.logText();
    }
}

}  // namespace
