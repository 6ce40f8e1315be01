/*
 * Screens each URL before it reaches the opener, passes sleep timeouts on to a listener, and
 * supplies the opener that starts a desktop process. Both openers made here hold the Log by
 * reference, so it must outlive them.
 */
#include "platform/services/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstring>
#include <thread>

#include "platform/core/engine/EnumNames.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/UrlScheme.h"

// POSIX leaves this declaration to the program; the child process gets the same environment
// through it.
extern char** environ;

namespace platform {

namespace {

bool openable(const std::string& url) {
    const std::string scheme = urlScheme(url);
    return scheme == "http" || scheme == "https" || scheme == "market";
}

}  // namespace

// The argument only selects the overload by its type. The array is static, so the returned span
// stays valid.
std::span<const std::pair<PlatformKind, std::string_view>> enumEntries(PlatformKind) {
    using enum PlatformKind;
    static constexpr std::array<std::pair<PlatformKind, std::string_view>, 3> entries{{
        {Android, "android"},
        {IPhonePlayer, "ios"},
        {Other, "other"},
    }};
    return entries;
}


Device::Device(Log& log, std::function<void()> quit)
    : log_(log),
      quit_(std::move(quit)),
      urlOpener_([&log](const std::string& url) { log.info("Not opening URL on this run: " + url); }) {}

// The listener hears each call, even with an unchanged value, but one registered later is not told
// the current timeout.
void Device::setSleepTimeout(int timeout) {
    sleepTimeout_ = timeout;
    if (sleepListener_) sleepListener_(timeout);
}

void Device::openURL(std::string url) {
    if (!openable(url)) {
        log_.error("openURL: refused '" + url + "': only http, https and market URLs are opened");
        return;
    }
    urlOpener_(url);
}

Device::UrlOpener desktopUrlOpener(Log& log) {
    return [&log](const std::string& url) {
        std::string program = "xdg-open";
        // argv wants non-const pointers and a closing null; both strings live until the spawn call
        // returns.
        std::array<char*, 3> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
        pid_t child = 0;
        // posix_spawnp returns its error number instead of setting errno.
        if (int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ)) {
            log.error("openURL: cannot start xdg-open for '" + url + "': " + std::strerror(failure));
            return;
        }
        // The opener may live as long as the browser it starts: reap it off the main thread so
        // the game neither waits nor leaves a zombie.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    };
}

}  // namespace platform
