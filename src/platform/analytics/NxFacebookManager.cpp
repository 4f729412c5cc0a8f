/*
 * Sends events and logins to the Java half, and keeps what it reports about the user in one shared
 * record. Login and token reports arrive through callbacks passed with the requests, while the
 * address, the profile and the friends arrive through the three public methods at the end. The
 * flag isLogin is a copy of the Java half's state, set by the login callback and by IsLogin, and
 * it decides whether a fresh token is asked for. Consent comes before Initialize, which otherwise
 * starts nothing.
 */
#include "platform/analytics/NxFacebookManager.h"

#include "core/json/JsonConvert.h"
#include "platform/analytics/AnalyticsSettings.h"
#include "platform/bridge/ConsentGate.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"

using namespace engine;
using NxAndroidJavaCallback::ProxyCallback;

namespace {

using Java = NxAndroidJavaSingletone<NxFacebookManager>;

ConsentGate consent;
WorldLocal<bool> isLogin;
WorldLocal<NxFacebookManager::User> user;

// Both logins and the logout report here, so the flag can go either way.
void ActivatedFacebookLogin(bool login) {
    *isLogin = login;
}

void CurrentUserToken(const std::string& token) {
    // Stored before the event is raised, so a listener that asks CurrentUser finds the new token.
    user->currentUserAccessToken = token;
    NxFacebookManager::OnTokenGet.Raise(token);
}

// Reads into a temporary first, so a text that cannot be read leaves the earlier value whole.
template <class T>
void ReadIfPossible(const std::string& json, std::optional<T>& target) {
    if (std::optional<T> value = JsonConvert::TryDeserializeObject<T>(json))
        target = std::move(value);
}

} // namespace

void UserProfile::Describe(Fields<UserProfile>& fields) {
    fields.Add("id", &UserProfile::id);
    fields.Add("cover", &UserProfile::cover);
    fields.Add("name", &UserProfile::name);
    fields.Add("first_name", &UserProfile::first_name);
    fields.Add("last_name", &UserProfile::last_name);
    fields.Add("age_range", &UserProfile::age_range);
    fields.Add("link", &UserProfile::link);
    fields.Add("gender", &UserProfile::gender);
    fields.Add("locale", &UserProfile::locale);
    fields.Add("picture", &UserProfile::picture);
    fields.Add("timezone", &UserProfile::timezone);
    fields.Add("updated_time", &UserProfile::updated_time);
    fields.Add("verified", &UserProfile::verified);
}

void UserFriends::Describe(Fields<UserFriends>& fields) {
    // Friends are read as UserProfile too, so a field added there is read for them as well.
    fields.Add("data", &UserFriends::data);
}

void NxFacebookManager::SetUserConsent(bool /*isConsentAvailable*/) {
    consent.Open();
}

void NxFacebookManager::Initialize() {
    const Ref<NxFacebookSettings> settings = NxFacebookSettings::Instance();
    if (consent.Pass())
        Java::CallStatic("NxFacebookInit", {settings->AppID(), settings->DisplayName(), settings->ClientToken()});
}

void NxFacebookManager::LogEvent(const std::string& eventName, double valueToSum,
                                 const std::optional<EventParameters>& parameters) {
    // The Java half gets the name, the sum, the count, the keys and the values, in that order.
    Java::CallStatic("NxFacebookLogEvent", WithParameters({eventName, valueToSum}, parameters));
}

void NxFacebookManager::LogEventWithoutValue(const std::string& eventName,
                                             const std::optional<EventParameters>& parameters) {
    // A separate Java method, since a sum of 0 is still a sum and this event has none.
    Java::CallStatic("NxFacebookLogEventWithEmptyValue", WithParameters({eventName}, parameters));
}

void NxFacebookManager::Login() {
    Java::CallStatic("NxFacebookLogin", {ProxyCallback(&ActivatedFacebookLogin)});
}

void NxFacebookManager::LoginWithGetData() {
    const JavaValue none; // for the profile, the friends and the address
    // The nulls hold the middle three of five places, so that the token's callback stays the
    // fifth.
    Java::CallStatic("NxFacebookLoginWithGetData",
                     {ProxyCallback(&ActivatedFacebookLogin), none, none, none, ProxyCallback(&CurrentUserToken)});
}

void NxFacebookManager::Logout() {
    // The record is cleared as soon as the request is made; isLogin changes when the callback
    // reports.
    Java::CallStatic("NxFacebookLogout", {ProxyCallback(&ActivatedFacebookLogin)});
    *user = {};
}

bool NxFacebookManager::IsLogin() {
    // Asks afresh and stores the answer, so the call also refreshes the flag that
    // GetCurrentUserToken goes by.
    return *isLogin = Java::CallStatic<bool>("NxFacebookIsLogin");
}

std::string NxFacebookManager::GetCurrentUserToken() {
    // When the flag is not set, nothing is asked and the stored token is returned, which is empty
    // after a logout.
    if (*isLogin)
        Java::CallStatic("NxFacebookGetCurrentUserToken", {ProxyCallback(&CurrentUserToken)});
    return user->currentUserAccessToken;
}

const NxFacebookManager::User& NxFacebookManager::CurrentUser() {
    // A reference to the shared record: later reports and a logout change it under the caller, so
    // copy what has to last.
    return *user;
}

void NxFacebookManager::CurrentUserEmail(const std::string& email) {
    user->currentUserEmail = email;
}

void NxFacebookManager::CurrentUserProfile(const std::string& json) {
    ReadIfPossible(json, user->currentUserProfile);
}

void NxFacebookManager::CurrentUserFriends(const std::string& json) {
    ReadIfPossible(json, user->currentUserFriends);
}
