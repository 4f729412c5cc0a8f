/*
 * Registers the player and their identifiers with the user-data service, and reads back their
 * status and terms token. Each of the three writes has a sender that builds its message from the
 * current fields, then hands Post a check of the answer and a pointer to itself for the next try.
 * The agreement has to succeed first, since its answer supplies the UserId that the other requests
 * carry. The preferences record what the service has accepted, while the flags last no longer than
 * this object.
 */
#include "platform/privacy/UserDataClient.h"

#include "core/scheduling/Scheduler.h"
#include "engine/host/Application.h"
#include "engine/net/Http.h"
#include "platform/analytics/NxFirebaseManager.h"
#include "platform/device/AdvertisingIdentifier.h"
#include "platform/privacy/NxPrivacySettings.h"
#include "platform/privacy/PrivacyPreferences.h"

using namespace engine;
using namespace PrivacyPreferences;

namespace {

constexpr auto DEFAULT_HEADER_NAME = "Content-Type";
constexpr auto DEFAULT_HEADER_VALUE = "application/json";
constexpr auto PLATFORM_TYPE = "ANDROID";
constexpr int SUCCESS_RESPONSE_CODE = 200;
constexpr float TOKEN_TIMEOUT = 2; // seconds: the player is waiting

// The path is appended to the server address as it stands, so it must bring its own leading slash.
HttpRequest RequestWithDefaultCredentials(std::string_view path) {
    const Ref<NxPrivacySettings> settings = NxPrivacySettings::Instance();
    HttpRequest request{.url = settings->ServerUri().append(path)};
    request.SetBasicAuthentication(settings->AppId(), settings->SecretKey());
    return request;
}

HttpRequest JsonRequest(std::string method, std::string_view path, std::string body = {}) {
    HttpRequest request = RequestWithDefaultCredentials(path);
    request.method = std::move(method);
    request.headers.emplace_back(DEFAULT_HEADER_NAME, DEFAULT_HEADER_VALUE);
    request.body = std::move(body);
    return request;
}

// Nothing but 200 will do: a 201 or 204 makes Post repeat the write, and makes the two reads
// answer none.
bool Succeeded(const HttpResponse& response) {
    return response.IsSuccess() && response.status == SUCCESS_RESPONSE_CODE;
}

// A failed request, unreadable JSON and an empty userStatus all give none, so the caller cannot
// tell them apart.
std::optional<CheckUserStateResponseMessage> ReadStatus(const HttpResponse& response) {
    if (!Succeeded(response))
        return std::nullopt;
    auto status = JsonConvert::TryDeserializeObject<CheckUserStateResponseMessage>(response.body);
    // Any status but one erases the saved game, so an answer that names none must not pass for one that does.
    return status && !status->userStatus.empty() ? status : std::nullopt;
}

} // namespace

void UserDataClient::SetIdfa(const std::string& identifier) {
    if (!identifier.empty())
        idfa = identifier;
}

void UserDataClient::SendAgreement() {
    // The network is tested first, so that an offline call leaves the flag clear and a later call
    // can still start. The exchange sets the flag and returns its old value: the first call gets
    // false and sends, and a second gets true and does nothing until an answer has been accepted.
    if (Application::NetworkReachability() != Reachability::NotReachable &&
        !std::exchange(isAgreementSendScheduled, true))
        SendAgreementMessage();
}

void UserDataClient::CheckIdfa() {
    const auto onAnswer = [this](const AdvertisingIdentifier& answer) {
        // With tracking off the answer is dropped, and an idfa set earlier stays.
        if (!answer.isTrackingEnabled)
            return;
        SetIdfa(answer.identifier);
        // Compares the field, not the answer, because SetIdfa ignores an empty identifier. If a
        // send is pending, its retry picks up the new value.
        if (SavedIdfa() != idfa && !isAddUserIDFASendScheduled)
            SendAddUserIdfaMessage();
    };
    AdvertisingIdentifier::Request({this, onAnswer});
}

void UserDataClient::FetchFirebaseId() {
    const auto onAnswer = [this](const std::string& identifier) {
        if (identifier.empty() || identifier == SavedFirebaseId())
            return;
        // Set before the flag is tested, so that a pending retry sends the new identifier.
        firebaseId = identifier;
        if (!isAddFirebaseIdSendScheduled)
            SendAddUserFirebaseIdMessage();
    };
    NxFirebaseManager::FetchInstanceId({this, onAnswer});
}

