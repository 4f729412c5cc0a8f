#pragma once

#include "engine/math/Random.h"
#include "engine/net/HttpTransport.h"

namespace playtest {

// Puts the online services at the far end of a network, where they answer as the stand-ins do until it turns bad.
// It sets their addresses for the whole process, so make it before the game is launched.
class FaultyNetwork {
public:
    // How the game rightly reports the requests that are lost.
    static constexpr std::string_view EXPECTED_ERRORS[] = {"Request Finished with Error! The connection was reset",
                                                           "Processing the request Timed Out!"};

    FaultyNetwork(engine::ScriptedHttp& http, std::uint64_t seed);

    // The share of requests that are lost, refused or answered with nonsense.
    void SetFaultRate(float rate) { faultRate = rate; }

private:
    engine::HttpResponse Answer(const engine::HttpRequest& request);
    engine::HttpResponse Spoil(engine::HttpResponse response);

    engine::RandomSource random;
    float faultRate = 0;
};

} // namespace playtest
