/*
 * Pairs enum values with their names in constant tables. The enumEntries overloads are chosen by
 * the type of their unnamed argument, whose value is ignored.
 */
#include "ads/mediation/AdEnums.h"

#include <array>

namespace ads {

std::span<const std::pair<AdNetwork, std::string_view>> enumEntries(AdNetwork) {
    using enum AdNetwork;
    // Static storage keeps the returned span valid. The size must match the list: an eighth slot
    // left unfilled would read as EMPTY with an empty name.
    static constexpr std::array<std::pair<AdNetwork, std::string_view>, 7> entries{{
        {EMPTY, "EMPTY"},
        {ADMOBINTERSTITIAL, "ADMOBINTERSTITIAL"},
        {ADMOBHOUSEINTERSTITIAL, "ADMOBHOUSEINTERSTITIAL"},
        {TAVRENINTERSTITIAL, "TAVRENINTERSTITIAL"},
        {ADMOBREWARDEDVIDEO, "ADMOBREWARDEDVIDEO"},
        {OrviaVideo, "OrviaVideo"},
        {OrviaRewardedVideo, "OrviaRewardedVideo"},
    }};
    return entries;
}

std::span<const std::pair<AndroidStore, std::string_view>> enumEntries(AndroidStore) {
    // Here a spare slot would read as Google, the zero value, with an empty name.
    static constexpr std::array<std::pair<AndroidStore, std::string_view>, 2> entries{{
        {AndroidStore::Google, "Google"},
        {AndroidStore::Amazon, "Amazon"},
    }};
    return entries;
}

}  // namespace ads
