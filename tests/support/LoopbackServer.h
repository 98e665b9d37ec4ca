// A real HTTP server on 127.0.0.1, on a thread of its own, with one canned reply a path.
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fennimore {

// One thread takes the connections in turn. The count of requests is atomic because the test reads
// it meanwhile; the unanswered clients are touched by the destructor only after the join.
class LoopbackServer {
public:
    // Each extra header must bring its own "\r\n". No length is sent: the body ends where the
    // connection closes.
    static std::string reply(std::string_view body, int status = 200, std::string_view headers = "") {
        return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n{}\r\n{}", status, headers, body);
    }

    /// A request for any other path is left waiting for ever.
    explicit LoopbackServer(std::map<std::string, std::string> replies) : replies_(std::move(replies)) {
        // Keeps clients that heed this variable from going through a proxy.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays 0, so the system picks a free one, which getsockname then tells.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* name = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listener_, name, size) || listen(listener_, 8) || getsockname(listener_, name, &size)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    ~LoopbackServer() {
        // Wakes the blocked accept with an error, which ends the loop; without it the join would
        // wait for ever.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        for (const int client : unanswered_) close(client);
        close(listener_);
    }

    std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }
    int requests() const { return requests_; }

private:
    void serve() {
        for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
            const auto found = replies_.find(requestedPath(client));
            // Counted before the reply goes out, so a client that has its answer is already in the
            // count.
            ++requests_;
            if (found == replies_.end()) {
                unanswered_.push_back(client);
                continue;
            }
            send(client, found->second.data(), found->second.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    static std::string requestedPath(int client) {
        std::string head;
        // Reads up to the blank line, or until the client stops. "GET /a HTTP/1.1" gives "/a";
        // another verb gives an empty path.
        for (char byte; !head.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) head += byte;
        constexpr std::string_view kVerb = "GET ";
        if (!head.starts_with(kVerb)) return {};
        return head.substr(kVerb.size(), head.find(' ', kVerb.size()) - kVerb.size());
    }

    std::map<std::string, std::string> replies_;
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port_ = 0;
    std::atomic<int> requests_ = 0;
    std::vector<int> unanswered_;
    std::thread thread_;
};

}  // namespace fennimore
