#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/services/image/Texture.h"

namespace platform {

// Asking a request for something it does not have (the picture of a failed download).
class HttpError : public std::runtime_error {
public:
    explicit HttpError(const std::string& what) : std::runtime_error(what) {}
};

// One HTTP GET, made by Http::get and advanced by the Http system once a frame on the main
// thread. Routines wait for it with `co_await untilDone(request)`.
class HttpRequest {
public:
    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Empty while running and after a successful download; otherwise what went wrong, with the
    // URL: connection failures, timeouts, a status outside 2xx, a body over the size limit.
    const std::string& error() const { return error_; }
    // The body received so far; the whole body once done without an error, empty after one.
    const std::string& text() const { return body_; }
    std::span<const std::uint8_t> bytes() const;
    // Exactly 1 only once a download completed successfully; below 1 while running and after
    // a failure.
    double progress() const;
    // The body decoded as a picture, decoded once. Throws HttpError when the download is not
    // done or failed, ImageError when the body is not a picture or is larger than the
    // "net.maxTextureSize" setting on either side.
    std::shared_ptr<const Texture> texture() const;

private:
    friend class Http;

    HttpRequest(std::string url, int maxTextureSize) : url_(std::move(url)), maxTextureSize_(maxTextureSize) {}
    void append(const char* data, std::size_t size) { body_.append(data, size); }
    void setTransferred(double received, double expected);
    void succeed();
    void fail(const std::string& reason);

    std::string url_;
    int maxTextureSize_;
    bool done_ = false;
    bool succeeded_ = false;
    std::string error_;
    std::string body_;
    double received_ = 0;
    double expected_ = 0;
    mutable std::shared_ptr<const Texture> texture_;
};

}  // namespace platform
