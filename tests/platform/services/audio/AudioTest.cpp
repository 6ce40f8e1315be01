/*
 * Tests sound from the WAV files up to the device. The sound library turns a folder of WAV files
 * into named clips with a length read from the header, Audio and AudioSource then time the voices
 * by that length without a sound device, and the SDL back end is run on a dummy driver. The timing
 * tests rely on the 1.2 s length of one clip and stop one frame short of its end, so an error of a
 * single frame shows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/audio/Audio.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/services/audio/SdlMixerAudio.h"
#include "platform/services/audio/SoundLibrary.h"
#include "platform/core/engine/Assets.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The order of the members matters: source is created in world, so world has to be declared first.
// The constructor body runs after both and can set the clip.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        source.clip = world.assets().find<AudioClip>("slewingMotor");
    }
    Audio& audio() { return world.system<Audio>(); }
    TestWorld world;
    AudioSource& source = world.createObject("Crane").addComponent<AudioSource>();
};

TEST_F(AudioTest, TheGameSoundsAreShortClipsInTheAssets) {
    for (const char* name : {"click", "beep", "ropeMotor", "slewingMotor", "trolleyMotor", "concretePour"}) {
        auto clip = world.assets().find<AudioClip>(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.01) << name;
        EXPECT_LE(clip->length(), 3.0) << name;
        EXPECT_EQ(clip->file, CS_TEST_ASSETS_DIR "/sounds/" + std::string(name) + ".wav");
    }
}

// Writes the low byte first: le(16000, 4) gives 80 3e 00 00 in hex. The shift binds tighter than
// the mask. More than 4 bytes would shift a 32-bit value by its full width, which is undefined.
std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

// A WAV header: `format` 1 is PCM; `extra` chunks go between the format and the samples.
std::string wav(int format, std::uint32_t rate, int channels, std::uint32_t dataBytes, const std::string& extra = "") {
    // Samples are 16 bits wide, so a frame takes 2 bytes per channel. For 8000 Hz in stereo that
    // is 4 bytes a frame and 32000 bytes a second.
    const std::string fmt = le(static_cast<std::uint32_t>(format), 2) + le(static_cast<std::uint32_t>(channels), 2) +
                            le(rate, 4) + le(rate * 2 * static_cast<std::uint32_t>(channels), 4) +
                            le(2 * static_cast<std::uint32_t>(channels), 2) + le(16, 2);
    // The RIFF size is left at 0. The horn test loads such a file, so the loader does not depend
    // on that field.
    return "RIFF" + le(0, 4) + "WAVEfmt " + le(16, 4) + fmt + extra + "data" + le(dataBytes, 4) +
           std::string(dataBytes, '\0');
}

TEST(SoundLibrary, NamesEachWavByItsFileAndReadsItsLengthFromTheHeader) {
    testing_support::TempDir dir;
    // 16000 bytes at 32000 bytes a second last 0.5 s. The LIST chunk declares 3 bytes but takes 4,
    // since RIFF pads chunks to an even size; a reader that ignored the padding would miss the
    // "data" chunk after it. The explicit length of 4 keeps the zero byte in the string.
    dir.write("sounds/horn.wav", wav(1, 8000, 2, 16000, "LIST" + le(3, 4) + std::string("abc\0", 4)));
    dir.write("sounds/notes.txt", "not a sound");
    Assets assets;
    loadSoundLibrary(assets, dir.file("sounds"));
    const auto horn = assets.find<AudioClip>("horn");
    ASSERT_TRUE(horn);
    EXPECT_DOUBLE_EQ(horn->length(), 0.5);
    EXPECT_FALSE(assets.find<AudioClip>("notes"));
    EXPECT_NO_THROW(loadSoundLibrary(assets, dir.file("no-such-folder")));
}

TEST(SoundLibrary, BadFilesNameTheFileAndTheFault) {
    // The format chunk's content starts at byte 20 and ends at 36. Cutting at 30 leaves 10 of its
    // 16 bytes, and cutting at 36 leaves it complete with no samples behind it.
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"", "not a WAV file"},
        {"RIFF" + le(0, 4) + "AVI LIST", "not a WAV file"},
        {wav(3, 22050, 1, 8), "not uncompressed PCM"},
        {wav(1, 0, 1, 8), "no sample rate or channels"},
        {wav(1, 22050, 1, 8).substr(0, 30), "truncated format chunk"},
        {wav(1, 22050, 1, 8).substr(0, 36), "no sample data"},
        {"RIFF" + le(0, 4) + "WAVEdata" + le(4, 4), "sample data before the format chunk"},
    };
    for (const auto& bad : cases) {
        // A new folder for each case keeps the bad file of an earlier case from being reported
        // again.
        testing_support::TempDir dir;
        dir.write("bad.wav", bad.bytes);
        Assets assets;
        try {
            loadSoundLibrary(assets, dir.path().string());
            ADD_FAILURE() << "taken: " << bad.message;
        } catch (const SoundError& error) {
            EXPECT_EQ(std::string(error.what()), dir.file("bad.wav") + ": " + bad.message);
        }
    }
}

TEST_F(AudioTest, PlaysForTheClipsLengthOfRealTimeEvenWhenTheGameIsFrozen) {
    // The frame counts below are built on this length, so the test stops here if the asset
    // changes.
    ASSERT_NEAR(source.clip->length(), 1.2, 1e-9);
    world.clock().setTimeScale(0);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // One frame short of the end it must still play, and the next step must end it. With the time
    // scale at 0, only real time can have moved it on.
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
    // Five seconds is far beyond the clip's length, so the sound survives only if its position
    // stands still. The 0.6 s left over are then played after the pause.
    world.run(5);
    EXPECT_TRUE(source.isPlaying());
    audio().setPaused(false);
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
    // A disabled source ignores play().
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, GroupVolumesScaleTheirOwnVoicesAlreadyPlaying) {
    const auto clip = source.clip;
    // The mixed volume is the voice's own volume times that of its group: 0.5 x 0.5 = 0.25 for the
    // effect. A group volume of 2 counts as 1, which leaves the music at 0.8.
    const VoiceId effect = audio().play(clip, true, 0.5f);
    const VoiceId music = audio().play(clip, true, 0.8f, SoundGroup::Music);
    audio().setGroupVolume(SoundGroup::Effects, 0.5f);
    EXPECT_FLOAT_EQ(audio().mixedVolume(effect), 0.25f);
    EXPECT_FLOAT_EQ(audio().mixedVolume(music), 0.8f);
    audio().setGroupVolume(SoundGroup::Music, 2);
    EXPECT_FLOAT_EQ(audio().mixedVolume(music), 0.8f) << "a group goes no louder than full";
    audio().setVolume(effect, 1);
    EXPECT_FLOAT_EQ(audio().mixedVolume(effect), 0.5f);
    audio().stop(effect);
    EXPECT_FLOAT_EQ(audio().mixedVolume(effect), 0);
}

// Minimising and a full-screen ad hold the sound apart from the game's own pause: each lets go
// only of its own hold.
TEST_F(AudioTest, HoldsAndThePauseSilenceUntilTheLastIsLetGo) {
    source.play();
    audio().hold(SoundHold::Minimised, true);
    audio().hold(SoundHold::FullScreenAd, true);
    // Lifts the game's pause, which was not set, and must leave both holds in place.
    audio().setPaused(false);
    world.run(5);
    EXPECT_TRUE(source.isPlaying()) << "held where it was";
    audio().hold(SoundHold::Minimised, false);
    EXPECT_TRUE(audio().silenced());
    // The pause begins before the last hold ends, so there is no moment in which the sound could
    // resume.
    audio().setPaused(true);
    audio().hold(SoundHold::FullScreenAd, false);
    EXPECT_TRUE(audio().silenced()) << "the game's pause still holds";
    audio().setPaused(false);
    EXPECT_FALSE(audio().silenced());
    world.run(1.3);
    EXPECT_FALSE(source.isPlaying());
}

TEST(SdlMixerAudio, WithoutADeviceSaysWhyAndLeavesTheSilentBackEnd) {
    // SDL picks its driver from this variable, and the final 1 overwrites an existing value. It
    // holds for the whole process, so the test sets the dummy driver again at its end.
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    TestWorld world;
    EXPECT_FALSE(SdlMixerAudio::open(world.log()));
    EXPECT_TRUE(world.logged("audio: no sound device (nosuchdriver: ")) << world.logText();
    EXPECT_TRUE(world.logged("); the game plays silently"));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlMixerAudio, PlaysThroughTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestWorld world;
    auto device = SdlMixerAudio::open(world.log());
    ASSERT_TRUE(device);
    auto beep = world.assets().find<AudioClip>("concretePour");
    device->play(1, beep, false, 1);
    EXPECT_TRUE(device->isPlaying(1));
    device->setPaused(true);
    EXPECT_TRUE(device->isPlaying(1));
    device->stop(1);
    EXPECT_FALSE(device->isPlaying(1));
    auto engineLoop = world.assets().find<AudioClip>("truckEngine");
    device->play(4, engineLoop, true, 1);
    device->setPitch(4, 1.5f);
    device->setVolume(4, 0.3f);
    EXPECT_TRUE(device->isPlaying(4));
    device->stop(4);

    // No such file is written to the world's folder. Playing it twice must log the failure once,
    // so that a repeated sound does not flood the log.
    auto lost = std::make_shared<AudioClip>(AudioClip{"lost", world.dir().file("lost.wav"), 1});
    device->play(2, lost, false, 1);
    device->play(3, lost, false, 1);
    EXPECT_FALSE(device->isPlaying(2));
    EXPECT_EQ(world.count("audio: cannot load '" + lost->file + "'"), 1) << world.logText();
}

}  // namespace
