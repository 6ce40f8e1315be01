/*
 * Times trigger detection as one kinematic box sweeps over a grid of static trigger tiles, either
 * as bare physics steps or as whole engine frames. sweepPath lays out the mover's positions,
 * TriggerGrid builds the world and moves the box along them one position per step, and each tile
 * counts its own enter events. After the timing those counts are compared with the number of
 * completed sweeps, so a missed or doubled event fails the benchmark.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "BenchWorld.h"
#include "platform/frontend/install/Install.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/Physics.h"
#include "platform/services/physics/RigidBody.h"

using namespace platform;

namespace {

class EnterCounter : public Behaviour {
public:
    int enters = 0;
    void onTriggerEnter(Collider&) override { ++enters; }
};

// The mover reaches 1.5 to each side, which takes in the tile centres 1.2 away from its row but
// not those 2.4 away. Changing the spacing or the size can break the rule of one enter per tile
// and sweep.
constexpr float spacing = 1.2f;
constexpr float moverSize = 3;
constexpr float moverSpeed = 0.6f;  // metres per step

// A snake over the grid, one row of the mover per three rows of tiles, turning outside it,
// so each cycle touches every tile exactly once.
std::vector<glm::vec3> sweepPath(int side) {
    // Turning a full mover's width beyond the grid lets the box leave the last tiles before it
    // shifts to the next row.
    const float outside = moverSize;
    const float farEnd = spacing * static_cast<float>(side - 1) + outside;
    std::vector<glm::vec3> path;
    for (int row = 0; 3 * row < side; ++row) {
        const float z = spacing * static_cast<float>(3 * row + 1);
        const bool forward = row % 2 == 0;
        // Odd rows run backwards: x = -3 maps to farEnd and x = farEnd maps to -3, so each row
        // starts on the side where the last one ended.
        for (float x = -outside; x <= farEnd; x += moverSpeed) path.push_back({forward ? x : farEnd - outside - x, 0, z});
    }
    return path;
}

// Static trigger tiles, each with a behaviour counting enters, and one kinematic box that
// sweeps over them along sweepPath.
struct TriggerGrid {
    Engine engine;
    // Points at components that belong to the engine's objects, so the list is usable only as long
    // as those objects exist.
    std::vector<EnterCounter*> tiles;
    std::vector<glm::vec3> path;
    SceneObject* mover = nullptr;
    size_t stepIndex = 0;

    explicit TriggerGrid(int side) : path(sweepPath(side)) {
        platform::install(engine);
        for (int i = 0; i < side; ++i)
            for (int k = 0; k < side; ++k) {
                SceneObject& tile = engine.createObject("Tile");
                tile.transform().setPosition({spacing * static_cast<float>(i), 0, spacing * static_cast<float>(k)});
                tile.addComponent<BoxCollider>().setTrigger(true);
                tiles.push_back(&tile.addComponent<EnterCounter>());
            }
        mover = &engine.createObject("Mover");
        mover->addComponent<RigidBody>().setKinematic(true);
        auto& moverBox = mover->addComponent<BoxCollider>();
        moverBox.setSize(glm::vec3(moverSize));
        moverBox.setTrigger(true);
        // The path starts outside the grid, so the step below gives no tile an early enter.
        mover->transform().setPosition(path.front());
        engine.system<Physics>().physicsStep(GameClock::fixedDeltaTime);  // the trigger flags take effect
    }

    // One physics step alone, or one whole frame of exactly one fixed step.
    void step(bool wholeFrame) {
        // The index keeps growing and is wrapped only here, because run() also derives the number
        // of sweeps from it.
        mover->transform().setPosition(path[stepIndex % path.size()]);
        if (wholeFrame) engine.step(GameClock::fixedDeltaTime);
        else engine.system<Physics>().physicsStep(GameClock::fixedDeltaTime);
        ++stepIndex;
    }

    void run(benchmark::State& state, bool wholeFrame) {
        // The iteration count rarely ends on a full sweep, so the rest of the path is walked
        // untimed before the check. With a path of 100 positions, 250 iterations are followed by
        // 50 more steps, and every tile must then show 3 enters.
        for (auto _ : state) step(wholeFrame);
        while (stepIndex % path.size() != 0) step(wholeFrame);
        const auto cycles = static_cast<int>(stepIndex / path.size());
        for (const EnterCounter* tile : tiles)
            if (tile->enters != cycles) {
                state.SkipWithError(("a tile was entered " + std::to_string(tile->enters) + " times in " +
                                     std::to_string(cycles) + " sweeps")
                                        .c_str());
                return;
            }
        // Includes the sweep that was finished after the timing.
        state.counters["sweeps"] = cycles;
        bench::countItems(state, "tiles", "tile", static_cast<double>(tiles.size()));
    }
};

void BM_PhysicsStepTriggerGrid(benchmark::State& state) {
    // The grid is built before run() starts the timed loop, so its construction is not measured.
    TriggerGrid(static_cast<int>(state.range(0))).run(state, false);
}
BENCHMARK(BM_PhysicsStepTriggerGrid)->Arg(30)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_FrameTriggerGrid(benchmark::State& state) {
    TriggerGrid(static_cast<int>(state.range(0))).run(state, true);
}
// The argument is the side of the grid, so the tiles number 900, 10000 and 40000.
BENCHMARK(BM_FrameTriggerGrid)->Arg(30)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
