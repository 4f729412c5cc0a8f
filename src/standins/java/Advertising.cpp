/*
 * Answers the game's advertising and offer wall calls on the spot: interstitials and banners are
 * reported as unavailable, while a video is available and plays as a timed dialog. Results go back
 * through callbacks that the game registered earlier, found by looking up the latest call of the
 * registering method, so a report made before that registration goes nowhere. The wall's balance
 * lives in the service data and not in an object, so copies of the wall agree.
 */
#include "standins/java/JavaClasses.h"

#include "engine/storage/PreferenceTable.h"
#include "engine/storage/Preferences.h"
#include "standins/HostOverlay.h"

using namespace engine;

namespace standins {
namespace {

constexpr float VIDEO_SECONDS = 2;

// Reports the start at once and the end when the dialog's time is up, two seconds later. The
// dialog has no buttons and is not cancelable, so the player cannot cut it short. The closing
// lambda holds a reference to the Java half, which must outlive the dialog.
void ShowVideo(const JavaHalf& java) {
    static constexpr auto CALLBACKS = "NxIronSourceSetVideoCallbacks";
    // Positions in the CCC signature of the registering method, so the order matters: Dismissed is
    // 2, the third callback.
    enum { Presented, Clicked, Dismissed };

    java.Report(CALLBACKS, Presented, {true});
    HostOverlay::Instance().Show({.title = "No ads here!",
                                  .message = "This game has no advertising,\nso the reward is on the house.",
                                  .seconds = VIDEO_SECONDS,
                                  .onTimeUp = [&java] { java.Report(CALLBACKS, Dismissed, {true}); }});
}

void DefineMediation(JavaHalf& java) {
    JavaHalf::Class mediation(java, "NxIronSourceManager");
    mediation.Accept("NxIronSourceSetUserConsent", "Z");
    mediation.Accept("NxIronSourceInit", "S");
    mediation.Accept("NxIronSourceValidateIntegration");
    mediation.Accept("NxIronSourceGetVersion", "", "local");

    mediation.Accept("NxIronSourceSetVideoCallbacks", "CCC");
    mediation.Accept("NxIronSourceIsVideoAvailable", "", true);
    mediation.Perform("NxIronSourceShowVideoAd", "", [&java](const JavaCall&) { ShowVideo(java); });

    mediation.Accept("NxIronSourceSetInterstitialCallbacks", "CCCC");
    mediation.Accept("NxIronSourceIsInterstitialAvailable", "", false);
    mediation.Accept("NxIronSourceFetchInterstitial");
    mediation.Accept("NxIronSourceShowInterstitial");

    mediation.Accept("NxIronSourceSetBannerCallbacks", "CC");
    mediation.Accept("NxIronSourceLoadBanner", "IIII");
    mediation.Accept("NxIronSourceIsBannerAvailable", "", false);
    mediation.Accept("NxIronSourceShowBanner");
    mediation.Accept("NxIronSourceHideBanner");

    mediation.Accept("NxIronSourceSetOfferwallCallbacks", "CCC");
    mediation.Accept("NxIronSourceShowOfferwall");
    mediation.Accept("NxIronSourceReceiveCredits");
}

// The offer wall's currency, and its reports to the game.
class OfferWall {
public:
    explicit OfferWall(const JavaHalf& java) : java(java) {}

    void ReportInitialized() const { Tell(Initialized, {true}); }
    // The game takes a balance only from the report that the wall has closed.
    void ReportBalance() const { Tell(Dismissed, {Balance()}); }

    void Show() const {
        // The wall opens with the third argument of the latest NxTapjoyInit (signature SZS), or
        // with empty text when there was no such call. Closing is reported by the OK button, whose
        // lambda holds a copy of this small object because the click comes after Show has
        // returned.
        const JavaCall* init = java.LastCall("NxTapjoyInit");
        Tell(Presented, {init ? init->Text(2) : "", true});
        HostOverlay::Instance().Show({.title = "Offers",
                                      .message = "There are no offers today.",
                                      .buttons = {{"OK", Palette::GREEN, [*this] { ReportBalance(); }}}});
    }

    // Never more than there is.
    void Spend(int wanted) const {
        // With a balance of 30, a wish for 50 spends 30 and leaves 0, and a wish for -5 spends
        // nothing. The game is told the amount really taken, after the new balance has been saved.
        const int amount = ClampInt(wanted, 0, Balance());
        ServiceData().Set(OFFER_WALL_BALANCE, Balance() - amount);
        ServiceData().Save();
        Tell(Spent, {amount});
    }

private:
    // Positions in the CCCCC signature of the registering method; reordering these would send
    // reports to the wrong callbacks.
    enum Report { Initialized, Presented, Dismissed, Earned, Spent };

    static int Balance() { return ServiceData().Get<int>(OFFER_WALL_BALANCE); }
    void Tell(Report report, JavaArguments values) const {
        java.Report("NxTapjoySetContentForPlacementCallbacks", report, std::move(values));
    }

    const JavaHalf& java;
};

} // namespace

void DefineAdvertising(JavaHalf& java) {
    DefineMediation(java);

    JavaHalf::Class storeAds(java, "NxAmazonAdsManager");
    storeAds.Accept("NxAmazonAdsSetInterstitialCallbacks", "CCCC");
    storeAds.Accept("NxAmazonAdsSetInterstitialData", "SS");
    storeAds.Accept("NxAmazonAdsInit", "SZ");
    storeAds.Accept("NxAmazonAdsIsInterstitialAvailable", "", false);
    storeAds.Accept("NxAmazonAdsShowInterstitial");

    JavaHalf::Class secondNetwork(java, "NxTapdaqManager");
    secondNetwork.Accept("NxTapdaqSetUserConsent", "Z");
    secondNetwork.Accept("NxTapdaqSetCallbacks", "CCC");
    secondNetwork.Accept("NxTapdaqInit", "SSSZZ");
    secondNetwork.Accept("NxTapdaqIsInterstitialAvailable", "", false);
    // Showing answers false through the first registered callback, so a game that waits for the
    // result can go on.
    secondNetwork.Perform("NxTapdaqShowInterstitial", "",
                          [&java](const JavaCall&) { java.Report("NxTapdaqSetCallbacks", 0, {false}); });
}

void DefineOfferWall(JavaHalf& java) {
    // The handlers copy this local object. The reference inside it stays good, since the Java half
    // that it refers to also owns the handlers.
    const OfferWall wall(java);
    JavaHalf::Class bridge(java, "NxTapjoyManager");
    bridge.Accept("NxTapjoySetUserConsent", "Z");
    bridge.Accept("NxTapjoyInit", "SZS");
    // Two overloads under one name; the extra int decides which of them a call reaches.
    bridge.Accept("NxTapjoyLogEvent", "SSSS");
    bridge.Accept("NxTapjoyLogEvent", "SSSSI");
    // A call is recorded before its handler runs, so this report already finds the callbacks that
    // are just being registered.
    bridge.Perform("NxTapjoySetContentForPlacementCallbacks", "CCCCC",
                   [wall](const JavaCall&) { wall.ReportInitialized(); });
    bridge.Perform("NxTapjoyShowContentForPlacement", "", [wall](const JavaCall&) { wall.Show(); });
    bridge.Perform("NxTapjoyGetCurrencyBalance", "", [wall](const JavaCall&) { wall.ReportBalance(); });
    bridge.Perform("NxTapjoySpendCurrency", "I", [wall](const JavaCall& call) { wall.Spend(call.Get<int>(0)); });
}

} // namespace standins
