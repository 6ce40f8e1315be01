#pragma once

#include <vector>

#include "platform/services/input/Rumble.h"

namespace testing_support {

// A pad for a headless run: keeps every rumble asked of it. Give it to Input::setRumbleOutput.
class FeltRumbles : public platform::RumbleOutput {
public:
    std::vector<platform::Rumble> felt;

    void rumble(const platform::Rumble& rumble) override { felt.push_back(rumble); }
};

}  // namespace testing_support
