#include "playtest/monkey/FaultyNetwork.h"

#include "platform/services/Deployment.h"
#include "standins/services/Services.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace playtest {
namespace {

struct Server {
    const char* variable;
    const char* address;
    HttpResponse (*answer)(const standins::Request&);
};

constexpr Server SERVERS[] = {
    {Deployment::LEADERBOARD.variable, "https://leaderboard.test", &standins::AnswerLeaderboard},
    {Deployment::USER_DATA.variable, "https://user-data.test/api", &standins::AnswerUserData},
    {Deployment::TIME.variable, "https://time.test", &standins::AnswerTime}};

constexpr int BAD_STATUSES[] = {204, 302, 401, 404, 500, 503};
constexpr std::string_view BAD_BODIES[] = {"", "null", "{}", "[]", "[null]", "<html>Sign in to this network</html>"};
constexpr std::string_view BAD_VALUES[] = {"null", "-1", "0", "2147483647", "-2147483648", "1e39", "\"\"", "[]", "{}"};

template <class T, std::size_t COUNT>
const T& AnyOf(const T (&choices)[COUNT], RandomSource& random) {
    // RangeInt leaves out its upper end, so COUNT itself is never an index.
    return choices[random.RangeInt(0, COUNT)];
}

// The value of the first member of the JSON after some place.
void ReplaceValue(std::string& json, std::size_t from, std::string_view value) {
    // In {"a":12,"b":3}, a search from 0 replaces the 12 and one from 4 replaces the 3. The value
    // is taken to end at the first comma or closing brace, or at the end of a text that has
    // neither. When no member follows, the text stays as it is.
    const std::size_t colon = json.find("\":", from);
    if (colon != std::string::npos)
        json.replace(colon + 2, json.find_first_of(",}", colon) - colon - 2, value);
}

} // namespace

FaultyNetwork::FaultyNetwork(ScriptedHttp& http, std::uint64_t seed) : random(seed) {
    for (const Server& server : SERVERS)
        setenv(server.variable, server.address, 1);
    // The handler keeps a pointer to this object, which must therefore stay in place for as long
    // as requests can arrive.
    http.handler = [this](const HttpRequest& request) { return Answer(request); };
}

HttpResponse FaultyNetwork::Answer(const HttpRequest& request) {
    for (const Server& server : SERVERS) {
        if (!request.url.starts_with(server.address))
            continue;
        // The service handles the request before its reply can be lost, so the game may see a
        // failure for something that was carried out.
        const HttpResponse response = server.answer(standins::Request(request));
        return random.Value() < faultRate ? Spoil(response) : response;
    }
    return HttpResponse::Failed("There is no such host");
}

HttpResponse FaultyNetwork::Spoil(HttpResponse response) {
    // The place is below the length, so cutting a body there takes off at least one character.
    const int place = random.RangeInt(0, static_cast<int>(response.body.size()));
    switch (random.RangeInt(0, 7)) {
    // EXPECTED_ERRORS quotes this text, so the two must change together.
    case 0: return HttpResponse::Failed("The connection was reset");
    case 1: return HttpResponse::Failed("No answer came", HttpResponse::State::TimedOut);
    case 2: response.status = AnyOf(BAD_STATUSES, random); break;
    case 3: response.body = AnyOf(BAD_BODIES, random); break;
    case 4: response.body.resize(place); break;
    // Both 5 and 6 end here, so a wrong value is twice as likely as any other single fault.
    default: ReplaceValue(response.body, place, AnyOf(BAD_VALUES, random));
    }
    return response;
}

} // namespace playtest
