/*
 * Fills the current world's Java half with its methods, hands it to the bridge, and routes three
 * service addresses to functions in this process. The methods are defined before the bridge is
 * connected, so no call can meet a half-filled table.
 */
#include "standins/StandIns.h"

#include "engine/base/WorldLocal.h"
#include "platform/services/Deployment.h"
#include "standins/java/JavaClasses.h"
#include "standins/services/Services.h"

using namespace engine;

namespace standins {
namespace {

WorldLocal<JavaHalf> javaHalf;

// A Request only refers to the HttpRequest, so one is made for each request and must not be kept
// by the answering function.
void Serve(const Deployment::Service& service, HttpResponse (*answer)(const Request&)) {
    ServeInProcess(service.localAddress, [answer](const HttpRequest& request) { return answer(Request(request)); });
}

} // namespace

void Install() {
    for (const auto define : {&DefineActivity, &DefineDevice, &DefineAdvertising, &DefineOfferWall, &DefineAnalytics,
                              &DefineSocial, &DefineGameService})
        define(Java());
    JavaClass::Connect(&Java());

    Serve(Deployment::USER_DATA, &AnswerUserData);
    Serve(Deployment::LEADERBOARD, &AnswerLeaderboard);
    Serve(Deployment::TIME, &AnswerTime);
}

JavaHalf& Java() {
    return *javaHalf;
}

} // namespace standins
