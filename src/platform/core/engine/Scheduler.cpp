#include "platform/core/engine/Scheduler.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
namespace {

Behaviour* ownerOf(const std::shared_ptr<LifeToken>& token) { return static_cast<Behaviour*>(token->target); }

// Timed waits are filed by slices of game time about a frame long.
constexpr double slicesPerSecond = 64;

// Truncated rather than floored (floor is slow here): only the order of slices matters.
std::int64_t sliceOf(double dueTime) {
    const double slice = dueTime * slicesPerSecond;
    // A wait that never ends (infinite or not a number) sits after every other.
    if (!(slice < 1e15)) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::max(slice, -1e15));
}

constexpr auto startedEarlier = [](const auto& a, const auto& b) { return a.order < b.order; };

template <typename Entry>
void sortByStart(std::vector<Entry>& queue) {
    if (!std::is_sorted(queue.begin(), queue.end(), startedEarlier))
        std::stable_sort(queue.begin(), queue.end(), startedEarlier);
}

}  // namespace

Scheduler::~Scheduler() {
    for (RoutineEntry& entry : slots_)
        if (entry.handle) entry.handle.destroy();
}

void Scheduler::invoke(Behaviour& owner, std::string_view method, double delaySeconds) {
    const TypeInfo* type = owner.typeInfo();
    const MethodInfo* info = type ? type->method(method) : nullptr;
    if (!info)
        throw std::invalid_argument(owner.typeName() + " has no registered method \"" + std::string(method) +
                                    "\" to invoke");
    if (info->argument != ArgumentKind::None)
        throw std::invalid_argument(owner.typeName() + "." + info->name + " takes an argument and cannot be invoked");
    delayed_.emplace(std::pair{engine_.clock().time() + delaySeconds, nextSequence_++},
                     DelayedCall{owner.lifeToken(), info});
}

void Scheduler::cancelInvoke(const Behaviour& owner, std::string_view method) {
    std::erase_if(delayed_, [&](const auto& entry) {
        return entry.second.owner == owner.lifeToken() && (method.empty() || entry.second.method->name == method);
    });
}

bool Scheduler::isInvoking(const Behaviour& owner, std::string_view method) const {
    for (const auto& [key, call] : delayed_)
        if (call.owner == owner.lifeToken() && call.method->name == method) return true;
    return false;
}

void Scheduler::start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    owner.ownsRoutines_ = true;
    const std::uint32_t slot = allocate(RoutineEntry{owner.lifeToken(), handle, nextOrder_++, 0, owner.routineEpoch_});
    if (resume(slot)) enqueue(slot);
    else release(slot);
}

void Scheduler::service() {
    if (engine_.clock().timeScale() == 0) return;
    serviceDelayedCalls();
    serviceRoutines();
}

void Scheduler::serviceDelayedCalls() {
    // Calls scheduled while servicing wait for the next frame, so a zero-delay chain cannot spin.
    const double now = engine_.clock().time() + GameClock::epsilon;
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const auto& [key, call] : delayed_) {
        if (key.first > now) break;
        due.push_back(key);
    }
    for (const auto& key : due) {
        auto found = delayed_.find(key);
        if (found == delayed_.end()) continue;  // cancelled by an earlier call
        const DelayedCall call = found->second;
        delayed_.erase(found);
        if (Behaviour* owner = ownerOf(call.owner))
            engine_.callBehaviour(*owner, call.method->name.c_str(), [&] { call.method->call(*owner, {}); });
    }
}

// Everything due is gathered before any runs, so a routine started or re-queued meanwhile
// waits for the next frame; the due ones then run in the order they were started.
void Scheduler::serviceRoutines() {
    if (sweepDue_) freeStopped();
    collectDueRoutines();
    std::vector<Queued> due = std::move(due_);
    for (const Queued& queued : due) serviceRoutine(queued);
    due.clear();
    due_ = std::move(due);
}

void Scheduler::collectDueRoutines() {
    due_.clear();
    const double now = engine_.clock().time() + GameClock::epsilon;
    const std::int64_t lastSlice = sliceOf(now);
    while (!timed_.empty() && timed_.begin()->first <= lastSlice) {
        std::vector<Queued>& waiting = timed_.begin()->second;
        // Split in place, each part keeping its order.
        auto kept = waiting.begin();
        for (const Queued& queued : waiting) {
            if (queued.dueTime <= now) due_.push_back(queued);
            else *kept++ = queued;
        }
        waiting.erase(kept, waiting.end());
        if (!waiting.empty()) break;  // the slice of now: later slices are later still
        if (timed_.begin()->first == lastFiled_.first) lastFiled_ = {};
        spareSlice_ = timed_.extract(timed_.begin());
    }
    // Each queue is filled in servicing order, so each is mostly sorted already.
    sortByStart(due_);
    if (everyFrame_.empty()) return;
    sortByStart(everyFrame_);
    const auto timedEnd = static_cast<std::ptrdiff_t>(due_.size());
    due_.insert(due_.end(), everyFrame_.begin(), everyFrame_.end());
    everyFrame_.clear();
    std::inplace_merge(due_.begin(), due_.begin() + timedEnd, due_.end(), startedEarlier);
}

