#pragma once

#include <memory>
#include <string>

#include "platform/core/engine/EngineSystem.h"
#include "platform/services/net/HttpRequest.h"

namespace platform {

class Engine;

class Settings;

// Limits of every download; the defaults are those declared for the settings.
struct HttpOptions {
    double connectTimeoutSeconds;
    double totalTimeoutSeconds;
    int maxBodyBytes;
    int maxTextureSize;

    // Declares "net.connectTimeoutSeconds", "net.totalTimeoutSeconds", "net.maxBodyBytes" and
    // "net.maxTextureSize".
    static void declareSettings(Settings& settings);
    static HttpOptions fromSettings(const Settings& settings);
};

// HTTP GET without threads of our own: transfers advance once a frame, in beginFrame, on the
// main thread. Requests still running when the system goes (with the engine) end with an error.
class Http : public EngineSystem {
public:
    Http();
    ~Http() override;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Applies to requests started afterwards.
    void setOptions(const HttpOptions& options);
    // Headless runs: each frame waits until every running transfer has ended (each is bounded
    // by its timeouts), so a download lands in the frame after it starts and runs repeat.
    void setWaitForTransfers(bool wait);

    // Starts a GET of `url`. Only http and https URLs are fetched: anything else gives a request
    // that is already done with an error.
    std::shared_ptr<HttpRequest> get(std::string url);

    void beginFrame() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
