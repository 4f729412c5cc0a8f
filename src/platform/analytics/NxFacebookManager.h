#pragma once

#include "engine/base/Event.h"
#include "engine/data/Forward.h"
#include "platform/analytics/EventParameters.h"

// The members are spelt as the social network's JSON spells them.
struct UserProfile {
    static void Describe(engine::Fields<UserProfile>& fields);

    std::string id, cover, name, first_name, last_name, age_range, link, gender, locale, picture, timezone,
        updated_time, verified;
};

struct UserFriends {
    static void Describe(engine::Fields<UserFriends>& fields);

    std::vector<UserProfile> data;
};

// The bridge to the social network's event log and login.
class NxFacebookManager {
public:
    // What is known of whoever is logged in.
    struct User {
        std::optional<UserProfile> currentUserProfile;
        std::optional<UserFriends> currentUserFriends;
        std::string currentUserEmail;
        std::string currentUserAccessToken;
    };

    static inline engine::Event<const std::string&> OnTokenGet;

    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();

    static void LogEvent(const std::string& eventName, double valueToSum = 0,
                         const std::optional<EventParameters>& parameters = {});
    static void LogEventWithoutValue(const std::string& eventName,
                                     const std::optional<EventParameters>& parameters = {});

    static void Login();
    static void LoginWithGetData();
    static void Logout();
    static bool IsLogin();
    // The one known so far; a fresh one follows through OnTokenGet.
    static std::string GetCurrentUserToken();
    static const User& CurrentUser();
    // The game asks for no permission to read these.
    static void GetUserProfile() {}
    static void GetUserEmail() {}
    static void GetUserFriends() {}

    // The Java half's reports. JSON that cannot be read is ignored.
    static void CurrentUserEmail(const std::string& email);
    static void CurrentUserProfile(const std::string& json);
    static void CurrentUserFriends(const std::string& json);
};