void Scheduler::serviceRoutine(const Queued& queued) {
    const RoutineEntry& entry = slots_[queued.slot];
    if (!entry.handle || entry.order != queued.order) return;  // freed since it was queued
    // Stops are rare: owners are looked at only in a frame that had one (the sweep took the rest).
    if (sweepDue_ ? isStopped(entry) : !ownerOf(entry.owner)) return release(queued.slot);
    if (entry.everyFrame) {
        bool due = engine_.clock().frameCount() >= entry.dueFrame;
        if (entry.condition && !conditionHolds(queued.slot, due)) return release(queued.slot);
        if (!due) return everyFrame_.push_back(queued);
    }
    if (resume(queued.slot)) enqueue(queued.slot);
    else release(queued.slot);
}

bool Scheduler::isStopped(const RoutineEntry& entry) const {
    const Behaviour* owner = ownerOf(entry.owner);
    return !owner || owner->routineEpoch_ != entry.epoch;
}

bool Scheduler::conditionHolds(std::uint32_t slot, bool& holds) {
    try {
        holds = slots_[slot].handle.promise().wait.condition();
        return true;
    } catch (const std::exception& error) {
        if (const Behaviour* owner = ownerOf(slots_[slot].owner))
            engine_.logBehaviourError(*owner, "routine condition", error);
        return false;
    }
}

// The slot is looked up again after the routine ran: it may have started others, which can
// move every slot.
bool Scheduler::resume(std::uint32_t slot) {
    Routine::Handle handle = slots_[slot].handle;
    auto& promise = handle.promise();
    // A routine that suspends on anything but a wait resumes in the next frame. Clearing only
    // the kind spares a std::function reset on every wake-up.
    if (promise.wait.condition) promise.wait = {};
    else promise.wait.kind = RoutineWait::Kind::None;
    handle.resume();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& error) {
            if (Behaviour* owner = ownerOf(slots_[slot].owner)) engine_.logBehaviourError(*owner, "routine", error);
        } catch (...) {
            engine_.log().error("a routine ended with an unknown exception");
        }
        return false;
    }
    return !handle.done();
}

void Scheduler::enqueue(std::uint32_t slot) {
    RoutineEntry& entry = slots_[slot];
    const RoutineWait& wait = entry.handle.promise().wait;
    entry.condition = wait.kind == RoutineWait::Kind::Condition;
    entry.everyFrame = wait.kind != RoutineWait::Kind::Seconds;
    if (entry.everyFrame) {
        entry.dueFrame = engine_.clock().frameCount() + 1;
        everyFrame_.push_back({entry.order, slot, 0});
        return;
    }
    const double dueTime = engine_.clock().time() + wait.seconds;
    sliceFor(sliceOf(dueTime)).push_back({entry.order, slot, dueTime});
}

// Routines resumed in one frame mostly wait for the same slice: the last one is kept at hand.
std::vector<Scheduler::Queued>& Scheduler::findSlice(std::int64_t slice) {
    auto found = timed_.find(slice);
    if (found == timed_.end()) found = timed_.insert(reuseSpareSlice(slice)).position;
    lastFiled_ = {slice, &found->second};
    return found->second;
}

// A slice emptied each frame and one begun: the same map node and the same storage serve both.
Scheduler::SliceNode Scheduler::reuseSpareSlice(std::int64_t slice) {
    if (spareSlice_.empty()) {
        std::map<std::int64_t, std::vector<Queued>> one{{slice, {}}};
        return one.extract(one.begin());
    }
    SliceNode node = std::move(spareSlice_);
    node.key() = slice;
    return node;
}

std::uint32_t Scheduler::allocate(RoutineEntry entry) {
    if (freeSlots_.empty()) {
        slots_.push_back(std::move(entry));
        return static_cast<std::uint32_t>(slots_.size() - 1);
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[slot] = std::move(entry);
    return slot;
}

void Scheduler::release(std::uint32_t slot) {
    RoutineEntry& entry = slots_[slot];
    const Routine::Handle handle = entry.handle;
    entry = RoutineEntry{};
    freeSlots_.push_back(slot);
    // Last: destroying the frame runs the routine's destructors, which may start routines.
    handle.destroy();
}

void Scheduler::freeStopped() {
    sweepDue_ = false;
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot)
        if (slots_[slot].handle && isStopped(slots_[slot])) release(slot);
}

}  // namespace platform
