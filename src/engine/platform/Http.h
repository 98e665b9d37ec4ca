// HTTP GET on a thread of its own, answered on the main thread through the mailbox.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Service.h"

namespace fennimore {

struct HttpResponse {
    /// The whole body came, with a status of 2xx.
    bool succeeded = false;
    std::string body;
    std::string error;
};

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30);
    size_t bodyBytes = 1 << 20;
};

/// Destroying it abandons the transfers under way: it does not wait for them, and they never answer.
class Http : public Service<Http> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Speaks and follows only http and https, and verifies certificates.
    void get(std::string url, Callback callback, HttpLimits limits = {});

private:
    std::vector<std::jthread> transfers_;
};

inline Http& http() {
    return Http::current();
}

}  // namespace fennimore
