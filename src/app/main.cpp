/*
 * Prepares the heap first, then runs the app with the arguments that follow the program name.
 */
#include <string>
#include <vector>

#include "app/App.h"
#include "app/WindowProgram.h"
#include "platform/core/engine/Heap.h"

int main(int argc, char** argv) {
    platform::prepareHeap();
    return app::run(std::vector<std::string>(argv + 1, argv + argc), app::handOverToWindowProgram(argv));
}
