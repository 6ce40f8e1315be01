#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Install.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

using namespace platform;

namespace {

class EnterCounter : public Behaviour {
public:
    int enters = 0;
    void onTriggerEnter(Collider&) override { ++enters; }
};

constexpr float spacing = 1.2f;
constexpr float moverSize = 3;
constexpr float moverSpeed = 0.6f;  // metres per step

// A snake over the grid, one row of the mover per three rows of tiles, turning outside it,
// so each cycle touches every tile exactly once.
std::vector<glm::vec3> sweepPath(int side) {
    const float outside = moverSize;
    const float farEnd = spacing * static_cast<float>(side - 1) + outside;
    std::vector<glm::vec3> path;
    for (int row = 0; 3 * row < side; ++row) {
        const float z = spacing * static_cast<float>(3 * row + 1);
        const bool forward = row % 2 == 0;
        for (float x = -outside; x <= farEnd; x += moverSpeed) path.push_back({forward ? x : farEnd - outside - x, 0, z});
    }
    return path;
}

void BM_PhysicsStepTriggerGrid(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Engine engine;
    platform::install(engine);
    Physics& physics = engine.system<Physics>();
    std::vector<EnterCounter*> tiles;
    for (int i = 0; i < side; ++i)
        for (int k = 0; k < side; ++k) {
            SceneObject& tile = engine.createObject("Tile");
            tile.transform().setPosition({spacing * static_cast<float>(i), 0, spacing * static_cast<float>(k)});
            tile.addComponent<BoxCollider>().isTrigger = true;
            tiles.push_back(&tile.addComponent<EnterCounter>());
        }
    SceneObject& mover = engine.createObject("Mover");
    mover.addComponent<RigidBody>().isKinematic = true;
    auto& moverBox = mover.addComponent<BoxCollider>();
    moverBox.size = glm::vec3(moverSize);
    moverBox.isTrigger = true;
    const std::vector<glm::vec3> path = sweepPath(side);
    mover.transform().setPosition(path.front());
    physics.physicsStep(GameClock::fixedDeltaTime);  // the trigger flags take effect

    size_t stepIndex = 0;
    const auto stepOnce = [&] {
        mover.transform().setPosition(path[stepIndex % path.size()]);
        physics.physicsStep(GameClock::fixedDeltaTime);
        ++stepIndex;
    };
    for (auto _ : state) stepOnce();
    while (stepIndex % path.size() != 0) stepOnce();

    const auto cycles = static_cast<int>(stepIndex / path.size());
    for (const EnterCounter* tile : tiles)
        if (tile->enters != cycles) {
            state.SkipWithError(("a tile was entered " + std::to_string(tile->enters) + " times in " +
                                 std::to_string(cycles) + " sweeps")
                                    .c_str());
            return;
        }
    state.counters["tiles"] = static_cast<double>(tiles.size());
    state.counters["sweeps"] = cycles;
}
BENCHMARK(BM_PhysicsStepTriggerGrid)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
