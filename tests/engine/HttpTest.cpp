/*
 * Tests the HTTP client against a server on the loopback address and a one-shot TLS server from
 * the openssl tool. get() makes an asynchronous request look synchronous: it keeps delivering the
 * mailbox until the answer arrives, since the callback runs from there. A failure comes back as a
 * response with succeeded false and an error text, which the tests match by a fragment.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <optional>

#include "driver/TempFolder.h"
#include "engine/platform/Handle.h"
#include "engine/platform/Http.h"
#include "engine/platform/Mailbox.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

namespace fennimore {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    HttpResponse get(const std::string& url, HttpLimits limits = {}) {
        std::optional<HttpResponse> answer;
        const auto keep = [&, asker = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), asker);
            answer = response;
        };
        Http client;
        client.get(url, keep, limits);
        EXPECT_TRUE(eventually([&] {
            mailbox.deliver();
            return answer.has_value();
        }));
        return answer.value_or(HttpResponse{});
    }

    Mailbox mailbox;
    TempFolder folder;
    // Order matters here: the path needs the folder, and the server's replies need the path.
    std::string secret = "file://" + folder / "secret";
    LoopbackServer server{{
        {"/page", LoopbackServer::reply("hello")},
        {"/moved", LoopbackServer::reply("", 302, "Location: /page\r\n")},
        {"/gone", LoopbackServer::reply("{}", 404)},
        {"/circle", LoopbackServer::reply("", 302, "Location: /circle\r\n")},
        {"/local", LoopbackServer::reply("", 302, "Location: " + secret + "\r\n")},
        {"/cut", LoopbackServer::reply("hel", 200, "Content-Length: 5\r\n")},
    }};
};

TEST_F(HttpTest, FollowsRedirectsAndAnswersOnTheMainThread) {
    // The limit equals the length of "hello", so a body of just that size still passes.
    const auto response = get(server.url("/moved"), {.bodyBytes = 5});
    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.body, "hello");
}

TEST_F(HttpTest, ReportsEveryKindOfFailure) {
    // The file exists, so the refusal of a file address, asked for directly or by redirect, can't
    // come from its absence.
    folder.write("secret", "secret");
    const struct {
        std::string url;
        const char* error;
        HttpLimits limits;
    } cases[] = {
        {server.url("/gone"), "404"},
        {server.url("/circle"), "redirects"},
        {server.url("/cut"), "partial"},
        {server.url("/local"), "Unsupported protocol"},
        {secret, "Unsupported protocol"},
        {server.url("/page"), "too large", {.bodyBytes = 4}},
        {server.url("/silent"), "Timeout", {.time = 50ms}},
    };
    for (const auto& [url, error, limits] : cases) {
        const auto response = get(url, limits);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_THAT(response.error, HasSubstr(error)) << url;
    }
}

TEST_F(HttpTest, RefusesASelfSignedCertificate) {
    // Port 0 lets the system choose a free port, which is then read from the ACCEPT line. The
    // server quits after one connection, or after 120 seconds at the latest.
    const auto command = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout server.pem "
        "-out server.pem 2>/dev/null && timeout 120 openssl s_server -www -accept 127.0.0.1:0 -naccept 1 "
        "2>&1",
        folder.path());
    const Handle<FILE, pclose> tls(popen(command.c_str(), "r"));
    int port = 0;
    for (char line[256]; port == 0 && fgets(line, sizeof line, tls.get());) {
        sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
    }
    ASSERT_NE(port, 0);
    EXPECT_THAT(get(fmt::format("https://127.0.0.1:{}/", port)).error, HasSubstr("certificate"));
}

TEST_F(HttpTest, QuittingAbandonsATransfer) {
    {
        Http client;
        client.get(server.url("/silent"), [](const HttpResponse&) { ADD_FAILURE(); }, {.time = 24h});
        // Waits until the request has arrived, so the client is destroyed with the transfer under
        // way; with a limit of 24 hours nothing else is about to end it.
        ASSERT_TRUE(eventually([&] { return server.requests() == 1; }));
    }
    mailbox.deliver();
}

}  // namespace
}  // namespace fennimore
