/*
 * Forwards a behaviour's requests to its engine: timed calls and routines go to the scheduler,
 * destruction and enabling to the engine itself. Little is decided here beyond ignoring an
 * unchanged enabled flag and refusing routines on inactive objects.
 */
#include "platform/core/engine/Behaviour.h"

#include <stdexcept>

#include "platform/core/engine/Engine.h"
#include "platform/core/time/Routine.h"

namespace platform {

void Behaviour::setEnabled(bool enabled) {
    // Setting the same value again is ignored. A real change is recorded even on an inactive
    // object, and the engine then decides whether onEnable or onDisable is due.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    engine().behaviourEnabledChanged(*this);
}

void Behaviour::invoke(std::string_view method, double delaySeconds) {
    engine().scheduler().invoke(*this, method, delaySeconds);
}

void Behaviour::cancelInvoke() { engine().scheduler().cancelInvoke(*this); }

void Behaviour::cancelInvoke(std::string_view method) { engine().scheduler().cancelInvoke(*this, method); }

bool Behaviour::isInvoking(std::string_view method) const { return engine().scheduler().isInvoking(*this, method); }

void Behaviour::startRoutine(Routine routine) {
    // Only the object's activity is checked, so a disabled behaviour on an active object may start
    // a routine. Deactivating the object stops its routines.
    if (!sceneObject().activeInHierarchy())
        throw std::logic_error("a routine cannot start on \"" + sceneObject().name() + "\" while it is inactive");
    engine().scheduler().start(*this, std::move(routine));
}

void Behaviour::stopAllRoutines() {
    // The epoch advances on each call, but the scheduler is told only when this behaviour has
    // owned routines.
    ++routineEpoch_;
    if (ownsRoutines_) engine().scheduler().routinesStopped();
}

Log& Behaviour::log() const { return engine().log(); }

GameClock& Behaviour::clock() const { return engine().clock(); }

const EngineSystems& Behaviour::engineSystems() const { return engine().systems(); }

Device& Behaviour::device() const { return engine().device(); }

SceneManager& Behaviour::scenes() const { return engine().scenes(); }

PreferenceStore& Behaviour::prefs() const { return engine().prefs(); }

const Settings& Behaviour::settings() const { return engine().settings(); }

Assets& Behaviour::assets() const { return engine().assets(); }

void Behaviour::destroy(SceneObject& object) const { engine().destroy(object); }

void Behaviour::destroy(Component& component) const { engine().destroy(component); }

void Behaviour::dontDestroyOnLoad(SceneObject& object) const { engine().dontDestroyOnLoad(object); }

}  // namespace platform
