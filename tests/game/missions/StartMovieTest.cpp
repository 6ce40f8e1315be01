/*
 * Plays a cut-scene that starts when a collider tagged "Mycar" enters a marker, and checks it
 * moment by moment, when skipped, and when the wrong or an unusual object arrives. The fixture
 * loads one scene with the actors, cameras, fades and panels; each test moves a collider into the
 * marker and then advances the clock. The start component runs a timed routine of about 22
 * seconds, while the skip button's component changes the same objects at once. The routine keeps
 * running after a skip, so much of the checking is about what it must then leave alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "MissionRig.h"
#include "game/missions/StopMovie.h"
#include "platform/services/animation/Animator.h"
#include "platform/frontend/visual/SpriteRenderer.h"
#include "platform/frontend/ui/Text.h"

using missions_testing::MissionRig;

namespace {

// The cut-scene's objects, its marker, the skip button inside the set, and a truck whose
// "Mycar" sensor sits two levels below its root.
const char* movieScene = R"(
    { "name": "Truck", "children": [ { "name": "Body", "children": [ { "name": "Sensor", "tag": "Mycar", "position": [0, 0, -50],
        "components": [ { "type": "BoxCollider" }, { "type": "RigidBody", "isKinematic": true } ] } ] } ] },
    { "name": "Crate", "position": [0, 0, -50], "components": [ { "type": "BoxCollider" }, { "type": "RigidBody", "isKinematic": true } ] },
    { "name": "Loose", "tag": "Mycar", "position": [0, 0, -50], "components": [ { "type": "BoxCollider" }, { "type": "RigidBody", "isKinematic": true } ] },
    { "id": "boss", "name": "Boss", "components": [ { "type": "Animator", "parameters": ["talk"] } ] },
    { "id": "worker", "name": "Worker", "components": [ { "type": "Animator", "parameters": ["talk"] } ] },
    { "id": "movie", "name": "Movie", "active": false, "children": [ { "id": "holder", "name": "SkipHolder", "children": [
        { "name": "Skip", "components": [ { "type": "StopMovie", "Movie": { "ref": "movie" }, "Camera": { "ref": "camera" },
            "Mission": { "ref": "mission1" }, "Pnmission": { "ref": "panel" }, "BtnMiision": { "ref": "btn" },
            "Pause": { "ref": "pause" }, "Dialogue": { "ref": "dialogue" }, "Fade": { "ref": "fade" } } ] } ] } ] },
    { "id": "fade", "name": "Fade", "active": false, "children": [
        { "id": "fadeIn", "name": "FadeIn", "active": false }, { "id": "fadeOut", "name": "FadeOut", "active": false } ] },
    { "id": "oldCam", "name": "OldCam" },
    { "id": "camera", "name": "Camera", "active": false, "position": [0, 10, 0] },
    { "id": "pose", "name": "CamPose", "position": [30, 4, 0], "rotation": [0, -90, 0] },
    { "id": "btn", "name": "PlayButton" },
    { "id": "pause", "name": "Pause", "active": false },
    { "id": "mission1", "name": "Mission1", "active": false },
    { "id": "arrow", "name": "Arrow" },
    { "id": "dialogue", "name": "Dialogue", "children": [
        { "id": "bossD1", "name": "BossD1", "active": false }, { "id": "workerD1", "name": "WorkerD1", "active": false } ] },
    { "id": "panel", "name": "MissionPanel", "active": false, "children": [ { "name": "Frame", "children": [
        { "id": "text", "name": "Text", "components": [ { "type": "Text" } ] } ] } ] },
    { "name": "Marker", "components": [ { "type": "SpriteRenderer" }, { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
        { "type": "StartMovie", "Boss": { "ref": "boss" }, "Worker": { "ref": "worker" }, "Movie": { "ref": "movie" },
          "FadeIn": { "ref": "fadeIn" }, "FadeOut": { "ref": "fadeOut" }, "Fade": { "ref": "fade" }, "oldCam": { "ref": "oldCam" },
          "Camera": { "ref": "camera" }, "campostion": { "ref": "pose" }, "btn": { "ref": "btn" }, "Mission1": { "ref": "mission1" },
          "Arrow": { "ref": "arrow" }, "BossD1": { "ref": "bossD1" }, "pnmission": { "ref": "text" }, "WorkerD1": { "ref": "workerD1" } } ] })";

class StartMovieTest : public ::testing::Test, protected MissionRig {
protected:
    void SetUp() override { load(movieScene); }
    // Reads the object's own flag, whatever its parents do, and finds inactive objects too. That
    // matters for nested ones: FadeOut sits under Fade and would count as hidden whenever Fade is
    // off, which would blur which of the two was switched.
    bool own(const char* name) { return anyNamed(name).activeSelf(); }
    bool talking(const char* name) { return anyNamed(name).getComponent<platform::Animator>()->getBool("talk"); }
    glm::vec3 cameraAt() { return anyNamed("Camera").transform().position(); }
};

// What holds from each moment of the timeline (seconds after the arrival) until the next.
struct Moment {
    // Seconds since the collider entered the marker, not since the previous row.
    double at;
    // Name and expected own active flag. The names must be unique in the scene, since the lookup
    // gives back a single object.
    std::vector<std::pair<const char*, bool>> objects;
    bool bossTalks;
    bool workerTalks;
};

// Rows must be in rising order of time, because the test runs the clock forward by the difference.
// A row lists just the objects worth checking there, and what it lists must hold until the next
// row begins. Arrow and Truck, for example, stay active until 2 s, when the screen is handed from
// the first fade to the second.
const std::vector<Moment> timeline = {
    {0, {{"Fade", true}, {"FadeIn", true}, {"PlayButton", false}, {"Arrow", true}, {"Truck", true}, {"OldCam", true}}, false, false},
    {2, {{"Arrow", false}, {"Truck", false}, {"FadeIn", false}, {"FadeOut", true}, {"Camera", true}, {"OldCam", false}, {"Movie", true}},
     false, false},
    {5, {{"FadeOut", false}, {"BossD1", false}}, false, false},
    {8, {{"BossD1", true}, {"WorkerD1", false}}, true, false},
    {15, {{"BossD1", false}, {"WorkerD1", true}, {"FadeIn", false}}, false, true},
    {19, {{"WorkerD1", false}, {"FadeIn", true}, {"Movie", true}}, false, true},
    {22, {{"FadeIn", false}, {"Fade", false}, {"Movie", false}, {"MissionPanel", true}, {"PlayButton", true}, {"Mission1", true},
          {"Truck", false}, {"OldCam", false}, {"Camera", true}},
     false, true},
};

TEST_F(StartMovieTest, TheCutSceneFollowsItsTimeline) {
    moveInto("Truck/Body/Sensor", "Marker");
    double now = 0;
    // Each row is checked twice, 0.05 s after it begins and 0.1 s before the next one does, so a
    // change that comes late or early is caught. For the row at 2 s the clock stands at 1.9 from
    // the round before, and the run is 2.05 - 1.9 = 0.15 s.
    for (size_t i = 0; i < timeline.size(); ++i) {
        const Moment& moment = timeline[i];
        // Adds the row's time to failure messages, which would otherwise give the same source line
        // for every round.
        SCOPED_TRACE(moment.at);
        world.run(moment.at + 0.05 - now);
        now = moment.at + 0.05;
        for (const auto& [name, active] : moment.objects) EXPECT_EQ(own(name), active) << name;
        EXPECT_EQ(talking("Boss"), moment.bossTalks);
        EXPECT_EQ(talking("Worker"), moment.workerTalks);
        // Comparing doubles with == is sound here, as the value is the literal 8 from the table
        // and no arithmetic has touched it.
        if (moment.at == 8) {
            EXPECT_LT(glm::distance(cameraAt(), glm::vec3(30, 4, 0)), 1e-3) << "arrived as the boss starts";
            // The pose is written as -90 degrees in the scene and is read back as 270.
            EXPECT_NEAR(anyNamed("Camera").transform().eulerAngles().y, 270, 1e-2);
        }
        // The last row has no successor, so it is checked once.
        if (i + 1 < timeline.size()) {
            // Just before the next moment nothing of it has happened yet.
            const Moment& next = timeline[i + 1];
            world.run(next.at - 0.1 - now);
            now = next.at - 0.1;
            for (const auto& [name, active] : moment.objects) EXPECT_EQ(own(name), active) << name << " before " << next.at;
            if (next.at == 5) {
                // An exact comparison, because the camera must still stand where the scene put it.
                // By 8 s it has covered the way to CamPose, so the flight fits between these two
                // rows.
                EXPECT_EQ(cameraAt(), glm::vec3(0, 10, 0)) << "the flight starts at 5 s";
            }
        }
    }
    EXPECT_FALSE(anyNamed("Marker").getComponent<platform::SpriteRenderer>()->enabled());
    EXPECT_EQ(anyNamed("Text").getComponent<platform::Text>()->text, "Go to the office building.");
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(StartMovieTest, SkippingJumpsToTheMissionAndTheRoutineRunsOnBehindIt) {
    moveInto("Truck/Body/Sensor", "Marker");
    // Nine seconds in, the boss is talking and the camera has arrived, so the skip cuts into the
    // middle of the routine.
    world.run(9);
    anyNamed("Skip").getComponent<game::StopMovie>()->Stop();
    // SkipHolder is checked by its own flag: it lies inside Movie and would be out of sight anyway
    // once Movie is hidden.
    for (const char* hidden : {"Movie", "Camera", "Dialogue", "Fade", "SkipHolder"}) EXPECT_FALSE(own(hidden)) << hidden;
    for (const char* shown : {"Mission1", "Pause", "MissionPanel", "PlayButton"}) EXPECT_TRUE(own(shown)) << shown;
    // Brings the clock to 23 s, past the routine's last step at 22 s, so anything it would still
    // undo has been undone by now.
    world.run(14);
    // The worker starts talking at 15 s, well after the skip, so this can only come from the
    // routine.
    EXPECT_TRUE(talking("Worker")) << "the routine went on";
    EXPECT_FALSE(own("Camera"));
    EXPECT_FALSE(own("Movie"));
    EXPECT_EQ(anyNamed("Text").getComponent<platform::Text>()->text, "") << "a skipped scene writes no mission";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// The player skips, drives on and reaches the next marker before the cut-scene would have
// ended: the next mission's text and the hidden truck stay as that marker left them.
TEST_F(StartMovieTest, ASkippedSceneLeavesTheMissionThatFollowedAlone) {
    moveInto("Truck/Body/Sensor", "Marker");
    world.run(9);
    anyNamed("Skip").getComponent<game::StopMovie>()->Stop();
    world.run(4);
    // Written by hand in place of the next marker's work, at 13 s, while the skipped routine still
    // has its last steps ahead of it.
    anyNamed("Text").getComponent<platform::Text>()->text = "Work the crane.";
    anyNamed("Mission1").setActive(false);
    // Ends at 25 s, beyond the step at 22 s that writes the mission text and activates Mission1 in
    // a scene that was not skipped.
    world.run(12);
    EXPECT_EQ(anyNamed("Text").getComponent<platform::Text>()->text, "Work the crane.");
    EXPECT_FALSE(own("Mission1"));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(StartMovieTest, OtherTagsChangeNothingAndAMachineWithoutARootStillGetsItsCutScene) {
    moveInto("Crate", "Marker");
    // Long enough to pass the moment at 2 s, so neither the first fade nor the switch after it was
    // started by Crate.
    world.run(3);
    EXPECT_FALSE(own("Fade"));
    moveAway("Crate");

    moveInto("Loose", "Marker");
    // Fatal on purpose: the next line reads the first error and needs it to exist. Loose is a root
    // object, while the truck's sensor has Body as parent and Truck as grandparent, the object
    // that gets hidden.
    ASSERT_EQ(world.errors().size(), 1u) << world.logText();
    EXPECT_NE(world.errors()[0].find("\"Loose\" is tagged Mycar but has no grandparent"), std::string::npos) << world.logText();
    // Just past the last step at 22 s. The logged error must not have stopped the routine, which
    // is why this test expects one error where the others expect none.
    world.run(22.1);
    EXPECT_TRUE(own("Loose")) << "nothing to hide";
    EXPECT_TRUE(own("Mission1")) << "played to the end";
}

}  // namespace
