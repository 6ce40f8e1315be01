#pragma once

#include <string>
#include <vector>

namespace platform {

// A sound, as an asset scene data names ({"asset": "click"}): mono samples in -1 ... +1.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;

    double length() const { return static_cast<double>(samples.size()) / sampleRate; }
};

}  // namespace platform
