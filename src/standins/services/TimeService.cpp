#include "standins/services/Services.h"

#include "engine/time/DateTime.h"

using namespace engine;

namespace standins {

std::string ServerTime() {
    return DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ");
}

// It has no clock but the player's.
HttpResponse AnswerTime(const Request& request) {
    return request.Is("GET", "/v1/info/time") ? Json(ServerTime()) : NOT_FOUND;
}

} // namespace standins
