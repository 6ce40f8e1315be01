#include "platform/services/audio/SdlMixerAudio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/engine/Log.h"

namespace platform {

namespace {

constexpr int DeviceRate = 44100;
constexpr int DeviceChannels = 2;
constexpr int BufferFrames = 1024;
constexpr int InitialChannels = 16;

bool openDevice(const char* driver) {
    // Over SDL_AUDIODRIVER too, which is read only to choose the drivers to try.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(DeviceRate, MIX_DEFAULT_FORMAT, DeviceChannels, BufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// ALSA loads without a sound card and fails only at the device; giving it up then waits out
// its device watcher (about 100 ms), so it is tried only when the kernel lists a card.
bool alsaHasCard() {
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", none))
        if (entry.path().filename().string().starts_with("controlC")) return true;
    return false;
}

// SDL's drivers in its own order, without those that never reach a speaker and ALSA without a
// card; a driver named by the user (SDL_AUDIODRIVER, "dummy" too) alone.
std::vector<std::string> candidateDrivers() {
    if (const char* chosen = SDL_getenv("SDL_AUDIODRIVER"); chosen && *chosen) return {chosen};
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        if (name == "dummy" || name == "disk" || (name == "alsa" && !alsaHasCard())) continue;
        drivers.push_back(name);
    }
    return drivers;
}

int mixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

}  // namespace

// The mixer has no pitch: this channel effect replaces what the mixer read with the clip read
// at `ratio` frames per frame (the device's 16-bit format), from a position of its own.
struct SdlMixerAudio::Resampler {
    const Sint16* samples = nullptr;
    size_t frames = 0;
    int channels = 1;
    double position = 0;
    std::atomic<float> ratio{1};

    static void run(int, void* stream, int bytes, void* self) { static_cast<Resampler*>(self)->fill(stream, bytes); }

    void fill(void* stream, int bytes) {
        auto* out = static_cast<Sint16*>(stream);
        const size_t count = static_cast<size_t>(bytes) / sizeof(Sint16) / static_cast<size_t>(channels);
        const double step = ratio.load();
        for (size_t i = 0; i < count; ++i) {
            const auto first = static_cast<size_t>(position);
            const size_t second = (first + 1) % frames;
            const double blend = position - static_cast<double>(first);
            for (int c = 0; c < channels; ++c) {
                const double a = samples[first * channels + c];
                const double b = samples[second * channels + c];
                out[i * channels + c] = static_cast<Sint16>(a + (b - a) * blend);
            }
            position = std::fmod(position + step, static_cast<double>(frames));
        }
    }
};

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(Log& log) {
    std::string reasons;
    bool opened = false;
    for (const std::string& driver : candidateDrivers()) {
        if ((opened = openDevice(driver.c_str()))) break;
        reasons += (reasons.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
    }
    if (!opened) {
        log.info("audio: no sound device (" + (reasons.empty() ? std::string("no driver to try") : reasons) +
                 "); the game plays silently");
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio(log));
    audio->channelOwners_.assign(static_cast<size_t>(Mix_AllocateChannels(InitialChannels)), 0);
    return audio;
}

SdlMixerAudio::SdlMixerAudio(Log& log) : log_(log) {}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    for (const auto& [channel, resampler] : resamplers_) Mix_UnregisterAllEffects(channel);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make room for more rather than drop the sound.
        channelOwners_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelOwners_.size()) * 2)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return;
    }
    Mix_Volume(channel, mixerVolume(volume));
    // A channel's effects end with its sound; the resampler a loop may need is set up now.
    Mix_UnregisterAllEffects(channel);
    resamplers_.erase(channel);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (loop && Mix_QuerySpec(&frequency, &format, &channels) && format == AUDIO_S16SYS && chunk->alen > 0) {
        auto resampler = std::make_unique<Resampler>();
        resampler->samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        resampler->channels = channels;
        resampler->frames = chunk->alen / sizeof(Sint16) / static_cast<size_t>(channels);
        if (resampler->frames > 1 && Mix_RegisterEffect(channel, Resampler::run, nullptr, resampler.get()))
            resamplers_[channel] = std::move(resampler);
    }
    if (paused_) Mix_Pause(channel);
    channelOwners_[static_cast<size_t>(channel)] = voice;
    voices_[voice] = channel;
}

void SdlMixerAudio::stop(VoiceId voice) {
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    voices_.erase(voice);
}

void SdlMixerAudio::setVolume(VoiceId voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

// Only loops change pitch: a one-shot's channel would end at its recorded length anyway.
void SdlMixerAudio::setPitch(VoiceId voice, float pitch) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    if (auto found = resamplers_.find(channel); found != resamplers_.end())
        found->second->ratio = std::clamp(pitch, 0.25f, 4.0f);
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
    auto found = voices_.find(voice);
    if (found == voices_.end() || channelOwners_[static_cast<size_t>(found->second)] != voice) return -1;
    return found->second;
}

// Loaded at the first play and kept: the mixer converts the file to the device's format.
Mix_Chunk* SdlMixerAudio::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = chunks_.find(clip.get()); found != chunks_.end()) return found->second.chunk;
    Chunk& made = chunks_[clip.get()];
    made.clip = clip;
    made.chunk = Mix_LoadWAV(clip->file.c_str());
    if (!made.chunk) log_.error("audio: cannot load '" + clip->file + "': " + SDL_GetError());
    return made.chunk;
}

}  // namespace platform
