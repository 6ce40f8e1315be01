#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class Assets;

// A sound file that cannot be used; the message names the file and what is wrong.
class SoundError : public std::runtime_error {
public:
    explicit SoundError(const std::string& what) : std::runtime_error(what) {}
};

// Adds every "<name>.wav" of `directory` to the assets as the clip "<name>" (a missing
// directory adds none). Only each file's header is read, for the clip's length; the samples
// wait for a sound device. Throws SoundError for a file that is not uncompressed PCM WAV.
void loadSoundLibrary(Assets& assets, const std::string& directory);

}  // namespace platform
