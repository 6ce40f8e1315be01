#include "harnesses/Support.h"

#include "platform/core/scene/SceneManager.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace fuzzing {
namespace {

// A scene either loads, runs a few frames and is torn down by the next scene's load, or is
// refused with exactly one error line.
void loadAndRun(testing_support::TestWorld& world, const std::string& scene) {
    if (world.scenes().loadNow(scene)) {
        world.step(3);
        world.writeScene("Next", R"({ "objects": [] })");
        world.scenes().loadNow("Next");
        world.step();
        return;
    }
    if (world.errors().size() != 1) fail("a refused scene logged " + std::to_string(world.errors().size()) +
                                          " error lines:\n" + world.logText());
}

// A list the scene may repeat over ("forEach": "lists/parts").
void writeList(const testing_support::TestWorld& world) {
    world.dir().write("scenes/lists/parts.json", R"({ "entries": [ { "name": "Beam", "weight": 120 },
        { "name": "Slab", "weight": 900.5 }, { "name": "Pipe", "weight": 35 } ] })");
}

}  // namespace

void scene(Bytes input) {
    keepDownloadsOnLoopback();
    testing_support::TestWorld world;
    testing_support::loadShippedAssets(world);
    writeList(world);
    world.writeScene("Fuzzed", textOf(input));
    loadAndRun(world, "Fuzzed");
}

// The bytes are a prefab library that a small scene uses twice, by a prefab it defines.
void prefabs(Bytes input) {
    keepDownloadsOnLoopback();
    testing_support::TestWorld world;
    testing_support::loadShippedAssets(world);
    world.dir().write("scenes/lib/Fuzzed.json", textOf(input));
    world.writeScene("UsesLibrary", R"({ "libraries": ["lib/Fuzzed"], "objects": [
        { "name": "First", "prefab": "Piece" }, { "name": "Second", "prefab": "Piece", "position": [1, 0, 0] } ] })");
    loadAndRun(world, "UsesLibrary");
}

}  // namespace fuzzing
