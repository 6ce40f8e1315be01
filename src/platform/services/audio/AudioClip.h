#pragma once

#include <string>

namespace platform {

// A sound, as an asset scene data names ({"asset": "click"}): a sound file and its length.
// Only a sound device reads the samples, so a run without one never loads them.
struct AudioClip {
    std::string name;
    std::string file;
    double seconds = 0;

    double length() const { return seconds; }
};

}  // namespace platform
