/*
 * Declares the simulator's settings and reads them back into an AdSimulatorConfig. The numbers are
 * copied as Settings gives them, while the "ads.unsupported" list is split and checked here word
 * by word, so a misspelt word stops the configuration instead of being ignored. Later, supports
 * looks words up in the list that results.
 */
#include "platform/services/simulated_sdks/AdSimulatorConfig.h"

#include <algorithm>
#include <array>

#include "platform/core/settings/Settings.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 5> FormatWords{"banner", "interstitial", "rewardedVideo", "native", "orvia"};
constexpr std::string_view PlacementPrefix = "orvia:";

// A placement word needs a name after the prefix: "orvia:" alone is unknown, "orvia:x" is known
// whatever x is.
bool knownWord(std::string_view word) {
    if (word.starts_with(PlacementPrefix)) return word.size() > PlacementPrefix.size();
    return std::ranges::find(FormatWords, word) != FormatWords.end();
}

// Strips spaces only, not tabs, and returns a view into the caller's text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::vector<std::string> unsupportedWords(const std::string& list) {
    std::vector<std::string> words;
    std::string_view rest = list;
    // A trailing comma is accepted, as nothing is left after it, but an empty word before a
    // further one throws: "banner," gives one word, "banner,,native" fails at the second.
    while (!trimmed(rest).empty()) {
        const auto comma = rest.find(',');
        const auto word = trimmed(rest.substr(0, comma));
        if (!knownWord(word))
            throw SettingsError("setting ads.unsupported: unknown word '" + std::string(word) +
                                "' (known: banner, interstitial, rewardedVideo, native, orvia, orvia:<placement>)");
        words.emplace_back(word);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return words;
}

}  // namespace

void AdSimulatorConfig::declareSettings(Settings& settings) {
    // A default-constructed config supplies the defaults, so they are written down once, in the
    // struct.
    const AdSimulatorConfig defaults;
    settings.declare({
        {"ads.fillRate", defaults.fillRate, {}, SettingRange{.min = 0, .max = 1}},
        {"ads.loadDelaySeconds", defaults.loadDelaySeconds, {}, SettingRange{.min = 0}},
        {"ads.rewardedSeconds", defaults.rewardedSeconds, {}, SettingRange{.min = 1}},
        {"ads.seed", defaults.seed, {}},
        {"ads.unsupported", "", {}},  // banner, interstitial, rewardedVideo, native, orvia, orvia:<placement>
    });
}

AdSimulatorConfig AdSimulatorConfig::fromSettings(const Settings& settings) {
    AdSimulatorConfig config;
    // Settings keeps the numbers in their ranges.
    config.fillRate = settings.getDouble("ads.fillRate");
    config.loadDelaySeconds = settings.getDouble("ads.loadDelaySeconds");
    config.rewardedSeconds = settings.getInt("ads.rewardedSeconds");
    config.seed = settings.getInt("ads.seed");
    config.unsupported = unsupportedWords(settings.getString("ads.unsupported"));
    return config;
}

bool AdSimulatorConfig::supports(std::string_view word) const {
    // Exact match: with "orvia" listed, "orvia:x" still counts as supported, so a caller must ask
    // for the network and the placement separately.
    return std::ranges::find(unsupported, word) == unsupported.end();
}

}  // namespace platform
