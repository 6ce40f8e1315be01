/*
 * Copies eight integers between a record's fields and the current engine's preference store,
 * driven by one table of key, field and default. Instance hands out a newly loaded record, and
 * each setter changes one field and then saves the whole record. A setter on an old record
 * therefore writes its other seven values back too, so take a new Instance right before writing.
 */
#include "game/flow/Preferences.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/prefs/PreferenceStore.h"

namespace game {
namespace {

platform::PreferenceStore& store() { return platform::Engine::current().prefs(); }

}  // namespace

struct Preferences::StoredValue {
    const char* key;
    // The member pointer lets Load and Save share the table instead of naming each field.
    int Preferences::*field;
    int defaultValue;
};

// The defaults repeat the member initialisers in the class, so change both together.
const Preferences::StoredValue Preferences::storedValues[8] = {
    {"level", &Preferences::_level, 1},           {"levelUnlock", &Preferences::_levelUnlock, 1},
    {"score", &Preferences::_score, 0},           {"rateUs", &Preferences::_rateUs, 1},
    {"control", &Preferences::_control, 1},       {"swordSelected", &Preferences::_SwordSelected, 1},
    {"sword1Unlock", &Preferences::_Sword1Unlock, 0}, {"sword2Unlock", &Preferences::_Sword2Unlock, 0},
};

std::shared_ptr<Preferences> Preferences::_instance;

std::shared_ptr<Preferences> Preferences::Instance() {
    auto record = std::make_shared<Preferences>();
    record->Load();
    // Replacing _instance leaves earlier records alive for whoever still holds them.
    _instance = record;
    return record;
}

void Preferences::Level(int value) { write(_level, value); }
void Preferences::LevelUnlock(int value) { write(_levelUnlock, value); }
void Preferences::Score(int value) { write(_score, value); }
void Preferences::RateUs(int value) { write(_rateUs, value); }
void Preferences::SwordSelected(int value) { write(_SwordSelected, value); }
void Preferences::Sword1Unlock(int value) { write(_Sword1Unlock, value); }
void Preferences::Sword2Unlock(int value) { write(_Sword2Unlock, value); }
void Preferences::Control(int value) { write(_control, value); }

void Preferences::write(int& field, int value) {
    // The field has to change first, since Save reads it back through the table.
    field = value;
    Save();
}

void Preferences::Load() {
    platform::PreferenceStore& prefs = store();
    for (const StoredValue& entry : storedValues) this->*entry.field = prefs.getInt(entry.key, entry.defaultValue);
}

void Preferences::Save() {
    platform::PreferenceStore& prefs = store();
    for (const StoredValue& entry : storedValues) prefs.setInt(entry.key, this->*entry.field);
    prefs.flush();
}

void Preferences::Reset() {
    platform::PreferenceStore& prefs = store();
    prefs.deleteAll();
    prefs.flush();
    // With the keys gone, Load takes each default from the table; the store itself stays empty
    // until the next save.
    Load();
}

}  // namespace game
