/*
 * Checks when the terms and consent questions are shown, what lets the game start, what is kept in
 * the preferences, and what is exchanged with the remote user service and with analytics. Most
 * tests prepare the device, the preferences and the service's answers on a `Start`, then call
 * Begin to launch the flow and Answer to tap through it, and read `releases` to see whether the
 * game was let go. The order matters: Begin already runs the flow for a moment, so whatever the
 * launch should meet has to be set up first.
 */
#include "app/Game.h"
#include "engine/host/Analytics.h"
#include "level/LevelManager.h"
#include "platform/analytics/NxFirebaseManager.h"
#include "platform/privacy/NxEeaLocationManager.h"
#include "platform/privacy/NxPrivacyManager.h"
#include "platform/privacy/PrivacyPreferences.h"
#include "standins/HostOverlay.h"
#include "support/game/Bridge.h"

using namespace engine;
using namespace testing;
using namespace PrivacyPreferences;
using standins::HostOverlay;
using standins::Java;

namespace {

// The consent flow on its own, in Europe.
struct Start : TestWorld {
    Start() { devices.platform.locale = "de_DE"; }

    void UseRemoteService() {
        Define("settings/NxPrivacySettings", R"({class: NxPrivacySettings, appID: app, productionSecretKey: key,
            productionServerUri: "https://users.example/api", termsOfUseUri: "https://example.org/terms_and_policy"})");
    }
    // The handler holds its own copies of the body and status, so it outlives the arguments. A
    // later call replaces the answer for the requests that follow.
    void AnswerWith(const std::string& body, int status = 200) {
        devices.http.handler = [=](const HttpRequest&) { return HttpResponse::Finished(status, body); };
    }
    // A player who answered in an earlier launch. The slash in the identifier shows whether
    // addresses escape it, and the coins stand for progress that a deletion must wipe.
    void BeRegistered() {
        UseRemoteService();
        WasPrivacyPopupsShown.Set(true);
        WasIdfaSavedOnServer.Set(true);
        UserId.Set("a/b");
        CustomPlayerPrefs::SetInt("coins", 5, true);
    }
    void Begin() {
        // Reset so that after a Relaunch the count belongs to the new launch alone.
        releases = 0;
        AddManagers({"Scheduler", "Consent"});
        NxPrivacyManager::Instance()->Initialize([this](PrivacyPluginResponse) { ++releases; });
        // Shorter than the time the flow waits for a slow service, so a test can still see the
        // game held back after Begin.
        RunFor(0.3f);
    }
    // The first tap accepts the terms and the second answers the consent question, so `choice` is
    // the label of a button on the second dialog.
    void Answer(const char* choice) {
        TapControl(*this, "ACCEPT");
        TapControl(*this, choice);
        Tick(3);
    }
    std::string Title() const {
        const standins::Dialog* dialog = HostOverlay::Instance().VisibleDialog();
        return dialog ? dialog->title : "";
    }

    int releases = 0;
};

} // namespace

// Runs the four pairs of network and answer. Either answer releases the game exactly once, offline
// too; only the player's identifier has to wait for a network.
TEST(Privacy, EitherAnswerStartsTheGameWithOrWithoutNetworkAndIsAskedOnce) {
    for (const bool isOnline : {true, false}) {
        for (const bool consent : {true, false}) {
            SCOPED_TRACE(Message() << "online " << isOnline << ", consent " << consent);
            Start start;
            start.devices.platform.reachability = isOnline ? Reachability::LocalNetwork : Reachability::NotReachable;
            start.Begin();
            EXPECT_EQ(start.releases, 0);
            start.Answer(consent ? "ACCEPT" : "Deny");
            EXPECT_EQ(start.releases, 1);
            // Five Java calls carry the answer, and all of them must carry the same one.
            EXPECT_THAT(TakeJavaCalls("SetUserConsent"),
                        AllOf(SizeIs(5), Each(EndsWith(consent ? "(true)" : "(false)"))));
            EXPECT_EQ(UserId().empty(), !isOnline);

            // The network is back: a player who answered offline gets an identifier within 3.2
            // seconds, without a new question.
            start.devices.platform.reachability = Reachability::MobileNetwork;
            start.RunFor(3.2f);
            EXPECT_NE(UserId(), "");

            // Saved first so that the next launch finds the answer. Begin sets `releases` to 0, so
            // the 1 below means that the second launch started without any tap.
            CustomPlayerPrefs::Save();
            start.Relaunch();
            start.Begin();
            EXPECT_EQ(start.releases, 1);
            EXPECT_EQ(IsUserConsentAvailable(), consent);
            EXPECT_THAT(start.devices.http.requests, IsEmpty());
        }
    }
}

