/*
 * Answers user-data requests from one stored record. Each request must carry the app's Basic
 * credentials before its route is looked at. Registration saves the record under a single key with
 * a new id, and the other routes compare the id they are given with the stored one. After a second
 * registration the earlier id therefore no longer matches and gets NOT_FOUND.
 */
#include "standins/services/Services.h"

#include "engine/base/Guid.h"
#include "platform/privacy/NxPrivacySettings.h"
#include "platform/privacy/UserDataMessages.h"

using namespace engine;

namespace standins {
namespace {

constexpr auto USER_KEY = "user_data/user";

bool IsAuthorized(const Request& request) {
    // HttpRequest builds the expected header, so the whole value is compared and no credentials
    // have to be decoded here.
    HttpRequest expected;
    expected.SetBasicAuthentication(NxPrivacySettings::Instance()->AppId(), NxPrivacySettings::Instance()->SecretKey());
    return request.Authorization() == expected.Header("Authorization");
}

std::optional<AcceptResponseMessage> FindUser(std::string_view id) {
    const auto user = LoadRecord<AcceptResponseMessage>(USER_KEY);
    // A record with another id gives the same empty result as no record, so callers have one case
    // to handle.
    return user && user->id == id ? user : std::nullopt;
}

HttpResponse Register(const Request& request) {
    const auto message = request.Body<AcceptMessage>();
    if (!message)
        return BAD_REQUEST;
    const AcceptResponseMessage user{.appId = message->appId,
                                     .id = Guid::New().ToString(),
                                     .idfv = message->idfv,
                                     .status = CheckUserStateResponseMessage::ACTIVE,
                                     .targeting = message->targeting};
    SaveRecord(USER_KEY, user);
    return Json(user);
}

// Nothing here would read an identifier, so none is kept.
template <class Message>
HttpResponse AcknowledgeIdentifier(const Request& request) {
    const auto message = request.Body<Message>();
    if (!message)
        return BAD_REQUEST;
    return FindUser(message->userId) ? EMPTY : NOT_FOUND;
}

} // namespace

HttpResponse AnswerUserData(const Request& request) {
    if (!IsAuthorized(request))
        return UNAUTHORIZED;
    if (request.Is("POST", "/api/user"))
        return Register(request);
    if (request.Is("POST", "/api/user/idfa"))
        return AcknowledgeIdentifier<AddIDFAMessage>(request);
    if (request.Is("POST", "/api/user/firebase"))
        return AcknowledgeIdentifier<AddFirebaseIdMessage>(request);
    // Must come before the shorter prefix below, which a token path also begins with. The token is
    // a new Guid on each call and is not stored.
    if (const auto id = request.GetBelow("/api/user/token/"))
        return FindUser(*id) ? HttpResponse::Finished(200, Guid::New().ToString()) : NOT_FOUND;
    // An unknown id falls through to the NOT_FOUND at the end.
    if (const auto id = request.GetBelow("/api/user/"))
        if (const auto user = FindUser(*id))
            return Json(CheckUserStateResponseMessage{user->targeting, user->status});
    return NOT_FOUND;
}

} // namespace standins
