#include "platform/core/engine/Scheduler.h"

#include <stdexcept>
#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
namespace {

Behaviour* ownerOf(const std::shared_ptr<LifeToken>& token) { return static_cast<Behaviour*>(token->target); }

}  // namespace

Scheduler::~Scheduler() {
    for (RoutineEntry& entry : routines_)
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
    RoutineEntry entry{owner.lifeToken(), owner.routineEpoch_, routine.release()};
    if (!entry.handle) return;
    if (resume(entry)) routines_.push_back(entry);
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

void Scheduler::serviceRoutines() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry entry = routines_[i];
        const Behaviour* owner = ownerOf(entry.owner);
        if (!owner || owner->routineEpoch_ != entry.epoch) {
            entry.handle.destroy();
            routines_[i].handle = {};
            continue;
        }
        bool due = false;
        try {
            due = isDue(entry.handle.promise().wait);
        } catch (const std::exception& error) {
            engine_.logBehaviourError(*owner, "routine condition", error);
            entry.handle.destroy();
            routines_[i].handle = {};
            continue;
        }
        if (due && !resume(entry)) routines_[i].handle = {};
    }
    std::erase_if(routines_, [](const RoutineEntry& entry) { return !entry.handle; });
}

bool Scheduler::resume(RoutineEntry& entry) {
    auto& promise = entry.handle.promise();
    promise.wait = {};
    entry.handle.resume();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& error) {
            if (Behaviour* owner = ownerOf(entry.owner)) engine_.logBehaviourError(*owner, "routine", error);
        } catch (...) {
            engine_.log().error("a routine ended with an unknown exception");
        }
        entry.handle.destroy();
        return false;
    }
    if (entry.handle.done()) {
        entry.handle.destroy();
        return false;
    }
    RoutineWait& wait = promise.wait;
    wait.dueTime = engine_.clock().time() + wait.seconds;
    wait.dueFrame = engine_.clock().frameCount() + 1;
    wait.stamped = true;
    return true;
}

bool Scheduler::isDue(RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds: return engine_.clock().time() + GameClock::epsilon >= wait.dueTime;
        case RoutineWait::Kind::Condition: return wait.condition();
        case RoutineWait::Kind::Frame:
        case RoutineWait::Kind::None: return engine_.clock().frameCount() >= wait.dueFrame;
    }
    return true;
}

}  // namespace platform
