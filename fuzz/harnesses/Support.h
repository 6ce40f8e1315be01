#pragma once

#include <string>

#include "Harnesses.h"

namespace fuzzing {

inline std::string textOf(Bytes input) { return {reinterpret_cast<const char*>(input.data()), input.size()}; }

// The whole file, or nothing when it cannot be read.
std::string fileText(const std::string& path);

// Downloads a fuzzed scene starts (a promotion's feed, a picture) must stay on this machine:
// every address goes through a proxy on a loopback port nothing listens on.
void keepDownloadsOnLoopback();

}  // namespace fuzzing
