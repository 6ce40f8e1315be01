/*
 * Builds the ad simulator's configuration from settings and refuses values out of range.
 * fromSettings reads the settings one by one and throws a SettingsError at the first bad one, so a
 * config it returns has passed the checks here. The list of unsupported words is split and checked
 * at that point, which leaves supports a plain search.
 */
#include "platform/ads/AdSimulatorConfig.h"

#include <algorithm>
#include <array>


#include "platform/core/Decimal.h"
#include "platform/settings/Settings.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 5> FormatWords{"banner", "interstitial", "rewardedVideo", "native", "orvia"};
constexpr std::string_view PlacementPrefix = "orvia:";

bool knownWord(std::string_view word) {
    // A bare "orvia:" is refused, as the prefix needs at least one character of placement after
    // it.
    if (word.starts_with(PlacementPrefix)) return word.size() > PlacementPrefix.size();
    return std::ranges::find(FormatWords, word) != FormatWords.end();
}

// Numbers as the settings file writes them: 1.5, not 1.500000.
std::string text(double value) { return decimal(value); }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::vector<std::string> unsupportedWords(const std::string& list) {
    std::vector<std::string> words;
    std::string_view rest = list;
    // A comma at the end or an empty list is fine, since the loop stops once only spaces remain;
    // "banner,,native" throws, because its middle word is empty.
    while (!trimmed(rest).empty()) {
        const auto comma = rest.find(',');
        const auto word = trimmed(rest.substr(0, comma));
        if (!knownWord(word))
            throw SettingsError("setting ads.unsupported: unknown word '" + std::string(word) +
                                "' (known: banner, interstitial, rewardedVideo, native, orvia, orvia:<placement>)");
        words.emplace_back(word);
        // Without a comma left the rest becomes empty and ends the loop; npos + 1 would wrap to 0
        // and read the same word again for ever.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return words;
}

double checkedFraction(const Settings& settings, const char* key) {
    const double value = settings.getDouble(key);
    if (value < 0 || value > 1)
        throw SettingsError("setting " + std::string(key) + " must be from 0 to 1, got " + text(value));
    return value;
}

double checkedNotNegative(const Settings& settings, const char* key) {
    const double value = settings.getDouble(key);
    if (value < 0) throw SettingsError("setting " + std::string(key) + " must not be negative, got " + text(value));
    return value;
}

}  // namespace

AdSimulatorConfig AdSimulatorConfig::fromSettings(const Settings& settings) {
    AdSimulatorConfig config;
    config.fillRate = checkedFraction(settings, "ads.fillRate");
    config.loadDelaySeconds = checkedNotNegative(settings, "ads.loadDelaySeconds");
    const int rewarded = settings.getInt("ads.rewardedSeconds");
    if (rewarded < 1)
        throw SettingsError("setting ads.rewardedSeconds must be at least 1, got " + std::to_string(rewarded));
    config.rewardedSeconds = rewarded;
    config.seed = settings.getInt("ads.seed");
    config.unsupported = unsupportedWords(settings.getString("ads.unsupported"));
    return config;
}

// Words match whole: listing "orvia" does not cover "orvia:x", nor the other way round.
bool AdSimulatorConfig::supports(std::string_view word) const {
    return std::ranges::find(unsupported, word) == unsupported.end();
}

}  // namespace platform
