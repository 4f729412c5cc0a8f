#include "autoplay/Bot.h"

#include "core/utility/ArrayExtention.h"
#include "engine/host/ImmediateGui.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "level/LevelManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/rewards/EggManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "screens/menu/GUIMenuScreen.h"
#include "screens/menu/GUIProposalControl.h"
#include "screens/menu/GUIUpgradeControl.h"
#include "standins/HostOverlay.h"
#include "ui/GUIManager.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

#include <fmt/core.h>

using namespace engine;

namespace autoplay {
namespace {

// Seconds.
constexpr float GLANCE = 0.1f;
constexpr float PAUSE_AFTER_MOVE = 0.4f;
constexpr float TIME_TO_READ = 1;         // whatever has just come up
constexpr float MAX_TIME_UNCHANGED = 120; // longer than any flight
constexpr float MAX_TIME_PER_MATCH = 600; // catches going round in circles
constexpr float MAX_INCUBATION = 900;

// A miss is off by this many degrees, either way, and short of force by up to this share.
constexpr float MIN_MISS_ANGLE = 6;
constexpr float MAX_MISS_ANGLE = 15;
constexpr float MAX_MISS_FORCE = 0.1f;

// The fields of a popup's buttons, in the order they are tried. When none can be pressed, the popup is closed.
struct Answers {
    GUIPopupType popup;
    std::vector<std::string_view> buttonFields;
};

const std::vector<Answers> ANSWERS = {
    {GUIPopupType::BonusReward, {"claimButton"}},
    {GUIPopupType::DailyMissionsPopup, {"claimButton"}},
    {GUIPopupType::DailyTournamentRewardPopup, {"claimButton"}},
    {GUIPopupType::EggPopup, {"rewardConfirmButton", "button"}},
    {GUIPopupType::GameChest, {"claimButton"}},
    {GUIPopupType::GameFinish, {"okButton"}},
    {GUIPopupType::LevelProgressPopup, {"claimXButtonList", "claimButtonList"}},
    {GUIPopupType::MapPopup, {"scrollButton"}},
    {GUIPopupType::MoneyOffline, {"claimXButtonList", "claimButtonList"}},
    {GUIPopupType::OfferwallReward, {"claimButton"}},
    {GUIPopupType::PinataPopup, {"rewardConfirmButton", "button"}},
    {GUIPopupType::RevivePopup, {"reviveButton"}},
};

bool IsLaunched() {
    return GUIPopupManager::InstanceIfExist() && GUIScreenManager::InstanceIfExist() && LevelManager::InstanceIfExist();
}

const standins::Dialog* OpenDialog() {
    return standins::HostOverlay::Instance().VisibleDialog();
}

Ref<GUIPopup> TopPopup() {
    return ArrayExtention::LastObject(GUIPopupManager::Instance()->ActivePopups());
}

int MatchesPlayed() {
    return GameStatistics().MatchesCount();
}

// Started in this run. Unlike the stored count, it grows also on a save that holds the most matches that it can.
int MatchesStarted() {
    return StatsManager::InstanceIfExist() ? StatsManager::GameStats().MatchesInCurrentSession : 0;
}

bool IsOfferReady() {
    if (TutorialManager::Instance()->IsUpgradeTutorialActive())
        return false;
    const MenuScreenProposalType offer = GUIProposalControl::CurrentMenuProposalType();
    return offer == MenuScreenProposalType::DailyGift ||
           (offer == MenuScreenProposalType::FreeChest && ProposalManager::Instance()->IsFreeChestAvailable());
}

// The one that the game insists on; or else, for a player who likes to, the cheapest within his means. A card that
// offers its upgrade for a post in its place has no button to buy it with.
Ref<GUIUpgradeControl> UpgradeToBuy(const GUIMenuScreen& menu, bool buysFreely) {
    const auto price = [](Ref<GUIUpgradeControl> card) { return card->CurrentUpgradeInfo()->CurrentPrice(); };
    Ref<GUIUpgradeControl> cheapest;
    for (const Ref<GUIMovingMenuControl>& any : menu.Cards()) {
        const Ref<GUIUpgradeControl> card = any.As<GUIUpgradeControl>();
        if (card && card->IsDemanded())
            return card;
        if (card && buysFreely && card->IsPurchaseAvailable() && !card->IsUpgradeCompleted() &&
            !card->IsSocialUpgradeAvailable() && (!cheapest || price(card) < price(cheapest)))
            cheapest = card;
    }
    return cheapest;
}

// Notices when something has kept its value for too long.
template <class Value>
class Watchdog {
public:
    // Seconds since the value last changed.
    float AgeOf(const Value& value) {
        if (std::exchange(last, value) != value)
            since = Time::RealElapsed();
        return static_cast<float>(Time::RealElapsed() - since);
    }

private:
    Value last{};
    double since = Time::RealElapsed();
};

} // namespace

Bot::Bot(std::function<void()> tick, Habits habits, int seed)
    : player(std::move(tick)), habits(habits), random(~static_cast<std::uint64_t>(seed)) {}

void Bot::PlayUntil(const std::function<bool()>& isDone) {
    Watchdog<std::string> situation;
    Watchdog<int> match;
    while (!isDone()) {
        // A purchase is a move on, though it changes nothing else that is seen.
        const float age = situation.AgeOf(fmt::format("{}, {} coins", Situation(), Coins()));
        if (age > MAX_TIME_UNCHANGED || match.AgeOf(MatchesStarted()) > MAX_TIME_PER_MATCH)
            throw std::runtime_error("Stalled at " + Situation());
        player.Wait(age >= TIME_TO_READ && TryMove() ? PAUSE_AFTER_MOVE : GLANCE);
    }
}

// Each visit home hatches an egg, or the next one does. A lesson that holds the menu is played first, as it would be
// before a match. Whatever else keeps the player from going home is a stall, which PlayUntil cannot notice: it stops as
// soon as the menu is up.
void Bot::HatchEggs() {
    const auto isFreeToLeave = [] { return IsInMenu() && !TutorialManager::Instance()->IsUpgradeTutorialActive(); };
    const auto pending = [] { return EggManager::Instance()->PendingEggsCount(); };
    int visits = 0;
    Watchdog<int> sinceVisit;
    for (PlayUntil(isFreeToLeave); pending() > 0; PlayUntil(isFreeToLeave)) {
        player.Wait(TIME_TO_READ);
        if (player.TryPress(*GUIScreenManager::Instance()->ScreenByType(GUIScreenType::Menu), "homeButton")) {
            ++visits;
            player.WaitUntil(
                "an egg to hatch", [] { return static_cast<bool>(TopPopup()); }, MAX_INCUBATION);
        } else if (sinceVisit.AgeOf(visits) > MAX_TIME_UNCHANGED) {
            throw std::runtime_error(fmt::format("Stalled at {}, kept from going home to hatch an egg", Situation()));
        }
    }
}

float Bot::Coins() {
    return StatsManager::InstanceIfExist() ? StatsManager::CommonStats().Coins() : 0;
}

bool Bot::IsInMenu() {
    return IsLaunched() && !OpenDialog() && GUIScreenManager::Instance()->CurrentScreenType() == GUIScreenType::Menu &&
           Player::CanStartMatch();
}

bool Bot::IsAboutToKick() {
    return IsLaunched() && !OpenDialog() && GUIScreenManager::Instance()->CurrentScreenType() == GUIScreenType::Game &&
           Player::CanKick();
}

std::string Bot::Situation() {
    if (const standins::Dialog* dialog = OpenDialog())
        return fmt::format("the dialog \"{}\"", dialog->title);
    if (!IsLaunched())
        return "the launch";
    const Ref<LevelManager> level = LevelManager::Instance();
    const Ref<GUIPopup> popup = TopPopup();
    return fmt::format("screen {}, popup {}, state {}, match {}, shot {}{}",
                       EnumName(GUIScreenManager::Instance()->CurrentScreenType()),
                       EnumName(popup ? popup->PopupType() : GUIPopupType::None), EnumName(level->CurrentLevelState()),
                       MatchesPlayed(), level->BeathsPerSession(), GUIManager::IsInputLocked() ? ", input locked" : "");
}

bool Bot::TryMove() {
    if (OpenDialog())
        return TryAnswerDialog();
    if (!IsLaunched() || GUIManager::IsInputLocked())
        return false;
    const Ref<GUIPopup> popup = TopPopup();
    return popup ? TryAnswerPopup(*popup) : TryUseScreen();
}

// The rightmost button agrees; a dialog without any closes by itself.
bool Bot::TryAnswerDialog() {
    const std::vector<standins::Dialog::Button>& buttons = OpenDialog()->buttons;
    const std::optional<Vector2> place =
        buttons.empty() ? std::nullopt : ImmediateGui::FindControl(buttons.back().label);
    if (place)
        player.Tap(*place);
    return place.has_value();
}

bool Bot::TryAnswerPopup(const GUIPopup& popup) {
    if (const Answers* answers = ArrayExtention::FindBy(ANSWERS, &Answers::popup, popup.PopupType()))
        for (const std::string_view field : answers->buttonFields)
            if (player.TryPress(popup, field))
                return true;
    return player.TryPress(popup, "closeButton");
}

bool Bot::TryUseScreen() {
    const Ref<GUIScreenManager> screens = GUIScreenManager::Instance();
    const Ref<GUIScreen> screen = screens->ScreenByType(screens->CurrentScreenType());
    switch (screens->CurrentScreenType()) {
    case GUIScreenType::Menu: return TryUseMenu(*screen.As<GUIMenuScreen>());
    case GUIScreenType::Game: return TryPlayMatch(*screen);
    case GUIScreenType::DailyGift: return player.TryPress(*screen, "claimButton");
    case GUIScreenType::Home:
        return !EggManager::Instance()->IsWaitingEggReady() && player.TryPress(*screen, "startButton");
    default: return false;
    }
}

bool Bot::TryUseMenu(const GUIMenuScreen& menu) {
    if (!Player::CanStartMatch())
        return false;
    if (const Ref<GUIUpgradeControl> upgrade = UpgradeToBuy(menu, habits.buysUpgrades))
        return TryUseCard(*upgrade, "upgradeButton");
    if (IsOfferReady())
        return TryUseCard(*menu.Cards().back(), "proposalButton");
    player.TapPlayfield();
    return true;
}

bool Bot::TryUseCard(const GUIMovingMenuControl& card, std::string_view buttonField) {
    return player.TryPress(card, card.IsVisible() ? buttonField : "iconButton");
}

bool Bot::TryPlayMatch(const Component& gameScreen) {
    if (player.TryPress(gameScreen, "closeAnimatedTutorialButton"))
        return true;
    if (!Player::CanKick())
        return false;
    player.Kick(ChooseAim());
    return true;
}

Aim Bot::ChooseAim() {
    Aim aim = LevelManager::Instance()->CurrentLevelType() == LevelType::Fruits ? player.FruitAim() : player.IdealAim();
    // A lesson would not let go of a miss.
    if (TutorialManager::Instance()->IsHitTutorialFinished() && random.Range(0, 1) < habits.missChance) {
        aim.elevation += Sign(random.Range(-1, 1)) * random.Range(MIN_MISS_ANGLE, MAX_MISS_ANGLE);
        aim.force -= random.Range(0, MAX_MISS_FORCE);
    }
    return aim;
}

} // namespace autoplay
