/*
 * Checks when a sound counts as playing: at normal length, with game time frozen, paused, looped,
 * stopped and disabled. The fixture gives one source a 1.2 s clip, and the timing tests step the
 * world to just before and just after the expected end. The last test drives a mixer device
 * directly, without a source.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlMixerAudio.h"
#include "platform/core/Assets.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        source.clip = world.engine().assets().find<AudioClip>("slewingMotor");
    }
    Audio& audio() { return world.engine().system<Audio>(); }
    TestWorld world;
    // Uses world in its initializer, so it must stay declared after it.
    AudioSource& source = world.engine().createObject("Crane").addComponent<AudioSource>();
};

TEST_F(AudioTest, TheGameSoundsAreShortClipsInTheAssets) {
    for (const char* name : {"click", "beep", "ropeMotor", "slewingMotor", "trolleyMotor", "concretePour"}) {
        auto clip = world.engine().assets().find<AudioClip>(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.01) << name;
        EXPECT_LE(clip->length(), 3.0) << name;
    }
}

TEST_F(AudioTest, PlaysForTheClipsLengthOfRealTimeEvenWhenTheGameIsFrozen) {
    ASSERT_NEAR(source.clip->length(), 1.2, 1e-9);
    world.engine().clock().setTimeScale(0);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // One frame short of 1.2 s the sound still plays; the single step below ends it.
    world.run(1.2 - TestWorld::frameTime);
    EXPECT_TRUE(source.isPlaying());
    world.step();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ListenerPauseHoldsEverySoundWhereItIs) {
    source.play();
    world.run(0.6);
    audio().setPaused(true);
    EXPECT_TRUE(audio().paused());
    world.run(5);
    EXPECT_TRUE(source.isPlaying());
    audio().setPaused(false);
    // 0.6 s was played before the pause, so 0.6 s is left however long the pause lasted.
    world.run(0.6 - TestWorld::frameTime);
    EXPECT_TRUE(source.isPlaying());
    world.step();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, LoopPlaysUntilStoppedAndDisablingStops) {
    source.loop = true;
    source.play();
    world.run(10);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    source.play();
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // Playing a disabled source does not start it.
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

TEST(SdlMixerAudio, PlaysThroughTheDummyDriver) {
    // Must precede open, because SDL reads the driver name when audio is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestWorld world;
    auto device = SdlMixerAudio::open(world.engine().log());
    ASSERT_TRUE(device);
    auto beep = world.engine().assets().find<AudioClip>("concretePour");
    device->play(1, beep, false, 1);
    EXPECT_TRUE(device->isPlaying(1));
    device->setPaused(true);
    EXPECT_TRUE(device->isPlaying(1));
    device->stop(1);
    EXPECT_FALSE(device->isPlaying(1));
}

}  // namespace
