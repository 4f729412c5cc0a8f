#pragma once

#include "engine/data/Forward.h"

#include <optional>
#include <string>

// The records of the user-data service. "idfa" is the advertising identifier, "idfv" the device's own, and
// "targeting" the consent to personalised advertising.

struct AcceptMessage {
    static void Describe(engine::Fields<AcceptMessage>& fields);

    std::string appId;
    std::string idfa;
    std::string idfv;
    std::string osType;
    bool targeting = false;
};

struct AcceptResponseMessage {
    static void Describe(engine::Fields<AcceptResponseMessage>& fields);

    std::string appId;
    std::string id;
    std::string idfv;
    std::string status;
    bool targeting = false;
};

struct CheckUserStateResponseMessage {
    static constexpr auto ACTIVE = "ACTIVE";

    static void Describe(engine::Fields<CheckUserStateResponseMessage>& fields);

    std::optional<bool> targeting;
    std::string userStatus;
};

struct AddIDFAMessage {
    static void Describe(engine::Fields<AddIDFAMessage>& fields);

    std::string appId;
    std::string idfa;
    std::string userId;
};

struct AddFirebaseIdMessage {
    static void Describe(engine::Fields<AddFirebaseIdMessage>& fields);

    std::string firebaseId;
    std::string userId;
};
