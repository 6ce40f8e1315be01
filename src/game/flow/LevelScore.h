#pragma once

#include <string>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class Log;
class PreferenceStore;
template <class R>
class RecordBuilder;
class Text;
}  // namespace platform

namespace game {

// How one level turns its time and mistakes into one to three stars: within
// `threeStarSeconds` of play three, within `twoStarSeconds` two, else one; every
// `mistakesPerStar` mistakes then cost a star, never the last one.
struct StarRule {
    double threeStarSeconds = 240;
    double twoStarSeconds = 480;
    int mistakesPerStar = 3;

    static void describe(platform::RecordBuilder<StarRule>& record);
    // What makes the rule unusable, or empty.
    std::string fault() const;
    int starsFor(double seconds, int mistakes) const;
};

// A level's best result in the saved progress, under keys of its own beside the progress:
// "bestTime<N>" (milliseconds of play) and "bestStars<N>" (1 to 3) for level N; 0 or absent is
// no result yet. The best time and the best stars are kept apart: a slow clean run may earn more
// stars than a fast one with mistakes.
struct LevelBest {
    static constexpr int MaxMilliseconds = 24 * 60 * 60 * 1000;

    int milliseconds = 0;
    int stars = 0;

    static std::string timeKey(int level);
    static std::string starsKey(int level);
    // A value out of range (hand-edited or hostile) is refused with one error line naming the key,
    // and cleared in the store so it is not reported again.
    static LevelBest read(platform::PreferenceStore& prefs, platform::Log& log, int level);
    // Keeps the better of each; true when the run's time is a new best.
    bool improveWith(int runMilliseconds, int runStars);
    void save(platform::PreferenceStore& prefs, int level) const;
};

// "★★☆" for two of three stars.
std::string starsText(int stars);
// "1:05.2" (minutes, seconds and tenths).
std::string playTimeText(int milliseconds);

// Times the level being played in game time (so pauses do not count), counts the player's
// mistakes and, when the controller reports the level complete, turns both into stars, keeps
// the level's best and shows them on the level-complete panel.
class LevelScore : public platform::Behaviour {
public:
    // The score of the level being played; a weak handle, gone with its scene.
    static platform::Handle<LevelScore> instance;

    // Rule of level n at n - 1; a level past the list, or with a faulty rule, gets the default.
    std::vector<StarRule> rules;
    platform::Handle<platform::Text> starsLabel;
    platform::Handle<platform::Text> timeLabel;
    platform::Handle<platform::SceneObject> newBest;

    static void describe(platform::TypeBuilder<LevelScore>& type);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // A refused drop, a load let go beside its place: anything the player must do again.
    void noteMistake();

    double seconds() const { return seconds_; }
    int mistakes() const { return mistakes_; }
    // 0 until the level is complete.
    int stars() const { return stars_; }

private:
    enum class Outcome { Playing, Completed, Lost };
    Outcome outcome() const;
    StarRule ruleOf(int level);
    void finish();

    int level_ = 0;
    double seconds_ = 0;
    int mistakes_ = 0;
    int stars_ = 0;
    bool finished_ = false;
};

}  // namespace game
