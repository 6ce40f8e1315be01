#pragma once

#include <memory>

namespace game {

// The saved progress: eight integers in the preference store. Each property write saves all
// eight keys and flushes, so progress survives the game being closed at any moment.
class Preferences {
public:
    // A record freshly read from the store. Every access reads afresh, so callers never hold
    // stale values even when something else changed the store.
    static std::shared_ptr<Preferences> Instance();
    // The most recently made record.
    static std::shared_ptr<Preferences> _instance;

    Preferences() = default;

    int Level() const { return _level; }
    void Level(int value);
    int LevelUnlock() const { return _levelUnlock; }
    void LevelUnlock(int value);
    int Score() const { return _score; }
    void Score(int value);
    int RateUs() const { return _rateUs; }
    void RateUs(int value);
    int SwordSelected() const { return _SwordSelected; }
    void SwordSelected(int value);
    int Sword1Unlock() const { return _Sword1Unlock; }
    void Sword1Unlock(int value);
    int Sword2Unlock() const { return _Sword2Unlock; }
    void Sword2Unlock(int value);
    int Control() const { return _control; }
    void Control(int value);

    void Load();
    void Save();
    // Empties the whole store (every key, not only these eight), then reloads the defaults.
    void Reset();

private:
    struct StoredValue;
    // Load and Save go through the keys in this order.
    static const StoredValue storedValues[8];
    void write(int& field, int value);

    int _level = 1;
    int _levelUnlock = 1;
    int _score = 0;
    int _rateUs = 1;
    int _SwordSelected = 1;
    int _Sword1Unlock = 0;
    int _Sword2Unlock = 0;
    int _control = 1;
};

}  // namespace game
