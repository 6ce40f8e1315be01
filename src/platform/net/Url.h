#pragma once

#include <string>
#include <string_view>

namespace platform {

class Settings;

// The scheme of `url` in lower case ("https" for "HTTPS://host/"), or "" when it has none.
std::string urlScheme(std::string_view url);

// The address of a feed file: the "feeds.host" setting followed by `path` ("/dir/file.xml").
// The paths are fixed by the feeds; only the host is configurable.
std::string feedUrl(const Settings& settings, std::string_view path);

}  // namespace platform
