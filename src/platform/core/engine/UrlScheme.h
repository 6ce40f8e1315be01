#pragma once

#include <string>
#include <string_view>

namespace platform {

// The scheme of `url` in lower case ("https" for "HTTPS://host/"), or "" when it has none.
std::string urlScheme(std::string_view url);

}  // namespace platform
