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
    size_t routineCount() const { return slots_.size() - freeSlots_.size(); }
    // Some owner's routines were stopped (deactivated, destroyed, stopAllRoutines): the next
    // service frees them, so none lingers until its wait would have ended.
    void routinesStopped() { sweepDue_ = true; }

    void service();

private:
    struct DelayedCall {
        std::shared_ptr<LifeToken> owner;
        const MethodInfo* method;
    };
    // What the frame loop needs of a routine, kept here rather than read from the coroutine
    // frame of every waiting routine.
    struct RoutineEntry {
        std::shared_ptr<LifeToken> owner;
        Routine::Handle handle;  // empty while the slot is free
        std::uint64_t order = 0;
        std::int64_t dueFrame = 0;
        std::uint32_t epoch = 0;
        bool everyFrame = false;
        bool condition = false;
    };
    // A place in a queue; stale once its slot is freed or reused, and then skipped.
    struct Queued {
        std::uint64_t order;
        std::uint32_t slot;
        double dueTime;
    };

    void serviceDelayedCalls();
    void serviceRoutines();
    void collectDueRoutines();
    void serviceRoutine(const Queued& queued);
    bool isStopped(const RoutineEntry& entry) const;
    // False when the condition threw; the error is logged.
    bool conditionHolds(std::uint32_t slot, bool& holds);
    // Resumes once; returns false when the routine has ended or failed.
    bool resume(std::uint32_t slot);
    using Slices = std::map<std::int64_t, std::vector<Queued>>;
    using SliceNode = Slices::node_type;

    void enqueue(std::uint32_t slot);
    std::vector<Queued>& sliceFor(std::int64_t slice) {
        return lastFiled_.second && lastFiled_.first == slice ? *lastFiled_.second : findSlice(slice);
    }
    std::vector<Queued>& findSlice(std::int64_t slice);
    SliceNode reuseSpareSlice(std::int64_t slice);
    std::uint32_t allocate(RoutineEntry entry);
    void release(std::uint32_t slot);
    void freeStopped();

    Engine& engine_;
    std::map<std::pair<double, std::uint64_t>, DelayedCall> delayed_;
    std::uint64_t nextSequence_ = 0;

    std::vector<RoutineEntry> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t nextOrder_ = 0;
    // Frame and condition waits, looked at every frame.
    std::vector<Queued> everyFrame_;
    // Timed waits by slices of game time, so a frame looks only at the slices that are due.
    Slices timed_;
    SliceNode spareSlice_;
    std::pair<std::int64_t, std::vector<Queued>*> lastFiled_{0, nullptr};
    std::vector<Queued> due_;
    bool sweepDue_ = false;
};

}  // namespace platform
