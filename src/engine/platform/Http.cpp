/*
 * Fetches an address with libcurl on a new thread and posts the callback, bound to its response,
 * to the main thread's mailbox. Failures such as a timeout, a body over the limit or a status
 * outside 2xx become a response with an error text, so the callback hears of them too. A stop
 * request, which a jthread makes when it is destroyed, wakes the transfer and suppresses the
 * answer.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include "engine/platform/Handle.h"
#include "engine/platform/Mailbox.h"

namespace fennimore {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kLongestSleepMs = 1000;

struct Body {
    std::string bytes;
    size_t limit;

    /// Taking less than is offered ends the transfer with an error.
    static size_t append(char* data, size_t, size_t size, void* self) {
        auto& body = *static_cast<Body*>(self);
        // The bytes held never exceed the limit, so the subtraction cannot wrap. With a limit of
        // 10 and 8 held, a piece of 2 is taken and one of 3 refused, which curl reports as
        // CURLE_WRITE_ERROR.
        if (size > body.limit - body.bytes.size()) return 0;
        body.bytes.append(data, size);
        return size;
    }
};

void configure(CURL* request, const std::string& url, HttpLimits limits, Body& body) {
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    // Signals belong to the whole process, so curl must not use them for timeouts on a thread like
    // this one.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup to end
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Body::append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

/// Like curl_easy_perform, but a stop request ends it at once.
CURLcode perform(CURL* request, const std::stop_token& stop) {
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi) return CURLE_FAILED_INIT;
    // Declared after the multi handle, so that it is unregistered before the handle it wakes is
    // cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    curl_multi_add_handle(multi.get(), request);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        // A wakeup sent just before the poll is not lost: it makes the poll return at once.
        curl_multi_poll(multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
    }
    int unread = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &unread);
    // Without a message the loop ended before the transfer did, as it does after a stop request.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return result;
}

HttpResponse fetch(const std::string& url, HttpLimits limits, const std::stop_token& stop) {
    // Runs once, on the first thread to get here; others wait for it and share its result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Handle<CURL, curl_easy_cleanup> request(started == CURLE_OK ? curl_easy_init() : nullptr);
    if (!request) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    Body body{.limit = limits.bodyBytes};
    configure(request.get(), url, limits, body);
    const CURLcode result = perform(request.get(), stop);
    if (result == CURLE_WRITE_ERROR) return {.error = "the body is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division: 204 gives 2 and passes, 304 gives 3 and becomes an error.
    if (status / 100 != 2) return {.error = "status " + std::to_string(status)};
    return {.succeeded = true, .body = std::move(body.bytes)};
}

}  // namespace

void Http::get(std::string url, Callback callback, HttpLimits limits) {
    // The mailbox is looked up on the calling thread and held by reference, so it must outlive the
    // transfer.
    transfers_.emplace_back([url = std::move(url), callback = std::move(callback), limits,
                             &mailbox = mainThread()](const std::stop_token& stop) mutable {
        HttpResponse response = fetch(url, limits, stop);
        if (stop.stop_requested()) return;
        mailbox.post(
            [callback = std::move(callback), response = std::move(response)] { callback(response); });
    });
}

}  // namespace fennimore
