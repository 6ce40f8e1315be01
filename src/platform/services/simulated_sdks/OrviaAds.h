#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

enum class ShowResult { Failed, Skipped, Finished };

std::span<const std::pair<ShowResult, std::string_view>> enumEntries(ShowResult);

struct ShowOptions {
    // Called on a later frame, once the video is over (or could not be shown).
    std::function<void(ShowResult)> resultCallback;
};

// The video-ad network: initialised once with the game's id; plays the videos of named
// placements ("video", "rewardedVideo") when they are ready.
class OrviaAds {
public:
    virtual ~OrviaAds() = default;

    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void initialize(const std::string& gameId) = 0;
    virtual bool isReady(std::string_view placement) = 0;
    virtual void show(std::string_view placement, ShowOptions options = {}) = 0;
};

}  // namespace platform
