/*
 * Keeps a countdown of seconds for each voice in place of sound: play starts it, and advance
 * lowers it and drops the voices that have run out.
 */
#include "platform/services/audio/SilentAudio.h"

#include <iterator>

#include "platform/core/time/GameClock.h"

namespace platform {

void SilentAudio::play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop, float) {
    voices_[voice] = Voice{clip->length(), loop};
}

void SilentAudio::advance(double realSeconds) {
    if (paused_) return;
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        if (!voice->second.loop) voice->second.remaining -= realSeconds;
        // Summed frame times fall a hair short of the clip's length.
        const bool ended = !voice->second.loop && voice->second.remaining <= GameClock::epsilon;
        // erase returns the following voice, so the loop never steps on from a removed entry.
        voice = ended ? voices_.erase(voice) : std::next(voice);
    }
}

}  // namespace platform
