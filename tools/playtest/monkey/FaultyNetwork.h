#pragma once

#include "engine/math/Random.h"
#include "engine/net/HttpTransport.h"

namespace playtest {

// Puts the online services at the far end of a network, where they answer as the stand-ins do until it turns bad.
// It sets their addresses for the whole process, so make it before the game is launched.
class FaultyNetwork {
public:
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