void UserDataClient::RequestUserStatus(Action<const std::optional<CheckUserStateResponseMessage>&> callback) {
    SendHttpRequest(
        JsonRequest("GET", "/user/" + PercentEncode(UserId())),
        {this, [callback = std::move(callback)](const HttpResponse& response) { callback(ReadStatus(response)); }});
}

void UserDataClient::RequestTermsToken(Action<const std::optional<std::string>&> callback) {
    HttpRequest request = RequestWithDefaultCredentials("/user/token/" + PercentEncode(UserId()));
    request.timeout = TOKEN_TIMEOUT;
    const auto onAnswer = [callback = std::move(callback)](const HttpResponse& response) {
        // The body is the token itself, not JSON.
        callback(Succeeded(response) && !response.body.empty() ? std::optional(response.body) : std::nullopt);
    };
    SendHttpRequest(request, {this, onAnswer});
}

// Retries enter here, past the tests in SendAgreement, with the flag still set by the first call.
void UserDataClient::SendAgreementMessage() {
    const AcceptMessage message{NxPrivacySettings::Instance()->AppId(), idfa, Application::DeviceIdentifier(),
                                PLATFORM_TYPE, IsUserConsentAvailable()};
    // The field may change while the request is under way, so the copy records what was really
    // sent. If A goes out and the field becomes B, SavedIdfa gets A and a later CheckIdfa sees the
    // difference and sends B.
    const auto accept = [this, sent = idfa](const std::string& text) {
        const auto answer = JsonConvert::TryDeserializeObject<AcceptResponseMessage>(text);
        // Without an id nothing is stored, and false makes Post try again.
        if (!answer || answer->id.empty())
            return false;
        SavedIdfa.Set(sent);
        WasIdfaSavedOnServer.Set(true);
        UserId.Set(answer->id);
        isAgreementSendScheduled = false;
        return true;
    };
    Post("/user", JsonConvert::SerializeObject(message), accept, &UserDataClient::SendAgreementMessage);
}

void UserDataClient::SendAddUserIdfaMessage() {
    // Worked out afresh on each try: if either value is missing, the flag is cleared and the
    // retries end, so a later call can start again.
    isAddUserIDFASendScheduled = !idfa.empty() && !UserId().empty();
    if (!isAddUserIDFASendScheduled)
        return;
    const AddIDFAMessage message{NxPrivacySettings::Instance()->AppId(), idfa, UserId()};
    const auto accept = [this, sent = idfa](const std::string&) {
        SavedIdfa.Set(sent);
        isAddUserIDFASendScheduled = false;
        return true;
    };
    Post("/user/idfa", JsonConvert::SerializeObject(message), accept, &UserDataClient::SendAddUserIdfaMessage);
}

void UserDataClient::SendAddUserFirebaseIdMessage() {
    isAddFirebaseIdSendScheduled = !firebaseId.empty() && !UserId().empty();
    if (!isAddFirebaseIdSendScheduled)
        return;
    const auto accept = [this, sent = firebaseId](const std::string&) {
        SavedFirebaseId.Set(sent);
        isAddFirebaseIdSendScheduled = false;
        return true;
    };
    Post("/user/firebase", JsonConvert::SerializeObject(AddFirebaseIdMessage{firebaseId, UserId()}), accept,
         &UserDataClient::SendAddUserFirebaseIdMessage);
}

void UserDataClient::Post(std::string_view path, std::string body, Acceptor accept, void (UserDataClient::*retry)()) {
    const auto onAnswer = [this, accept = std::move(accept), retry](const HttpResponse& response) {
        // The answer is read only if it succeeded. A retry calls the sender again instead of
        // repeating this body, so that it carries the latest values. The sender's flag stays set
        // during the wait, which keeps another call from starting a second chain.
        if (!Succeeded(response) || !accept(response.body))
            Scheduler::Instance()->CallMethodWithDelay(this, {this, retry},
                                                       NxPrivacySettings::Instance()->SecondsForSendDataOnServer());
    };
    SendHttpRequest(JsonRequest("POST", path, std::move(body)), {this, onAnswer});
}
