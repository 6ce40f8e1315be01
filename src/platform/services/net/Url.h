#pragma once

#include <string>
#include <string_view>

namespace platform {

class Settings;

// Declares "feeds.host", and "feeds.embeddedServer" and "feeds.directory": whether the game
// serves the feeds itself when the host is a loopback address, and from where.
void declareFeedSettings(Settings& settings);

// The address of a feed file: the "feeds.host" setting followed by `path` ("/dir/file.xml").
// The paths are fixed by the feeds; only the host is configurable.
std::string feedUrl(const Settings& settings, std::string_view path);

}  // namespace platform
