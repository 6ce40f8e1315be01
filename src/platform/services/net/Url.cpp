#include "platform/services/net/Url.h"

#include "platform/core/settings/Settings.h"

namespace platform {

void declareFeedSettings(Settings& settings) {
    settings.declare({
        {"feeds.host", "http://127.0.0.1:0", {}},  // port 0: the embedded server's free port
        {"feeds.embeddedServer", true, {}},
        {"feeds.directory", "", {}},  // empty: the feeds folder of the assets
    });
}

std::string feedUrl(const Settings& settings, std::string_view path) {
    std::string host = settings.getString("feeds.host");
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (!path.starts_with('/')) host += '/';
    return host + std::string(path);
}

}  // namespace platform
