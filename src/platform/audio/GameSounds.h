#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// The game's sounds, synthesised once per process: "click", "beep", "ropeMotor",
// "slewingMotor", "trolleyMotor" and "concretePour".
const std::vector<std::shared_ptr<AudioClip>>& gameSounds();

}  // namespace platform
