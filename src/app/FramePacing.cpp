/*
 * Lowers a windowed run's frame cap while input is quiet.
 */
#include "app/FramePacing.h"

#include <algorithm>

namespace app {

int FramePacing::cap(double quietSeconds, bool inputHeld) const {
    if (maxFps == 0 || idleFps <= 0 || inputHeld || quietSeconds < idleAfterSeconds) return maxFps;
    // The smaller wins: with maxFps 60, an idle cap of 90 still gives 60.
    return std::min(maxFps, idleFps);
}

}  // namespace app