// From an empty profile, as a player in Europe first meets the game.
TEST(Privacy, TheWholeGameWaitsForEitherAnswerWithOrWithoutNetwork) {
    // InstanceIfExist comes first, so Instance is not called while there is no manager yet.
    const auto isLevelBuilt = [] {
        return LevelManager::InstanceIfExist() && LevelManager::Instance()->CurrentFlyingCharacter();
    };
    for (const bool isOnline : {true, false}) {
        for (const bool consent : {true, false}) {
            SCOPED_TRACE(Message() << "online " << isOnline << ", consent " << consent);
            TestWorld world;
            world.devices.platform.locale = "de_DE";
            world.devices.platform.reachability = isOnline ? Reachability::LocalNetwork : Reachability::NotReachable;
            app::Game::Launch();
            world.RunFor(2);
            // Two seconds after launch the question is still open and no level exists, so the
            // whole game is waiting and not only the consent flow.
            const standins::Dialog* dialog = HostOverlay::Instance().VisibleDialog();
            EXPECT_EQ(dialog ? dialog->title : "", "Important");
            EXPECT_FALSE(isLevelBuilt());

            TapControl(world, "ACCEPT");
            TapControl(world, consent ? "ACCEPT" : "Deny");
            // The limit of five seconds turns a game that never starts into a failure instead of
            // an endless run.
            EXPECT_TRUE(world.RunUntil(isLevelBuilt, 5));
            EXPECT_EQ(IsUserConsentAvailable(), consent);
            EXPECT_EQ(UserId().empty(), !isOnline);
        }
    }
}

// An empty locale and a bare "eo" name no country, and are treated like France. Only fr_CA, which
// names a country outside Europe, starts the game unasked, and even then the popups are not marked
// as shown.
TEST(Privacy, AsksInEuropeAndWhereverThePlaceIsUnknown) {
    for (const auto& [locale, isAsked] : {std::pair{"fr_FR", true}, {"", true}, {"eo", true}, {"fr_CA", false}}) {
        Start start;
        start.devices.platform.locale = locale;
        start.Begin();
        EXPECT_EQ(start.Title(), isAsked ? "Important" : "") << locale;
        EXPECT_EQ(start.releases, isAsked ? 0 : 1) << locale;
        EXPECT_FALSE(WasPrivacyPopupsShown());
    }
}

TEST(Privacy, TwoQuestionsAboutThePlaceShareOneAnswer) {
    Start start;
    int answers = 0;
    // Both questions are put before the first tick, so the second arrives while the first is still
    // open. Two callbacks but a single Java call show that they share it.
    for (int i = 0; i < 2; ++i)
        NxEeaLocationManager::RequestIsEeaLocation([&](bool isInside) { answers += isInside ? 1 : 0; });
    start.Tick(2);
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(TakeJavaCalls(), SizeIs(1));
}

// With a terms address the link opens the browser; without one it opens a dialog of its own, which
// Escape does not close. In both cases the question is back afterwards and can be answered.
TEST(Privacy, TheQuestionIsBackAfterTheTermsAndEveryViewAndTapIsReportedOnce) {
    for (const bool hasPage : {true, false}) {
        Start start;
        if (hasPage)
            start.UseRemoteService();
        start.Begin();
        TapControl(start, "Terms of Use");
        if (!hasPage) {
            start.TapKey(Key::Escape);
            EXPECT_EQ(start.Title(), "Terms of Use") << "the question waits behind it";
            TapControl(start, "OK");
        }
        EXPECT_EQ(start.devices.platform.openedUrls.size(), hasPage ? 1U : 0U);
        start.Answer("Deny");
        // Views and taps are only counted until Firebase is initialised, and are sent then.
        EXPECT_THAT(Analytics::RecentEvents(), IsEmpty());

        NxFirebaseManager::Initialize();
        std::vector<std::string> events;
        for (const AnalyticsEvent& event : Analytics::RecentEvents())
            events.push_back(event.name);
        // The terms count two views, as they are shown again after the details. The events come
        // grouped by kind and not by time: the details were tapped before the terms were accepted,
        // yet are listed after.
        EXPECT_THAT(events,
                    ElementsAre("terms_of_use_popup_show", "terms_of_use_popup_show", "terms_of_use_popup_accept",
                                "terms_of_use_popup_details", "consent_popup_show", "consent_popup_deny"));
        EXPECT_THAT(TakeJavaCalls("NxFirebaseLogEvent"), SizeIs(6));
        EXPECT_EQ(TermsOfUsePopupShowCount(), 0);
    }
}

