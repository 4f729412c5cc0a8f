#include "desktop/net/CurlTransport.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <future>

using namespace desktop;
using namespace engine;
using State = HttpResponse::State;

namespace {

// Serves on a free loopback port for as long as it exists.
class Listener {
public:
    explicit Listener(httplib::Server& server)
        : server(server), port(server.bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Listener() {
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path, const std::string& site = "http://127.0.0.1") const {
        return site + ':' + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::thread thread;
};

// Self-signed, for the address 127.0.0.1.
struct Certificate {
    Certificate() {
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(x509.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
        X509_set_pubkey(x509.get(), key.get());
        X509_sign(x509.get(), key.get(), EVP_sha256());
    }

    void WriteTo(const std::string& path) const {
        BIO* file = BIO_new_file(path.c_str(), "w");
        PEM_write_bio_X509(file, x509.get());
        BIO_free(file);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), X509_free};
};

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
    const std::string binary("a\0b", 3);
    EXPECT_EQ(Ask(transport, {.method = "POST", .url = url, .body = binary}).body, "POST||visit=1|" + binary);
    const HttpResponse refused = Ask(transport, {.method = "PUT", .url = url});
    EXPECT_EQ(refused.state, State::Finished);
    EXPECT_EQ(refused.status, 409);
}

TEST(CurlTransport, GoesOnWhileAServerHangsAndThenTimesOut) {
    std::promise<void> release;
    httplib::Server server;
    server.Get("/hang", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    server.Get("/quick", [](const auto&, auto& response) { response.body = "here"; });
    const Listener listener(server);
    CurlTransport transport;

    transport.Start(7, {.url = listener.Url("/hang")}, {});
    EXPECT_EQ(Ask(transport, {.url = listener.Url("/quick")}).body, "here");
    EXPECT_EQ(Ask(transport, {.url = listener.Url("/hang"), .timeout = 0.5f}).state, State::TimedOut);
    release.set_value();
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

    EXPECT_EQ(Ask(transport, {.url = listener.Url("/huge"), .headers = {{"Accept-Encoding", "gzip"}}}).state,
              State::Aborted);
    EXPECT_EQ(Ask(transport, {.url = listener.Url("/away")}).status, 302);
    EXPECT_EQ(Ask(transport, {.url = "file:///etc/passwd"}).state, State::Error);
}

TEST(CurlTransport, TalksOnlyToAServerWithATrustedCertificateForItsName) {
    const Certificate certificate;
    const TemporaryFolder folder;
    certificate.WriteTo(folder / "authority.pem");
    httplib::SSLServer server(certificate.x509.get(), certificate.key.get());
    server.Get("/", [](const auto&, auto& response) { response.body = "secret"; });
    const Listener listener(server);

    CurlTransport ordinary;
    CurlTransport trusting(folder / "authority.pem");
    EXPECT_THAT(Ask(ordinary, {.url = listener.Url("/", "https://127.0.0.1")}).error,
                testing::HasSubstr("certificate"));
    EXPECT_THAT(Ask(trusting, {.url = listener.Url("/", "https://localhost")}).error,
                testing::HasSubstr("certificate"));
    EXPECT_EQ(Ask(trusting, {.url = listener.Url("/", "https://127.0.0.1")}).body, "secret");
}
