/*
 * Defines the sharing, promotion and game service classes. Most requests are declined or accepted
 * without effect, and those that carry a callback for their result get an answer, so that the game
 * does not wait for one. Two methods do more: one opens a link through the application, and the
 * other describes a promotion from the link in the settings.
 */
#include "standins/java/JavaClasses.h"

#include "core/json/JsonConvert.h"
#include "engine/host/Application.h"
#include "platform/social/NxPromoFetchManager.h"
#include "platform/social/NxPromoFetchSettings.h"

using namespace engine;

namespace standins {
namespace {

// There is no share sheet: it does not open, and counts as dismissed.
void DeclineShare(const JavaCall& call) {
    // Both overloads begin with three callbacks, so one handler serves both. The first callback is
    // left alone; the second gets false and the third an empty text.
    call.Answer(1, {false});
    call.Answer(2, {""});
}

// Reads the setting at each call, so a changed link takes effect at once. The argument makes no
// difference to the result.
JavaValue ActivePromotion(const JavaCall& /*call*/) {
    const std::string& link = NxPromoFetchSettings::Instance()->LocalLink();
    return link.empty() ? "" : JsonConvert::SerializeObject(NxPromoFetcherUnit{link});
}

} // namespace

void DefineSocial(JavaHalf& java) {
    JavaHalf::Class sharing(java, "NxSharingManager");
    sharing.Accept("NxSharingManagerInit");
    // The overloads differ in length, five arguments against six, so a call can fit only one of
    // them.
    sharing.Perform("NxSharingManagerShare", "CCCBS", &DeclineShare);
    sharing.Perform("NxSharingManagerShare", "CCCSSB", &DeclineShare);
    sharing.Perform("NxSharingOpenInstagramLink", "S",
                    [](const JavaCall& call) { Application::OpenUrl(call.Text(0)); });

    JavaHalf::Class promotions(java, "NxPromoFetchManager");
    promotions.Accept("NxPromoFetcherLinksRequest", "SS");
    promotions.Compute("NxPromoFetcherActiveUnit", "S", &ActivePromotion);
    promotions.Accept("NxPromoFetcherVisitActiveUnit", "IS");
}

// As on a device where nobody is signed in, or can be.
void DefineGameService(JavaHalf& java) {
    // Both the name of the first class and the package of the two after it, which gives names such
    // as com.nxkit.NxSocialGPGS.NxSavedGamesGPGS.
    constexpr auto PACKAGE = "NxSocialGPGS";
    JavaHalf::Class social(java, PACKAGE);
    social.Accept("NxSocialGPGSInit", "S");
    social.Accept("NxSocialGPGSSignOut");
    social.Accept("NxSocialGPGSGetServerAuthCode", "", "");
    social.Accept("NxSocialGPGSHasPermission", "I", false);
    // Reply answers through the last argument, so the callback has to stay at the end of these
    // signatures: index 1 for IC, 4 for SIIIC.
    social.Reply("NxSocialGPGSRequestPermission", "IC", {false});
    social.Reply("NxSocialGPGSUnlockAchievement", "SC", {false});
    social.Reply("NxSocialGPGSLoadAchievements", "C", {""});
    social.Reply("NxSocialGPGSSubmitScore", "JSC", {false});
    social.Reply("NxSocialGPGSLoadScores", "SIIIC", {""});
    social.Accept("NxSocialGPGSShowAchievementsUI");
    social.Accept("NxSocialGPGSShowLeaderboardUI");

    JavaHalf::Class user(java, "NxLocalUserGPGS", PACKAGE);
    // Agrees with the false that NxLocalUserGPGSAuthenticate reports; the two should change
    // together.
    user.Accept("NxLocalUserGPGSIsAuthenticated", "", false);
    user.Accept("NxLocalUserGPGSIsUnderage", "", false);
    user.Reply("NxLocalUserGPGSAuthenticate", "C", {false});
    user.Accept("NxLocalUserGPGSGetCurrentPlayerJSON", "", "");

    JavaHalf::Class savedGames(java, "NxSavedGamesGPGS", PACKAGE);
    savedGames.Accept("NxSavedGamesGPGSInit");
    savedGames.Accept("NxSavedGamesGPGSSetCallbacks", "CC");
    savedGames.Accept("NxSavedGamesGPGSLoadGameProgress");
    savedGames.Accept("NxSavedGamesGPGSSaveGameProgress", "S");
    savedGames.Accept("NxSavedGamesGPGSDeleteGameProgress");
}

} // namespace standins
