/*
 * Takes the text before the first colon as the scheme, provided it starts with a letter and holds
 * only scheme characters, and lowers it.
 */
#include "platform/core/engine/UrlScheme.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

bool isSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::string urlScheme(std::string_view url) {
    const auto colon = url.find(':');
    // "host/path", ":x" and "1a:b" all give the empty result here.
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return {};
    const auto scheme = url.substr(0, colon);
    if (!std::ranges::all_of(scheme, isSchemeChar)) return {};
    std::string lower(scheme);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace platform
