#pragma once

#include "engine/scene/Component.h"
#include "platform/privacy/UserDataMessages.h"

#include <functional>

// Keeps the user-data service up to date, and asks it about the player. A write is repeated until it succeeds, and
// only one of each kind is under way at a time.
class UserDataClient : public engine::Component {
public:
    const std::string& Idfa() const { return idfa; }
    // Ignores an empty one.
    void SetIdfa(const std::string& identifier);

    // Registers the player with the stored consent, if there is a network.
    void SendAgreement();
    // These two fetch an identifier, and send it if the service has another.
    void CheckIdfa();
    void FetchFirebaseId();

    // Both need a registered player, and answer none for a request that failed or an answer that cannot be read.
    void RequestUserStatus(engine::Action<const std::optional<CheckUserStateResponseMessage>&> callback);
    void RequestTermsToken(engine::Action<const std::optional<std::string>&> callback);

private:
    // Reads the text of a successful answer; false when it will not do.
    using Acceptor = std::function<bool(const std::string&)>;

    void SendAgreementMessage();
    void SendAddUserIdfaMessage();
    void SendAddUserFirebaseIdMessage();
    void Post(std::string_view path, std::string body, Acceptor accept, void (UserDataClient::*retry)());

    std::string idfa;
    std::string firebaseId;
    bool isAgreementSendScheduled = false;
    bool isAddUserIDFASendScheduled = false;
    bool isAddFirebaseIdSendScheduled = false;
};
