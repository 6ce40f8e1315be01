/*
 * Holds the state of one download, which Http writes through the private methods, and derives the
 * progress, byte view and picture from it on request.
 */
#include "platform/services/net/HttpRequest.h"

#include <algorithm>

namespace platform {

namespace {

// What a running download reports at most, so that 1 always means "complete".
constexpr double RunningProgressCap = 0.999;

}  // namespace

std::span<const std::uint8_t> HttpRequest::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

double HttpRequest::progress() const {
    if (succeeded_) return 1;
    // Also covers an unknown length. 512 of 2048 bytes give 0.25; all 2048 give 0.999 until
    // succeed() is called.
    if (expected_ <= 0) return 0;
    return std::min(received_ / expected_, RunningProgressCap);
}

std::shared_ptr<const Texture> HttpRequest::texture() const {
    if (texture_) return texture_;
    if (!done_) throw HttpError(url_ + ": no picture yet: the download is still running");
    if (!succeeded_) throw HttpError("no picture: " + error_);
    try {
        // Just a successful decode is kept; after an ImageError the next call decodes again.
        texture_ = std::make_shared<const Texture>(Texture::fromImageBytes(bytes(), maxTextureSize_));
    } catch (const ImageError& error) {
        throw ImageError(url_ + ": " + error.what());
    }
    return texture_;
}

void HttpRequest::setTransferred(double received, double expected) {
    received_ = received;
    expected_ = expected;
}

void HttpRequest::succeed() {
    done_ = true;
    succeeded_ = true;
}

void HttpRequest::fail(const std::string& reason) {
    done_ = true;
    error_ = url_ + ": " + reason;
    body_.clear();
}

}  // namespace platform
