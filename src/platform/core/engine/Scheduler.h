#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/engine/Object.h"
#include "platform/core/time/Routine.h"

namespace platform {

class Behaviour;
class Engine;
struct MethodInfo;

// Delayed calls by method name and timed routines, serviced once a frame after the
// behaviours' frame calls. Nothing is serviced while the time scale is 0.
class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void invoke(Behaviour& owner, std::string_view method, double delaySeconds);
    void cancelInvoke(const Behaviour& owner, std::string_view method = {});
    bool isInvoking(const Behaviour& owner, std::string_view method) const;

    void start(Behaviour& owner, Routine routine);
    size_t routineCount() const { return routines_.size(); }

    void service();

private:
    struct DelayedCall {
        std::shared_ptr<LifeToken> owner;
        const MethodInfo* method;
    };
    struct RoutineEntry {
        std::shared_ptr<LifeToken> owner;
        std::uint32_t epoch;
        Routine::Handle handle;
    };

    void serviceDelayedCalls();
    void serviceRoutines();
    // Resumes once; returns false when the routine has ended (and was destroyed).
    bool resume(RoutineEntry& entry);
    bool isDue(RoutineWait& wait) const;

    Engine& engine_;
    std::map<std::pair<double, std::uint64_t>, DelayedCall> delayed_;
    std::uint64_t nextSequence_ = 0;
    std::vector<RoutineEntry> routines_;
};

}  // namespace platform
