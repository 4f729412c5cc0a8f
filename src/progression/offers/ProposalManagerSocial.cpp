/*
 * Picks the popup that asks something of the player after a match, and runs the free upgrade
 * offered for a social action. Both walk a priority list through GetAvailablePopup, where
 * IsPopupAvailable judges one type at a time. ShowProposalPopup adds what it showed to
 * offeredPopups, which later tests read. RecalculateFreeUpgrades withdraws or starts the upgrade
 * offer when the match count changes and after a claim, timing it by match numbers kept in the
 * game statistics.
 */
#include "progression/offers/ProposalManager.h"

#include "core/CustomDebug.h"
#include "core/utility/ArrayExtention.h"
#include "platform/ads/AdvertisingManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "platform/social/NxPromoFetchManager.h"
#include "platform/social/RateMeManager.h"
#include "platform/social/SubscribeManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "ui/popups/GUIPopupManager.h"

using namespace engine;

std::string ProposalManager::SocialUrlLink() {
    return NxPromoFetchManager::PromoFetcherActiveUnit(NxPromoFetchManager::PLACEMENT_PERIODICAL_SHOW).promoURL;
}

bool ProposalManager::IsOfferwallAvailable() const {
    // There is no wall until NxTapjoySettings has an appKey.
    return AdvertisingManager::IsOfferwallAvailable() &&
           StatsManager::CommonStats().HoursSinceFirstLaunch() >= minHoursForFirstOfferWall;
}

bool ProposalManager::IsOfferwallProposalAvailable() const {
    return IsOfferwallAvailable() &&
           StatsManager::CommonStats().HoursSinceLastOfferwallProposal() >= static_cast<float>(hoursBetweenOfferWalls);
}

bool ProposalManager::IsPopupAvailable(GUIPopupType type, bool isSocialUpgrade) const {
    const TimeSpan sinceSocialAction = DateTime::Now() - StatsManager::GameStats().LastInstagrammShowDateTime();
    const bool isCool = sinceSocialAction.TotalHours() > cooldawnShowInstagram;
    const bool isFresh = !offeredPopups.Contains(type);
    switch (type) {
    case GUIPopupType::RateUs: return !isSocialUpgrade && isFresh && RateMeManager::Instance()->IsRateMeAvailable();
    // Subscribe skips the isFresh test, so it can return after being offered, once the cooldown
    // has passed.
    case GUIPopupType::Subscribe: return isCool && SubscribeManager::Instance()->IsSubscribeUpgradeAvailable();
    case GUIPopupType::Like:
    case GUIPopupType::Comment: return isFresh && isCool && !SocialUrlLink().empty();
    case GUIPopupType::OfferwallAdvice: return isFresh && IsOfferwallProposalAvailable();
    // A type added to a priority list in content stays hidden until it has a case here.
    default: return false;
    }
}

GUIPopupType ProposalManager::GetAvailablePopup(const std::vector<GUIPopupType>& priority, bool isSocialUpgrade) const {
    const auto found =
        std::ranges::find_if(priority, [&](GUIPopupType type) { return IsPopupAvailable(type, isSocialUpgrade); });
    if (found == priority.end())
        return GUIPopupType::None;
    if (*found == GUIPopupType::OfferwallAdvice)
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::OFFERWALL_POPUP_SHOW);
    return *found;
}

void ProposalManager::ShowProposalPopup() {
    const int sinceFirst = StatsManager::GameStats().MatchesCount() - minimumMatchesForProposalPopups;
    // With a minimum of 5 and 3 matches between, popups come due after matches 5, 8 and 11. The
    // test for below 0 is needed because -3 % 3 is 0 as well.
    if (sinceFirst < 0 || sinceFirst % matchesBetweenProposalPopups != 0)
        return;
    const GUIPopupType type = GetAvailablePopup(popupsPriority, false);
    if (type == GUIPopupType::None)
        return;
    GUIPopupManager::Instance()->ShowPopup(type);
    if (type == GUIPopupType::OfferwallAdvice)
        StatsManager::CommonStats().LastOfferwallProposal.Set(DateTime::Now());
    offeredPopups.Append(type);
}

GUIPopupType ProposalManager::GetAvailableUpgradePopup(bool isSocialUpgrade) const {
    return GetAvailablePopup(upgradePopupsPriority, isSocialUpgrade);
}

bool ProposalManager::IsSocialProposalAvailable() const {
    const GameStatistics& stats = StatsManager::GameStats();
    const int matches = stats.MatchesCount();
    // The two waits differ at the edge, >= against >. With both at 2, an offer that lapsed at
    // match 10 can return at 12, while one claimed at match 10 waits until 13.
    return matches >= minMatchesForSocialUpgrades &&
           matches - stats.LastSocialUpgradeMatchNumber() >= matchesToShowFreeUpgrade &&
           matches - stats.FreeUpgradeClaimMatch() > matchesWaitFreeUpgradesAfterSkip &&
           GetAvailableUpgradePopup(true) != GUIPopupType::None;
}

// An offer stays for the match in which it appeared and the next.
void ProposalManager::RecalculateFreeUpgrades() {
    const GameStatistics& stats = StatsManager::GameStats();
    const int matches = stats.MatchesCount();
    // An offer from match 10 survives 11 and goes at 12, or sooner if its conditions fail.
    if (stats.IsSocialUpgradeShowing() &&
        (matches - stats.SocialUpgradeShowMatchNumber() > 1 || !IsSocialProposalAvailable())) {
        stats.IsSocialUpgradeShowing.Set(false);
        // Restarts the wait in IsSocialProposalAvailable, so with matchesToShowFreeUpgrade above 0
        // the block below cannot bring a new offer in this same call.
        stats.LastSocialUpgradeMatchNumber.Set(matches);
        // Saved before the type is cleared, because GetRandomFreeUpgrade leaves this type out of
        // the next draw.
        stats.LastSkipedUpgradeType.Set(CurrentSocialUpgradeType());
        CurrentSocialUpgradeType.Set(UpgradeType::None);
    }
    if (!stats.IsSocialUpgradeShowing() && IsSocialProposalAvailable()) {
        stats.IsSocialUpgradeShowing.Set(true);
        stats.SocialUpgradeShowMatchNumber.Set(matches);
        CurrentSocialUpgradeType.Set(GetRandomFreeUpgrade());
    }
}

UpgradeType ProposalManager::GetRandomFreeUpgrade() {
    std::vector<UpgradeType> types;
    for (const Ref<UpgradeInfo>& upgrade : UpgradeManager::Instance()->UnfinishedMenuUpgrades())
        if (upgrade->Type() != StatsManager::GameStats().LastSkipedUpgradeType())
            types.push_back(upgrade->Type());
    return ArrayExtention::RandomObject(types);
}

void ProposalManager::ClaimFreeUpgrade() {
    // Has to come first: it makes the matches since the claim 0, so IsSocialProposalAvailable
    // fails and the recalculation withdraws the offer on show. The upgrade itself is not granted
    // here.
    StatsManager::GameStats().FreeUpgradeClaimMatch.Set(StatsManager::GameStats().MatchesCount());
    RecalculateFreeUpgrades();
}

UpgradeType ProposalManager::GenerateProposalUpgrade() {
    // A type already on offer is logged and then replaced all the same.
    if (CurrentSocialUpgradeType() != UpgradeType::None)
        CustomDebug::Log("Check logic!");
    CurrentSocialUpgradeType.Set(GetRandomFreeUpgrade());
    return CurrentSocialUpgradeType();
}
