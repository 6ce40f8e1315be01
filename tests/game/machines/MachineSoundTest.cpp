/*
 * Runs three machines, an excavator, a truck and a crane, and checks when their motor clips sound.
 * MachineSound loads a small scene whose driven object is named Machine, holds an input axis and
 * looks among that object's audio sources for one playing a given clip. The tests run the world
 * for a stretch of time, then ask again, covering start, stop, a joint at its limit and the pitch
 * of the truck's engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/flow/Sounds.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Each machine as small as it runs, with no sound named in its data but the crane's.
const char* const ExcavatorScene = R"({ "objects": [
    { "name": "Machine", "components": [ { "type": "ExcavatorControl",
        "body": { "ref": "body" }, "lBow": { "ref": "boom" }, "arm": { "ref": "arm" }, "hand": { "ref": "bucket" },
        "minBody": -20, "maxBody": 20, "minLBow": -10, "maxLBow": 10, "minArm": -30, "maxArm": 30,
        "minHand": -40, "maxHand": 40, "value": [0, 0, 1], "bodyvalue": [0, 1, 0] } ] },
    { "id": "body", "name": "Body" }, { "id": "boom", "name": "Boom" },
    { "id": "arm", "name": "Arm" }, { "id": "bucket", "name": "Bucket" } ] })";

// The ground's top lies at y = 0 and the truck starts 1.2 m up; the half second run before the
// throttle is held gives it time to come to rest.
const char* const TruckScene = R"({ "objects": [
    { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
    { "name": "Machine", "position": [0, 1.2, 0],
      "components": [ { "type": "CharacterController" }, { "type": "VehicleDriver" } ] } ] })";

const char* const CraneScene = R"({ "objects": [
    { "name": "Machine", "components": [ { "type": "CraneControl_QR2",
        "craneRotationObject": { "ref": "top" }, "trollyObject": { "ref": "trolly" },
        "trollyInStop": { "ref": "in" }, "trollyOutStop": { "ref": "out" },
        "clipRope": { "asset": "ropeMotor" }, "clipCrane": { "asset": "slewingMotor" },
        "clipTrolly": { "asset": "trolleyMotor" }, "ropecontroll": "Rope", "Rope": { "ref": "rope" },
        "RopeExtension": [0, 0.5, 0], "rope": { "ref": "anchor" }, "pos": { "ref": "pos" } } ] },
    { "id": "top", "name": "Top" }, { "id": "in", "name": "In" }, { "id": "out", "name": "Out", "position": [10, 0, 0] },
    { "id": "trolly", "name": "Trolly", "children": [ { "id": "pos", "name": "Pos" } ] },
    { "id": "anchor", "name": "Anchor" }, { "id": "rope", "name": "Rope", "scale": [1, 10, 1] } ] })";

class MachineSound {
public:
    explicit MachineSound(const char* scene) {
        world.writeScene("Yard", scene);
        // EXPECT rather than ASSERT, since gtest's fatal assertions return from the function and
        // do not compile in a constructor.
        EXPECT_TRUE(world.scenes().loadNow("Yard")) << world.logText();
    }
    void hold(const char* axis, float value) { world.system<Input>().setAxis("test", axis, value); }
    // The machine's source playing `clip`, or null.
    const AudioSource* playing(const std::string& clip) {
        // A machine can carry several sources, so they are searched in turn; one without a clip is
        // skipped before its name is read. The result belongs to the world, so ask again after
        // running it.
        for (const AudioSource* source : world.find("Machine")->getComponents<AudioSource>())
            if (source->isPlaying() && source->clip && source->clip->name == clip) return source;
        return nullptr;
    }

    TestWorld world;
};

// The excavator and the truck fall silent at once; the crane's motors play their clip out.
TEST(MachineSounds, EachMachinePlaysWhileItMovesAndStopsWhenItStops) {
    const struct {
        const char* machine;
        const char* scene;
        const char* axis;
        const char* clip;
        double fallsSilentWithin;
    } cases[] = {
        {"excavator", ExcavatorScene, "ExcvatorHand", "hydraulics", 0.05},
        {"truck", TruckScene, "Vertical", "truckEngine", 0.05},
        {"crane", CraneScene, "MCLR", "slewingMotor", 1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        MachineSound rig(c.scene);
        rig.world.run(0.5);
        EXPECT_FALSE(rig.playing(c.clip)) << "standing still";
        rig.hold(c.axis, 1);
        rig.world.run(0.2);
        // ASSERT, as the next line reads through the pointer and must not be reached with null.
        ASSERT_TRUE(rig.playing(c.clip)) << "moving";
        EXPECT_LT(rig.playing(c.clip)->volume, game::MusicVolume) << "under the music";
        rig.hold(c.axis, 0);
        // 0.05 s is three frames at 60 a second; the crane's 1.25 s lets its clip reach the end.
        rig.world.run(c.fallsSilentWithin);
        EXPECT_FALSE(rig.playing(c.clip)) << "stopped";
        EXPECT_TRUE(rig.world.errors().empty()) << rig.world.logText();
    }
}

TEST(MachineSounds, TheExcavatorFallsSilentAtAJointsLimitWhileTheControlIsStillHeld) {
    MachineSound rig(ExcavatorScene);
    rig.hold("ExcvatorBody", 1);
    // At one degree a step the body needs 20 steps from 0: it is still turning after 0.2 s and has
    // stopped a second later, with ExcvatorBody held throughout.
    rig.world.run(0.2);
    EXPECT_TRUE(rig.playing("hydraulics"));
    rig.world.run(1);
    EXPECT_FALSE(rig.playing("hydraulics")) << "the body stands at its limit of 20 degrees";
}

TEST(MachineSounds, TheTrucksEngineRisesWithItsSpeed) {
    MachineSound rig(TruckScene);
    rig.world.run(0.5);
    rig.hold("Vertical", 0.3f);
    rig.world.run(0.2);
    ASSERT_TRUE(rig.playing("truckEngine"));
    // Copied as a number, since later frames change the pitch of the source itself.
    const float slow = rig.playing("truckEngine")->pitch;
    // Full reverse after 0.3 forward: a higher pitch here means that it follows how fast the truck
    // goes, not the sign of its speed.
    rig.hold("Vertical", -1);
    rig.world.run(0.2);
    ASSERT_TRUE(rig.playing("truckEngine")) << "in reverse too";
    EXPECT_GT(rig.playing("truckEngine")->pitch, slow);
}

}  // namespace
