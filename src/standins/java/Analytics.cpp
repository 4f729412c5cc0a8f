/*
 * Accepts the game's analytics, attribution and social network calls without sending anything, and
 * refuses logins. Remote config is the exception: its values are looked up in the two string lists
 * that the game passed to NxFirebaseInit, so that call has to come before any lookup that is to
 * find something.
 */
#include "standins/java/JavaClasses.h"

#include "core/text/NumberText.h"
#include "platform/analytics/NxFirebaseManager.h"

#include <algorithm>

namespace standins {
namespace {

// There is no service to fetch from, so the defaults that the game started with stand.
std::string RemoteValue(const JavaHalf& java, const JavaCall& call) {
    // In the signature JZCITT, argument 4 holds the keys and argument 5 the values, paired by
    // position, so each key needs a value at its own place. With keys {a, b} and values {7, 9},
    // asking for b finds position 1 and gives 9. An unknown key or a null value gives empty text,
    // as does a lookup before the start.
    const JavaCall* init = java.LastCall("NxFirebaseInit");
    if (!init)
        return {};
    const auto& keys = init->Get<JavaStrings>(4);
    const auto found = std::ranges::find(keys, call.Text(0));
    return found == keys.end() ? "" : init->Get<JavaStrings>(5).at(found - keys.begin()).value_or("");
}

// The text is looked up and parsed at each call, not when the method is defined, because the game
// has not passed its defaults by then. Text that is no number counts as 0.
template <class Number>
JavaHalf::Handler RemoteNumber(const JavaHalf& java) {
    return [&java](const JavaCall& call) { return NumberText::Parse<Number>(RemoteValue(java, call)).value_or(0); };
}

} // namespace

// Events go no further than the list of recent calls.
void DefineAnalytics(JavaHalf& java) {
    JavaHalf::Class events(java, "NxFirebaseManager");
    events.Accept("NxFirebaseSetUserConsent", "Z");
    // Argument 2 is the callback. The status goes as an int, one of the kinds that a JavaValue can
    // hold. By the time it arrives, the call is on record and lookups find the defaults.
    events.Perform("NxFirebaseInit", "JZCITT",
                   [](const JavaCall& call) { call.Answer(2, {static_cast<int>(RemoteConfigFetchStatus::Success)}); });
    events.Accept("NxFirebaseLogEvent", "S");
    events.Accept("NxFirebaseLogEventParams", "SS");
    events.Accept("NxFirebaseLogEventInt", "SI");
    events.Accept("NxFirebaseSetUserProperty", "SS");
    events.Reply("NxFirebaseFetchInstanceId", "C", {""});
    events.Compute("NxFirebaseGetRemoteConfigInt", "S", RemoteNumber<int>(java));
    events.Compute("NxFirebaseGetRemoteConfigFloat", "S", RemoteNumber<float>(java));
    // Only the exact text "true" counts; "True" or "1" gives false.
    events.Compute("NxFirebaseFetchRemoteConfigBool", "S",
                   [&java](const JavaCall& call) { return RemoteValue(java, call) == "true"; });
    events.Compute("NxFirebaseFetchRemoteConfigString", "S",
                   [&java](const JavaCall& call) { return RemoteValue(java, call); });

    JavaHalf::Class attribution(java, "NxAppsflyerManager");
    attribution.Accept("NxAppsflyerSetUserConsent", "Z");
    attribution.Accept("NxAppsflyerInit", "SZ");
    attribution.Accept("NxAppsflyerLogRichEvent", "SITT");
    attribution.Accept("NxAppsflyerGetUserID", "", "");

    JavaHalf::Class network(java, "NxFacebookManager");
    network.Accept("NxFacebookInit", "SSS");
    network.Accept("NxFacebookLogEvent", "SDITT");
    network.Accept("NxFacebookLogEventWithEmptyValue", "SITT");
    network.Reply("NxFacebookLogin", "C", {false});
    // Reply would use the last of the five callbacks, but the refusal belongs to the first.
    network.Perform("NxFacebookLoginWithGetData", "CCCCC", [](const JavaCall& call) { call.Answer(0, {false}); });
    network.Reply("NxFacebookLogout", "C", {false});
    network.Accept("NxFacebookIsLogin", "", false);
    network.Reply("NxFacebookGetCurrentUserToken", "C", {""});
}

} // namespace standins
