/*
 * Plays clips through SDL2_mixer. A voice is tied to the mixer channel it was given by two tables:
 * voices_ maps voice to channel, and channelOwners_ records which voice last took a channel. A
 * clip is converted to the device's format on first use and kept in chunks_, so later plays of the
 * same clip object reuse the bytes. The audio subsystem and device are opened in open() and
 * released in the destructor.
 */
#include "platform/audio/SdlMixerAudio.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr int DeviceRate = 44100;
constexpr int DeviceChannels = 2;
constexpr int BufferFrames = 1024;
constexpr int InitialChannels = 16;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(DeviceRate, MIX_DEFAULT_FORMAT, DeviceChannels, BufferFrames) == 0) return true;
    // Undoes the init, so that a second attempt initialises audio afresh and reads the driver
    // variable set in between.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(Log& log) {
    if (!openDevice()) {
        // Copied now, because the second attempt can overwrite SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!openDevice()) {
            log.error(std::string("audio: no sound device and no dummy driver: ") + SDL_GetError());
            return nullptr;
        }
        log.info("audio: no sound device (" + reason + "); playing silently through the dummy driver");
    }
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    // Sized by the count the mixer reports, so a channel number can index the table directly; 0
    // fills the entries no voice has taken yet.
    audio->channelOwners_.assign(static_cast<size_t>(Mix_AllocateChannels(InitialChannels)), 0);
    return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
    // Order matters: playback stops before the chunks go, and the sample bytes, which belong to
    // chunks_, are freed only after this body, when the device is closed.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    // A loop count of -1 repeats until halted, and 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make room for more rather than drop the sound.
        channelOwners_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelOwners_.size()) * 2)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return;
    }
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Mix_Pause(-1) in setPaused reaches only the channels playing at that moment, so a sound
    // started during a pause is paused here.
    if (paused_) Mix_Pause(channel);
    channelOwners_[static_cast<size_t>(channel)] = voice;
    voices_[voice] = channel;
}

void SdlMixerAudio::stop(VoiceId voice) {
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    voices_.erase(voice);
}

bool SdlMixerAudio::isPlaying(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerAudio::setPaused(bool paused) {
    paused_ = paused;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

// The mixer reuses a channel once its sound ends; a voice owns its channel only until then.
int SdlMixerAudio::channelOf(VoiceId voice) const {
    // For example, voice 7 played on channel 3 and ended, then voice 9 got channel 3: the owner
    // entry is now 9, so voice 7 yields -1 and stop(7) cannot halt voice 9.
    auto found = voices_.find(voice);
    if (found == voices_.end() || channelOwners_[static_cast<size_t>(found->second)] != voice) return -1;
    return found->second;
}

Mix_Chunk* SdlMixerAudio::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = chunks_.find(clip.get()); found != chunks_.end()) return found->second.chunk;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, 1, clip->sampleRate, format, static_cast<Uint8>(channels), rate) < 0)
        return nullptr;
    Chunk& made = chunks_[clip.get()];
    made.clip = clip;
    const auto length = clip->samples.size() * sizeof(float);
    // SDL converts in place and may need room to grow, so the buffer is len_mult times the source
    // size. 1,000 mono floats fill 4,000 bytes at the start of it, and len_cvt tells how many
    // bytes the result takes.
    made.bytes.resize(length * static_cast<size_t>(convert.len_mult));
    std::memcpy(made.bytes.data(), clip->samples.data(), length);
    convert.buf = made.bytes.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        chunks_.erase(clip.get());
        return nullptr;
    }
    // SDL_ConvertAudio sets len_cvt, but it was not called here.
    if (!convert.needed) convert.len_cvt = convert.len;
    made.chunk = Mix_QuickLoad_RAW(made.bytes.data(), static_cast<Uint32>(convert.len_cvt));
    return made.chunk;
}

}  // namespace platform
