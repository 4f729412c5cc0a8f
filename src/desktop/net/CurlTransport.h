#pragma once

#include "engine/net/HttpTransport.h"

#include <memory>

namespace desktop {

// HTTP through libcurl, moved along a little on each tick. Certificates are verified and redirects are not followed,
// so that credentials only ever go to the address they were meant for. No socket exists before the first request.
class CurlTransport final : public engine::HttpTransport {
public:
    static constexpr std::size_t MAX_ANSWER_SIZE = 8 << 20; // bytes, after decompression

    // Trusts the system's authorities, or else only those in the given PEM file.
    explicit CurlTransport(std::string authoritiesFile = {});
    ~CurlTransport() override;

    void Start(engine::HttpTicket ticket, const engine::HttpRequest& request,
               const engine::HttpSettings& settings) override;
    std::vector<engine::HttpAnswer> TakeAnswers() override;

private:
    class Session;

    std::string authoritiesFile;
    std::unique_ptr<Session> session;
};

} // namespace desktop
