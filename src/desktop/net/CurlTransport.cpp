/*
 * Runs HTTP requests side by side on one libcurl multi handle, without a thread of its own and
 * without waiting for the network. Starting a request only sets up its easy handle and adds it to
 * the multi handle; bytes move when the answers are asked for, so that must be done again and
 * again until each request has ended. A transfer gathers its body through a callback, and is
 * turned into an answer and destroyed once libcurl reports its end.
 */
#include "desktop/net/CurlTransport.h"

#include "engine/math/Scalar.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

using namespace engine;

namespace desktop {

namespace {

// Never 0, which to libcurl means no limit.
long TimeoutInMilliseconds(float seconds) {
    // Rounded up, so that 0.0004 seconds gives 1 ms; a timeout of 0 or less gives 1 ms as well.
    return std::max(1, CeilToInt(seconds * 1000));
}

// One request in flight.
class Transfer {
public:
    Transfer(HttpTicket ticket, const HttpRequest& request, const HttpSettings& settings) : ticket(ticket) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // a name lookup that hangs is abandoned, not waited for
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this address for the callback, so a transfer must never move; hence no
        // copying.
        Set(CURLOPT_WRITEDATA, this);

        Set(CURLOPT_CONNECTTIMEOUT_MS, TimeoutInMilliseconds(settings.connectTimeout));
        Set(CURLOPT_TIMEOUT_MS, TimeoutInMilliseconds(request.timeout.value_or(settings.requestTimeout)));
        Set(CURLOPT_FORBID_REUSE, settings.keepsConnectionsAlive ? 0L : 1L);
        Set(CURLOPT_MAXAGE_CONN, long{CeilToInt(settings.maxIdleTime)});
        SetMessage(request);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return handle.get(); }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle.get(), option, value);
    }

    HttpAnswer Finish(CURLcode result) {
        // Any status counts as finished, a 404 or 500 too; only a transfer that broke off has
        // failed.
        if (result == CURLE_OK)
            return {ticket, HttpResponse::Finished(static_cast<int>(Info(CURLINFO_RESPONSE_CODE)), std::move(body))};
        // libcurl reports the refusal in Receive as a mere write error, so the flag has to be
        // looked at before the general text.
        if (isTooLarge)
            return {ticket, HttpResponse::Failed("The answer is too large", HttpResponse::State::Aborted)};
        // The general text, because the detailed one may quote an address with a token in it.
        HttpResponse response = HttpResponse::Failed(curl_easy_strerror(result));
        // Once bytes of the request have gone out there was a connection, so it was the answer
        // that took too long.
        if (result == CURLE_OPERATION_TIMEDOUT)
            response.state = Info(CURLINFO_REQUEST_SIZE) > 0 ? HttpResponse::State::TimedOut
                                                             : HttpResponse::State::ConnectionTimedOut;
        return {ticket, response};
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Checked before appending, so that the body never outgrows the limit; one of exactly that
        // size still passes. Taking fewer bytes than offered makes libcurl end the transfer.
        transfer.isTooLarge = transfer.body.size() + count > CurlTransport::MAX_ANSWER_SIZE;
        if (transfer.isTooLarge)
            return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    void SetMessage(const HttpRequest& request) {
        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET" || !request.body.empty()) {
            // The size has to come before the body: libcurl copies that many bytes, and without it
            // would stop at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
            // A body makes libcurl send a POST, so the method's own name is put in its place.
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        for (const auto& [name, value] : request.headers) {
            std::string line = name;
            line += value.empty() ? ";" : ": "; // "name:" would remove it
            line += value;
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        // libcurl does not copy the list, which therefore has to last as long as the handle uses
        // it.
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    long Info(CURLINFO what) const {
        long value = 0;
        curl_easy_getinfo(handle.get(), what, &value);
        return value;
    }

    HttpTicket ticket;
    std::string body;
    bool isTooLarge = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // Declared after the headers and the body, so destroyed before them, while what it points to
    // still exists.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

// The connections and the cookies that requests have in common.
class CurlTransport::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        cookies = curl_share_init();
        curl_share_setopt(cookies, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }

    ~Session() {
        // Easy handles leave the multi handle before they are cleaned up, and the shared cookies
        // go only when no handle uses them any more.
        for (const Transfer& transfer : transfers)
            curl_multi_remove_handle(multi, transfer.Handle());
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_share_cleanup(cookies);
        curl_global_cleanup();
    }

    void Start(HttpTicket ticket, const HttpRequest& request, const HttpSettings& settings,
               const std::string& authoritiesFile) {
        Transfer& transfer = transfers.emplace_back(ticket, request, settings);
        if (settings.acceptsCookies) {
            transfer.Set(CURLOPT_SHARE, cookies);
            transfer.Set(CURLOPT_COOKIEFILE, "");
        }
        if (!authoritiesFile.empty()) {
            transfer.Set(CURLOPT_CAINFO, authoritiesFile.c_str());
            // Otherwise the authorities in libcurl's default directory would count besides those
            // in the file.
            transfer.Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        // The limit belongs to the multi handle, so the latest request's setting holds for the
        // earlier ones too.
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, long{settings.maxConnectionsPerServer});
        curl_multi_add_handle(multi, transfer.Handle());
    }

    std::vector<HttpAnswer> Advance() {
        std::vector<HttpAnswer> answers;
        int remaining = 0;
        curl_multi_perform(multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::Handle);
            // Read before the handle is removed, as that makes the message invalid.
            answers.push_back(transfer->Finish(message->data.result));
            curl_multi_remove_handle(multi, transfer->Handle());
            transfers.erase(transfer);
        }
        return answers;
    }

private:
    CURLM* multi = nullptr;
    CURLSH* cookies = nullptr;
    // A list, because its elements stay where they are while others come and go.
    std::list<Transfer> transfers;
};

CurlTransport::CurlTransport(std::string authoritiesFile) : authoritiesFile(std::move(authoritiesFile)) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::Start(HttpTicket ticket, const HttpRequest& request, const HttpSettings& settings) {
    if (!session)
        session = std::make_unique<Session>();
    session->Start(ticket, request, settings, authoritiesFile);
}

std::vector<HttpAnswer> CurlTransport::TakeAnswers() {
    // Before the first request there is no session, and so nothing to move along.
    return session ? session->Advance() : std::vector<HttpAnswer>{};
}

} // namespace desktop
