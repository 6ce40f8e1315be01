/*
 * Finds the scheme of a URL and joins the configured feed host to a path.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>

#include "platform/settings/Settings.h"

namespace platform {

namespace {

bool isSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::string urlScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return {};
    const auto scheme = url.substr(0, colon);
    // The first colon need not end a scheme: "a/b:c" fails here on the slash and gives "".
    if (!std::ranges::all_of(scheme, isSchemeChar)) return {};
    std::string lower(scheme);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string feedUrl(const Settings& settings, std::string_view path) {
    // Slashes ending the host are dropped and one is added if the path lacks it, so "h//" with "a"
    // or "/a" gives "h/a".
    std::string host = settings.getString("feeds.host");
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (!path.starts_with('/')) host += '/';
    return host + std::string(path);
}

}  // namespace platform
