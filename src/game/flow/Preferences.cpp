#include "game/flow/Preferences.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {
namespace {

platform::PreferenceStore& store() { return platform::Engine::current().prefs(); }

}  // namespace

std::shared_ptr<Preferences> Preferences::_instance;

std::shared_ptr<Preferences> Preferences::Instance() {
    auto record = std::make_shared<Preferences>();
    record->Load();
    _instance = record;
    return record;
}

void Preferences::Level(int value) {
    _level = value;
    Save();
}

void Preferences::LevelUnlock(int value) {
    _levelUnlock = value;
    Save();
}

void Preferences::Score(int value) {
    _score = value;
    Save();
}

void Preferences::RateUs(int value) {
    _rateUs = value;
    Save();
}

void Preferences::SwordSelected(int value) {
    _SwordSelected = value;
    Save();
}

void Preferences::Sword1Unlock(int value) {
    _Sword1Unlock = value;
    Save();
}

void Preferences::Sword2Unlock(int value) {
    _Sword2Unlock = value;
    Save();
}

void Preferences::Control(int value) {
    _control = value;
    Save();
}

void Preferences::Load() {
    platform::PreferenceStore& prefs = store();
    _level = prefs.getInt("level", 1);
    _levelUnlock = prefs.getInt("levelUnlock", 1);
    _score = prefs.getInt("score", 0);
    _rateUs = prefs.getInt("rateUs", 1);
    _control = prefs.getInt("control", 1);
    _SwordSelected = prefs.getInt("swordSelected", 1);
    _Sword1Unlock = prefs.getInt("sword1Unlock", 0);
    _Sword2Unlock = prefs.getInt("sword2Unlock", 0);
}

void Preferences::Save() {
    platform::PreferenceStore& prefs = store();
    prefs.setInt("level", _level);
    prefs.setInt("levelUnlock", _levelUnlock);
    prefs.setInt("score", _score);
    prefs.setInt("rateUs", _rateUs);
    prefs.setInt("control", _control);
    prefs.setInt("swordSelected", _SwordSelected);
    prefs.setInt("sword1Unlock", _Sword1Unlock);
    prefs.setInt("sword2Unlock", _Sword2Unlock);
    prefs.flush();
}

void Preferences::Reset() {
    platform::PreferenceStore& prefs = store();
    prefs.deleteAll();
    prefs.flush();
    Load();
}

}  // namespace game
