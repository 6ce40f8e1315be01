/*
 * Scores one run of a level and keeps the level's best result. onFirstFrame fixes the level
 * number, and onFrame adds up time until GameManager reports an outcome. A completed run goes
 * through finish, which picks the star rule, computes the stars, merges them into the stored best
 * and fills the labels. A lost run ends without changing the stored best or the labels. Once
 * finished_ is set, neither time nor mistakes are counted.
 */
#include "game/flow/LevelScore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Preferences.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Log.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/ui/Text.h"
#include "platform/services/prefs/PreferenceStore.h"

namespace game {

constexpr int MaxStars = 3;

void StarRule::describe(platform::RecordBuilder<StarRule>& record) {
    record.expects("a star rule {\"threeStarSeconds\": number, \"twoStarSeconds\": number, \"mistakesPerStar\": number}")
        .member("threeStarSeconds", &StarRule::threeStarSeconds)
        .member("twoStarSeconds", &StarRule::twoStarSeconds)
        .member("mistakesPerStar", &StarRule::mistakesPerStar);
}

std::string StarRule::fault() const {
    // The negated comparisons also refuse NaN, for which > and >= are false.
    if (!(threeStarSeconds > 0)) return "threeStarSeconds must be above 0";
    if (!(twoStarSeconds >= threeStarSeconds)) return "twoStarSeconds must not be below threeStarSeconds";
    // Keeps the division in starsFor away from zero.
    if (mistakesPerStar < 1) return "mistakesPerStar must be at least 1";
    return {};
}

int StarRule::starsFor(double seconds, int mistakes) const {
    const int byTime = seconds <= threeStarSeconds ? 3 : seconds <= twoStarSeconds ? 2 : 1;
    // Integer division makes mistakes cost stars in whole groups. With the default rule, 200
    // seconds and 5 mistakes give 3 - 5 / 3 = 2 stars; 9 mistakes would give 0, which is raised to
    // 1.
    return std::max(1, byTime - std::max(0, mistakes) / mistakesPerStar);
}

std::string LevelBest::timeKey(int level) { return "bestTime" + std::to_string(level); }
std::string LevelBest::starsKey(int level) { return "bestStars" + std::to_string(level); }

namespace {

// The saved value at `key` when it lies in 0 ... max; else one error line, and the key cleared.
int readChecked(platform::PreferenceStore& prefs, platform::Log& log, const std::string& key, int max) {
    // An absent key reads as 0, which is in range, so a level without a result passes quietly.
    const int value = prefs.getInt(key, 0);
    if (value >= 0 && value <= max) return value;
    log.error("saved " + key + " " + std::to_string(value) + " is outside 0 ... " + std::to_string(max) +
              "; the level's best is forgotten");
    // Resets this key alone: a bad time leaves valid stars in place, and the other way round.
    prefs.setInt(key, 0);
    prefs.flush();
    return 0;
}

}  // namespace

LevelBest LevelBest::read(platform::PreferenceStore& prefs, platform::Log& log, int level) {
    LevelBest best;
    best.milliseconds = readChecked(prefs, log, timeKey(level), MaxMilliseconds);
    best.stars = readChecked(prefs, log, starsKey(level), MaxStars);
    return best;
}

bool LevelBest::improveWith(int runMilliseconds, int runStars) {
    // Stars are merged before the early return, so a slower run can still raise them. With a best
    // of 60000 ms and 2 stars, a run of 65000 ms and 3 stars stores 3 stars, keeps the time and
    // returns false. An equal time is not a new best either.
    stars = std::max(stars, runStars);
    if (milliseconds != 0 && milliseconds <= runMilliseconds) return false;
    milliseconds = runMilliseconds;
    return true;
}

void LevelBest::save(platform::PreferenceStore& prefs, int level) const {
    prefs.setInt(timeKey(level), milliseconds);
    prefs.setInt(starsKey(level), stars);
    prefs.flush();
}

std::string starsText(int stars) {
    std::string text;
    for (int star = 1; star <= MaxStars; ++star) text += star <= stars ? "\u2605" : "\u2606";
    return text;
}

std::string playTimeText(int milliseconds) {
    // Cuts off rather than rounds: 65290 ms becomes 652 tenths, shown as 1:05.2. Minutes do not
    // roll over into hours.
    const int tenths = milliseconds / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

namespace {

// The mistakes are named only when there were some, so the player sees what cost a star.
std::string resultLine(int runMilliseconds, int bestMilliseconds, int mistakes) {
    std::string line = "Time " + playTimeText(runMilliseconds);
    if (mistakes > 0) line += "    Mistakes " + std::to_string(mistakes);
    return line + "    Best " + playTimeText(bestMilliseconds);
}

}  // namespace

platform::Handle<LevelScore> LevelScore::instance;

void LevelScore::describe(platform::TypeBuilder<LevelScore>& type) {
    type.classState([] { instance.reset(); })
        .field("rules", &LevelScore::rules)
        .field("starsLabel", &LevelScore::starsLabel)
        .field("timeLabel", &LevelScore::timeLabel)
        .field("newBest", &LevelScore::newBest)
        .method("noteMistake", &LevelScore::noteMistake);
}

void LevelScore::onCreate() { instance = this; }

void LevelScore::onFirstFrame() {
    // The loader corrects a saved level out of range; without one the saved level is taken.
    LevelManager* levels = engine().findComponent<LevelManager>();
    level_ = levels ? levels->levelToPlay() : Preferences::Instance()->Level();
    if (newBest) newBest->setActive(false);
}

void LevelScore::onFrame() {
    if (finished_) return;
    // The frame that first sees an outcome adds no time of its own.
    switch (outcome()) {
        case Outcome::Playing: seconds_ += clock().deltaTime(); return;
        case Outcome::Completed: finish(); return;
        case Outcome::Lost: finished_ = true; return;
    }
}

void LevelScore::noteMistake() {
    if (!finished_) ++mistakes_;
}

LevelScore::Outcome LevelScore::outcome() const {
    const GameManager* controller = GameManager::instance.get();
    // Without a controller the run stays open and its time keeps counting.
    if (!controller) return Outcome::Playing;
    // The controller keeps the first outcome reported: a loss reported first stays a loss.
    if (controller->isOver) return Outcome::Lost;
    return controller->isCompleted ? Outcome::Completed : Outcome::Playing;
}

StarRule LevelScore::ruleOf(int level) {
    // The lower bound is tested before the subtraction, since level 0 would otherwise turn into a
    // huge unsigned index.
    if (level < 1 || static_cast<std::size_t>(level) > rules.size()) return {};
    const StarRule& rule = rules[static_cast<std::size_t>(level - 1)];
    const std::string fault = rule.fault();
    if (fault.empty()) return rule;
    log().error("LevelScore: the star rule of level " + std::to_string(level) + ": " + fault +
                "; the default rule is used");
    return {};
}

void LevelScore::finish() {
    // Set before the work below, so that an exception there does not make the next frame score the
    // run again.
    finished_ = true;
    stars_ = ruleOf(level_).starsFor(seconds_, mistakes_);
    // Rounds to the nearest millisecond, so 12.3456 seconds become 12346. The cap keeps the value
    // within the range that LevelBest::read accepts.
    const int runMilliseconds =
        static_cast<int>(std::min<double>(std::lround(seconds_ * 1000), LevelBest::MaxMilliseconds));
    LevelBest best = LevelBest::read(prefs(), log(), level_);
    const bool newTime = best.improveWith(runMilliseconds, stars_);
    // Saved even when newTime is false, because the stars may have improved.
    best.save(prefs(), level_);
    log().info("Level " + std::to_string(level_) + " scored " + std::to_string(stars_) + " stars in " +
               playTimeText(runMilliseconds) + " with " + std::to_string(mistakes_) + " mistakes");

    if (starsLabel) starsLabel->text = starsText(stars_);
    // The best is already merged, so a record run shows the same value for Time and Best.
    if (timeLabel) timeLabel->text = resultLine(runMilliseconds, best.milliseconds, mistakes_);
    // Follows the time alone; a run that only earns more stars leaves it hidden.
    if (newBest) newBest->setActive(newTime);
}

}  // namespace game