// A save edited by hand may hold any count of them: the report, and the time it takes, stop at the most that is kept.
TEST(Privacy, ReportsNoMoreViewsAndTapsThanItKeeps) {
    const struct {
        int stored;
        int reported;
    } cases[] = {
        {std::numeric_limits<int>::max(), 999}, {999, 999}, {3, 3}, {-5, 0}, {std::numeric_limits<int>::min(), 0}};
    for (const auto& c : cases) {
        Start start;
        // With the popups marked as shown, Begin asks nothing and adds no view of its own to the
        // stored counts.
        WasPrivacyPopupsShown.Set(true);
        for (const Stored<int>* counter : {&TermsOfUsePopupShowCount, &ConsentPopupDenyClickCount})
            CustomPlayerPrefs::SetInt(counter->Key(), c.stored);
        start.Begin();
        // Counted as they come: the stand-in's log keeps only the latest calls, and would cut a report that ran on.
        int shows = 0;
        int reports = 0;
        Java().Script("NxFirebaseLogEvent", [&](const standins::JavaCall& call) {
            shows += call.Text(0) == "terms_of_use_popup_show";
            ++reports;
            return JavaValue();
        });
        NxFirebaseManager::Initialize();
        EXPECT_EQ(shows, c.reported) << c.stored;
        // Both counters hold the same number, so the total is twice one of them: a stored 3 gives
        // 6 reports, the largest int gives 1998, and a negative count gives none.
        EXPECT_EQ(reports, 2 * c.reported) << c.stored;
        EXPECT_EQ(TermsOfUsePopupShowCount(), 0);
        EXPECT_EQ(ConsentPopupDenyClickCount(), 0);
    }
}

TEST(Privacy, RepeatsTheAgreementUntilTheServiceNamesThePlayer) {
    Start start;
    start.UseRemoteService();
    start.AnswerWith("{}");
    start.Begin();
    start.Answer("Deny");
    start.devices.platform.reachability = Reachability::MobileNetwork;
    // Nine seconds hold a single request, so a repeat does not follow at once. The log is not
    // cleared, so the 2 further down means one more request in the next thirty seconds, after
    // which the named player is left alone.
    start.RunFor(9);
    ASSERT_THAT(start.devices.http.requests, SizeIs(1));
    const HttpRequest first = start.devices.http.requests[0];
    EXPECT_EQ(first.url, "https://users.example/api/user");
    EXPECT_EQ(first.Header("Authorization"), "Basic YXBwOmtleQ==");
    EXPECT_EQ(first.body, R"({"appId":"app","idfa":"","idfv":")" + Application::DeviceIdentifier() +
                              R"(","osType":"ANDROID","targeting":false})");
    // A status of 200 is not enough: without an id in the answer nothing counts as saved.
    EXPECT_FALSE(WasIdfaSavedOnServer());

    start.AnswerWith(R"({"id":"u1"})");
    start.RunFor(30);
    EXPECT_THAT(start.devices.http.requests, SizeIs(2));
    EXPECT_EQ(UserId(), "u1");
}

