/*
 * Runs a CurlTransport against real HTTP and HTTPS servers on this machine. Each test sets up its
 * handlers, opens a Listener and starts requests under a ticket; the transport works on its own,
 * and the answers are collected by polling TakeAnswers.
 */
#include "desktop/net/CurlTransport.h"

#include "support/Loopback.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <future>

using namespace desktop;
using namespace engine;
using State = HttpResponse::State;

namespace {

// Polls until something arrives and returns the first answer, dropping others taken with it, so
// call it when just one can be due. It never returns if no answer comes.
HttpAnswer AwaitAnswer(CurlTransport& transport) {
    for (;; std::this_thread::yield())
        if (const std::vector<HttpAnswer> answers = transport.TakeAnswers(); !answers.empty())
            return answers.front();
}

// On a connection of its own, so that a server never has to wait for one to close.
HttpResponse Ask(CurlTransport& transport, const HttpRequest& request) {
    transport.Start(1, request, {.keepsConnectionsAlive = false});
    return AwaitAnswer(transport).response;
}

} // namespace

TEST(CurlTransport, CarriesMethodsHeadersBodiesAndCookies) {
    httplib::Server server;
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.status = request.method == "PUT" ? 409 : 200;
        response.set_header("Set-Cookie", "visit=1");
        response.body = request.method + '|' + request.get_header_value("X-Token") + '|' +
                        request.get_header_value("Cookie") + '|' + request.body;
    };
    server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
    const Listener listener(server);
    const std::string url = listener.Url("/echo");
    CurlTransport transport;

    EXPECT_EQ(Ask(transport, {.url = url, .headers = {{"X-Token", "abc"}}}).body, "GET|abc||");
    // The length is given because a plain literal would end at the zero byte.
    const std::string binary("a\0b", 3);
    // The cookie set by the first answer comes back here although the connection is a new one,
    // while the X-Token header belonged to the first request alone.
    EXPECT_EQ(Ask(transport, {.method = "POST", .url = url, .body = binary}).body, "POST||visit=1|" + binary);
    const HttpResponse refused = Ask(transport, {.method = "PUT", .url = url});
    // An error status is still a finished exchange; the state tells only how the transfer went.
    EXPECT_EQ(refused.state, State::Finished);
    EXPECT_EQ(refused.status, 409);
}

TEST(CurlTransport, GoesOnWhileAServerHangsAndThenTimesOut) {
    std::promise<void> release;
    httplib::Server server;
    // Two requests wait in this handler, and it has to be copyable to be stored, hence the shared
    // future.
    server.Get("/hang", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    server.Get("/quick", [](const auto&, auto& response) { response.body = "here"; });
    const Listener listener(server);
    CurlTransport transport;

    transport.Start(7, {.url = listener.Url("/hang")}, {});
    EXPECT_EQ(Ask(transport, {.url = listener.Url("/quick")}).body, "here");
    EXPECT_EQ(Ask(transport, {.url = listener.Url("/hang"), .timeout = 0.5f}).state, State::TimedOut);
    release.set_value();
    // The first request outlived both the quick one and the one that timed out.
    EXPECT_EQ(AwaitAnswer(transport).ticket, 7U);
}

TEST(CurlTransport, RefusesHugeAnswersRedirectsAndOtherProtocols) {
    httplib::Server server;
    server.Get("/huge", [](const auto&, auto& response) {
        response.set_content(std::string(CurlTransport::MAX_ANSWER_SIZE + 1, 'x'), "text/plain"); // sent compressed
    });
    server.Get("/away", [](const auto&, auto& response) { response.set_redirect("/huge"); });
    const Listener listener(server);
    CurlTransport transport;

    // A run of equal letters shrinks to very little under gzip, so the limit must count the
    // unpacked bytes to stop this answer.
    EXPECT_EQ(Ask(transport, {.url = listener.Url("/huge"), .headers = {{"Accept-Encoding", "gzip"}}}).state,
              State::Aborted);
    // Had the redirect been followed, the huge answer would have been aborted instead.
    EXPECT_EQ(Ask(transport, {.url = listener.Url("/away")}).status, 302);
    EXPECT_EQ(Ask(transport, {.url = "file:///etc/passwd"}).state, State::Error);
}

TEST(CurlTransport, TalksOnlyToAServerWithATrustedCertificateForItsName) {
    const Certificate certificate;
    const TemporaryFolder folder;
    // The server's certificate serves as its own authority, so whoever is given this file trusts
    // it.
    certificate.WriteTo(folder / "authority.pem");
    httplib::SSLServer server(certificate.x509.get(), certificate.key.get());
    server.Get("/", [](const auto&, auto& response) { response.body = "secret"; });
    const Listener listener(server);

    CurlTransport ordinary;
    CurlTransport trusting(folder / "authority.pem");
    EXPECT_THAT(Ask(ordinary, {.url = listener.Url("/", "https://127.0.0.1")}).error,
                testing::HasSubstr("certificate"));
    // The authority is known here, but the certificate was not made out to localhost.
    EXPECT_THAT(Ask(trusting, {.url = listener.Url("/", "https://localhost")}).error,
                testing::HasSubstr("certificate"));
    EXPECT_EQ(Ask(trusting, {.url = listener.Url("/", "https://127.0.0.1")}).body, "secret");
}
