#pragma once

#include "app/WindowHost.h"

namespace app {

// A run that is not headless starts the program that draws in this one's place, with the same
// command line: this program links no window system, so a headless start loads none of its
// libraries. `argv` is main's.
WindowOpener handOverToWindowProgram(char** argv);

}  // namespace app
