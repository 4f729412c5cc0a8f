#include "engine/net/HttpTransport.h"

#include <utility>

namespace engine {

void ScriptedHttp::Start(HttpTicket ticket, const HttpRequest& request, const HttpSettings&) {
    requests.push_back(request);
    answers.push_back({ticket, handler ? handler(request) : HttpResponse::Failed("There is no network")});
}

std::vector<HttpAnswer> ScriptedHttp::TakeAnswers() {
    if (isHoldingAnswers)
        return {};
    return std::exchange(answers, {});
}

} // namespace engine
