/*
 * Downloads over HTTP with libcurl's multi interface, driven from the thread that calls
 * beginFrame(). get() checks the scheme, configures an easy handle and queues a Transfer;
 * beginFrame() then advances the queued transfers together and collects those that ended.
 * Meanwhile libcurl calls back into receive() and onProgress(), which fill the HttpRequest shared
 * with the caller. finish() settles its outcome, or the destructor does for transfers still
 * queued, and the request lives on for whoever holds it.
 */
#include "platform/services/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/core/engine/UrlScheme.h"
#include "platform/core/settings/Settings.h"

namespace platform {

namespace {

// Five redirects are followed and a sixth ends the transfer with an error. The type is long
// because curl_easy_setopt is variadic and reads a long here.
constexpr long MaxRedirects = 5;

// Rounded up: libcurl reads 0 ms as no limit.
long milliseconds(double seconds) { return static_cast<long>(std::ceil(seconds * 1000)); }

// Reads the defaults back from a throwaway Settings, so their numbers are written down just once,
// in declareSettings().
HttpOptions declaredDefaults() {
    Settings defaults;
    HttpOptions::declareSettings(defaults);
    return HttpOptions::fromSettings(defaults);
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

void HttpOptions::declareSettings(Settings& settings) {
    // At least a millisecond, since libcurl reads 0 ms as no limit at all.
    const SettingRange timeout{.min = 0.001, .max = 24 * 60 * 60};
    const SettingRange positive{.min = 1};
    settings.declare({
        {"net.connectTimeoutSeconds", 10.0, {}, timeout},
        {"net.totalTimeoutSeconds", 30.0, {}, timeout},
        {"net.maxBodyBytes", 8 * 1024 * 1024, {}, positive},
        {"net.maxTextureSize", 4096, {}, positive},
    });
}

HttpOptions HttpOptions::fromSettings(const Settings& settings) {
    // Filled by position, in the member order of HttpOptions: swapping the two timeouts would
    // still compile.
    return {settings.getDouble("net.connectTimeoutSeconds"), settings.getDouble("net.totalTimeoutSeconds"),
            settings.getInt("net.maxBodyBytes"), settings.getInt("net.maxTextureSize")};
}

// One running download: the request it fills and what libcurl needs to fill it.
struct Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    std::size_t maxBodyBytes = 0;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

struct Http::Impl {
    CURLM* multi = curl_multi_init();
    HttpOptions options = declaredDefaults();
    bool waitForTransfers = false;
    // Held by pointer because libcurl keeps the addresses of the Transfer and its errorText, which
    // must not move when the vector grows or erases.
    std::vector<std::unique_ptr<Transfer>> transfers;

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        // A chunk is taken whole or not at all. With a cap of 1000 bytes and 900 stored, 100 more
        // are accepted, while 101 stop the transfer.
        const std::size_t length = size * count;
        // Stopping here also covers bodies without a Content-Length, which libcurl's own cap misses.
        if (transfer.request->text().size() + length > transfer.maxBodyBytes) {
            // Returning less than was delivered makes libcurl abort with a general write error;
            // the flag lets finish() name the real cause.
            transfer.overCap = true;
            return 0;
        }
        transfer.request->append(data, length);
        return length;
    }

    // libcurl passes the expected total first, setTransferred() takes it second. The total is 0
    // while the length is unknown, and a nonzero return would abort the transfer.
    static int onProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
        static_cast<Transfer*>(user)->request->setTransferred(static_cast<double>(received),
                                                              static_cast<double>(expected));
        return 0;
    }

    void configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer.request->url().c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // get() checks just the first address, so redirects to other protocols have to be refused
        // here.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Without it a 404 page would count as a successful body.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(options.connectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(options.totalTimeoutSeconds));
        // Refuses a body whose announced length is too large before it is downloaded; receive()
        // counts the rest.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
        // Progress reports are off by default; without this onProgress() is not called.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    }

    void finish(Transfer& transfer, CURLcode result) {
        HttpRequest& request = *transfer.request;
        // The cap is tested first because an abort by receive() also arrives as a failed result,
        // with a less useful text.
        if (transfer.overCap || result == CURLE_FILESIZE_EXCEEDED)
            request.fail("the body is larger than net.maxBodyBytes (" + std::to_string(transfer.maxBodyBytes) +
                         " bytes)");
        else if (result != CURLE_OK)
            request.fail(transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result));
        else
            request.succeed();
    }

    void release(Transfer& transfer) {
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
    }

    void collectFinished() {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = std::ranges::find(transfers, message->easy_handle, [](const auto& t) { return t->easy; });
            if (found == transfers.end()) continue;
            // Copied before release(), since removing the handle invalidates the message. The
            // Transfer is erased last because libcurl points into it until the handle is cleaned
            // up.
            const CURLcode result = message->data.result;
            finish(**found, result);
            release(**found);
            transfers.erase(found);
        }
    }
};

Http::Http() : impl_(std::make_unique<Impl>()) { initCurlOnce(); }

Http::~Http() {
    // Easy handles leave the multi handle before it is cleaned up. Failing the requests lets
    // holders see isDone() turn true instead of waiting forever.
    for (auto& transfer : impl_->transfers) {
        impl_->release(*transfer);
        transfer->request->fail("cancelled: the engine stopped");
    }
    curl_multi_cleanup(impl_->multi);
}

void Http::setOptions(const HttpOptions& options) { impl_->options = options; }

void Http::setWaitForTransfers(bool wait) { impl_->waitForTransfers = wait; }

std::shared_ptr<HttpRequest> Http::get(std::string url) {
    // The constructor is private to HttpRequest and its friend Http, so std::make_shared could not
    // call it.
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), impl_->options.maxTextureSize));
    const std::string scheme = urlScheme(request->url());
    if (scheme != "http" && scheme != "https") {
        request->fail("only http and https URLs are fetched");
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    // A negative limit would turn into a huge unsigned one, so it is raised to 0.
    transfer->maxBodyBytes = static_cast<std::size_t>(std::max(impl_->options.maxBodyBytes, 0));
    transfer->easy = curl_easy_init();
    if (!transfer->easy || !impl_->multi) {
        if (transfer->easy) curl_easy_cleanup(transfer->easy);
        request->fail("the HTTP client could not start a transfer");
        return request;
    }
    impl_->configure(*transfer);
    curl_multi_add_handle(impl_->multi, transfer->easy);
    impl_->transfers.push_back(std::move(transfer));
    return request;
}

void Http::beginFrame() {
    constexpr int PollMilliseconds = 100;
    // Without waiting, the loop body runs once per frame and returns. With waiting, it repeats
    // until the queue is empty, and the poll sleeps for up to 100 ms or until a socket is ready,
    // instead of spinning.
    while (!impl_->transfers.empty()) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        impl_->collectFinished();
        if (!impl_->waitForTransfers || impl_->transfers.empty()) return;
        curl_multi_poll(impl_->multi, nullptr, 0, PollMilliseconds, nullptr);
    }
}

}  // namespace platform