TEST(Privacy, SendsIdentifiersThatTheServiceDoesNotHaveYet) {
    Start start;
    start.BeRegistered();
    start.AnswerWith("");
    // The comma operator hands over the answer first and then makes 0 the value that the call
    // returns.
    Java().Script("AdvertisingIdentifierRequest", [](const auto& call) { return call.Answer(0, {"ad", true, ""}), 0; });
    Java().Script("NxFirebaseFetchInstanceId", [](const auto& call) { return call.Answer(0, {"instance"}), 0; });
    start.Begin();
    start->NotifyPause(false);
    start.RunFor(1);
    std::vector<std::string> posts;
    // Other requests are skipped, as the flow also asks for the player's status. In these bodies
    // the identifier keeps its slash.
    for (const HttpRequest& request : start.devices.http.requests)
        if (request.method == "POST")
            posts.push_back(request.url + request.body);
    EXPECT_THAT(posts, ElementsAre(R"(https://users.example/api/user/firebase{"firebaseId":"instance","userId":"a/b"})",
                                   R"(https://users.example/api/user/idfa{"appId":"app","idfa":"ad","userId":"a/b"})"));
}

// A status must be a string before anything else in the answer counts: `targeting` alone or beside
// the number 7 changes nothing, and "no" is not a boolean. A deletion holds the game back and
// removes the coins, while the stored consent stays as it was.
TEST(Privacy, OnlyAnExplicitStatusDeletesAndOnlyAnExplicitTargetingChangesTheConsent) {
    const struct {
        const char* answer;
        bool isDeleted;
        bool consent;
    } cases[] = {
        {"{}", false, true},
        {R"({"targeting":false})", false, true},
        {R"({"userStatus":7})", false, true},
        {R"({"userStatus":"ACTIVE"})", false, true},
        {R"({"userStatus":"ACTIVE","targeting":"no"})", false, true},
        {R"({"userStatus":"ACTIVE","targeting":false})", false, false},
        {R"({"userStatus":"DELETED"})", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Start start;
        start.BeRegistered();
        start.AnswerWith(c.answer);
        start.Begin();
        start.RunFor(1);
        EXPECT_EQ(start.devices.http.requests.at(0).url, "https://users.example/api/user/a%2Fb");
        EXPECT_EQ(start.releases, c.isDeleted ? 0 : 1);
        EXPECT_EQ(CustomPlayerPrefs::HasKey("coins"), !c.isDeleted);
        EXPECT_EQ(IsUserConsentAvailable(), c.consent);
    }
}

TEST(Privacy, ASlowServiceDelaysTheStartHalfASecondAndADeletionLastsThroughACrash) {
    Start start;
    start.BeRegistered();
    start.AnswerWith(R"({"userStatus":"DELETED"})");
    start.devices.http.isHoldingAnswers = true;
    start.Begin();
    EXPECT_EQ(start.releases, 0);
    // Together with the 0.3 seconds of Begin this makes 0.7, past the half second that the start
    // waits for the service.
    start.RunFor(0.4f);
    EXPECT_EQ(start.releases, 1);

    int deletions = 0;
    NxPrivacyManager::OnPersonalDataDeletingDetect.Add([&] { ++deletions; });
    start.devices.http.isHoldingAnswers = false;
    start.Tick(3);
    // The late answer does not interrupt a game that already runs; the deletion is announced when
    // the player next returns to it.
    EXPECT_EQ(deletions, 0);
    start->NotifyPause(false);
    start.Tick(3);
    EXPECT_EQ(deletions, 1);

    start.AnswerWith("", 500);
    // The test calls no Save before this, so what the next launch knows of the deletion was stored
    // by the flow itself. The service now fails with 500, and the removal dialog still comes, with
    // the identifier kept and the coins gone.
    start.Relaunch();
    start.Begin();
    EXPECT_EQ(start.Title(), "Data removal");
    EXPECT_EQ(start.releases, 0);
    EXPECT_EQ(UserId(), "a/b");
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("coins"));
}

TEST(Privacy, TheTermsLinkCarriesThePlayersToken) {
    Start start;
    start.BeRegistered();
    start.Begin();
    // Asks again on each call, so the same lambda shows the three outcomes: a failure without a
    // token, a link with the token escaped, and the plain link for a player without an identifier.
    const auto link = [&] {
        std::string answer;
        NxPrivacyManager::Instance()->GetTermsAndPolicyURI(
            [&](bool isSuccess, const std::string& url) { answer = isSuccess ? url : "failed"; });
        start.Tick(3);
        return answer;
    };
    EXPECT_EQ(link(), "failed");
    start.AnswerWith("t&x=1");
    EXPECT_EQ(link(), "https://example.org/terms_and_policy?token=t%26x%3D1");
    UserId.Set("");
    EXPECT_EQ(link(), "https://example.org/terms_and_policy");
}
