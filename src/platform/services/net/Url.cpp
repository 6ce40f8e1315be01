#include "platform/services/net/Url.h"

#include "platform/core/settings/Settings.h"

namespace platform {

std::string feedUrl(const Settings& settings, std::string_view path) {
    std::string host = settings.getString("feeds.host");
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (!path.starts_with('/')) host += '/';
    return host + std::string(path);
}

}  // namespace platform
