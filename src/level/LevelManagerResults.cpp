/*
 * Takes a match from the swing to the next level. The bat's hit starts the flight, and the
 * penguin's stop either gives another shot or finishes the level. EnterLevelFinish then counts a
 * win or a loss, holds input and, after a delay, asks for the result popups, which a revive offer
 * may come before. As popups hide, ContinueResults moves resultStep on, until FinishLevel changes
 * the screen and restarts the game. The order of these steps matters, since resultStep decides
 * which events still count.
 */
#include "level/LevelManager.h"

#include "core/Converter.h"
#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/preferences/CustomPlayerPrefs.h"
#include "core/shell/GameManager.h"
#include "core/utility/ArrayExtention.h"
#include "engine/host/ImmediateGui.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/camera/CameraController.h"
#include "flight/penguin/FlyingCharacter.h"
#include "flight/penguin/ResultFlyingCharacter.h"
#include "level/fruits/FruitLevel.h"
#include "level/generator/ObstacleGenerator.h"
#include "obstacles/ObstacleGeneral.h"
#include "progression/bats/BitManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/rewards/EggManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/ingame/GUIGameChestPopup.h"
#include "screens/ingame/GUIRevivePopup.h"
#include "ui/CustomGUI.h"
#include "ui/GUIManager.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

namespace {

constexpr float BANNER_CHECK_INTERVAL = 0.1f; // seconds
constexpr float LONGEST_BANNER_WAIT = 3;      // seconds, in case a banner never leaves

bool IsAnnouncing() {
    const auto overlay = GUIScreenManager::Instance()->ScreenByType<GUIUniversalScreen>(GUIScreenType::Universal);
    return overlay && overlay->IsActiveAndEnabled() && overlay->IsAnnouncing();
}

} // namespace

namespace {

constexpr int LEVEL_PAID_IN_TUTORIALS = 10; // so that the first upgrade is within reach
constexpr Vector3 PUFF_OFFSET{0, 30, 0};

void PlayPuff(Vector3 position) {
    ParticleSystemManager::Instance()->PlaySystemOnce("FX_Fruit_Penguin_Puff", position + PUFF_OFFSET, {}, {},
                                                      TransformMode::World);
}

void SendMatchResult(const std::string& event, int level) {
    AnalyticsStatistics::SendGameEvent(
        event, {{"level_nm", level}, {"amazing_kick_value", StatsManager::GameStats().IdealKickCount}});
}

} // namespace

void LevelManager::ListenForResults() {
    Listen(BeatingCharacter::OnBeat, &LevelManager::BeatingCharacter_OnBeat);
    Listen(FlyingCharacter::OnReachedLevel, &LevelManager::FlyingCharacter_OnReachedLevel);
    Listen(FlyingCharacter::OnPenguinGoingStop, &LevelManager::FlyingCharacter_OnPenguinGoingStop);
    Listen(GUIRevivePopup::OnReviveResult, [this](bool isRevive, bool isWithCounter) {
        // An answer counts only while the offer stands. SaveMe resets the step, so a second answer
        // does nothing; a refusal is handled in ContinueResults when the popup hides.
        if (isRevive && resultStep == ResultStep::ReviveOffered)
            SaveMe(isWithCounter);
    });
    Listen(GUIGameChestPopup::OnClampedChest, [this](bool isClamped) { isAllowToRestartGame = !isClamped; });
    Listen(CustomGUI::OnDebugGUI(), &LevelManager::CustomGUI_OnDebugGUI);
}

void LevelManager::BeatingCharacter_OnBeat(Vector2 velocity) {
    ++beathsPerSession;
    MissionsManager::Instance()->AddMissionProgress(MissionType::LauchPenguinTimes, 1);
    StatsManager::GameStats().KickCount.Add(1);
    // The state must change before the kick, because a stop is heeded only in PenguinMoving.
    SetCurrentLevelState(LevelState::PenguinMoving);
    currentFlyingCharacter->KickPenguin(velocity);
}

void LevelManager::FlyingCharacter_OnReachedLevel() {
    GameStatistics& stats = StatsManager::GameStats();
    // Lets the first report through and drops repeats, so that one match raises the level only
    // once. StopInFruitLevel also calls this method directly.
    if (std::exchange(isLevelReached, true))
        return;
    gamesInCurrentLevel = 0;
    if (currentLevelType == LevelType::Fruits)
        stats.IsNeedToFeedFamily.Set(true);
    if (!TutorialManager::Instance()->IsHitTutorialActive())
        stats.SetCurrentGenerationLevel(stats.CurrentGenerationLevel() + 1);
}

void LevelManager::FlyingCharacter_OnPenguinGoingStop(bool isInObstacle) {
    // A penguin at the end of its slide says so on every frame.
    if (currentLevelState != LevelState::PenguinMoving)
        return;
    if (currentLevelType == LevelType::Sequence)
        StopInSequenceLevel(isInObstacle);
    else if (currentLevelType == LevelType::Fruits)
        StopInFruitLevel();
}

void LevelManager::StopInSequenceLevel(bool isInHole) {
    // BeatingCharacter_OnBeat has already counted the shot that just ended. With three attempts, a
    // miss on the second shot leaves one more, and a miss on the third finishes the level.
    const bool hasShotLeft = !isInHole && beathsPerSession < shotAttemptsInSession;
    SetCurrentLevelState(hasShotLeft ? LevelState::WaitingAppearCharacters : LevelState::LevelFinish);
    if (isInHole &&
        EggManager::Instance()->IsEggAvailableToShowInLevel(StatsManager::GameStats().CurrentGenerationLevel() + 1))
        ResultCharacter()->PlayAppear();
}

// Three outcomes: with all fruits picked the level is reached, with some picked by this hit the
// penguin goes back for another, and with none picked the level finishes as it stands.
void LevelManager::StopInFruitLevel() {
    const Ref<FruitLevel> ring = ObstacleGenerator::Instance()->CurrentRotateParent();
    if (ring->IsAllFruitsPicked()) {
        FlyingCharacter_OnReachedLevel();
    } else if (ring->PickedFruitsPerHit() > 0) {
        // One puff where the penguin vanishes and one at the origin, where it is put back. The
        // first must come before the move, as it reads the current position.
        PlayPuff(CurrentFlyingCharacterPosition());
        PlayPuff({});
        currentFlyingCharacter->GetTransform()->SetPosition({});
        currentFlyingCharacter->ResetFlip();
        SetCurrentLevelState(LevelState::WaitingAppearCharacters);
        SetCurrentLevelState(LevelState::WaitingKickInGame);
        // Without this return the match would fall through to LevelFinish although another kick is
        // due.
        return;
    }
    SetCurrentLevelState(LevelState::LevelFinish);
}

void LevelManager::EnterLevelFinish() {
    resultStep = ResultStep::Judged;
    // Reaching the level has set this to zero, so a win leaves it at 1. Losses keep adding up, and
    // TryOfferRevive uses the sum to space out its offers.
    ++gamesInCurrentLevel;
    BitManager::Instance()->IncrementCountPlayedGamesWithBit(BitManager::Instance()->CurrentBitType(), 1);
    // Must be read before CountWin, which may finish the first hit tutorial. Read later, the win
    // that ends that tutorial would already ask for the map.
    isNeedToShowMap = isLevelReached && TutorialManager::Instance()->IsFirstHitTutorialFinished();

    HoldInputForResults(true);
    CallLaterInThisBuild(delayBeforeShowLevelProgressPopup, [this] { ShowResultsAfterBanners(LONGEST_BANNER_WAIT); });
    if (isLevelReached)
        CountWin();
    else
        CountLoss();
}

// The result's dimmer would cover a banner halfway through its words, so the result waits for it to leave.
void LevelManager::ShowResultsAfterBanners(float longestWait) {
    // Each check takes 0.1 from the time left, so a banner that stays holds the results back for
    // about 30 checks, or 3 seconds.
    if (longestWait > 0 && IsAnnouncing()) {
        CallLaterInThisBuild(BANNER_CHECK_INTERVAL,
                             [this, longestWait] { ShowResultsAfterBanners(longestWait - BANNER_CHECK_INTERVAL); });
        return;
    }
    // Input comes back only after the popups have been asked for, so a touch can't reach the level
    // in between.
    RunGuarded([this] { ShowResultPopups(true); });
    HoldInputForResults(false);
}

// The wait for the results runs in game time. A popup that pauses the game over it (the offline earnings after a return
// from the background) must still take its touches, or neither could ever end.
void LevelManager::HoldInputForResults(bool isHeld) {
    // Remembered even when the game is paused and input stays on, so that GameManager_OnGamePause
    // can take input away once the pause ends.
    isInputHeldForResults = isHeld;
    const Ref<GameManager> shell = GameManager::InstanceIfExist();
    if (isHeld && !(shell && shell->IsGamePaused()))
        GUIManager::InputDisable(this);
    else
        GUIManager::InputEnable(this);
}

// While the results are pending, a pause hands the touches back and its end takes them away again.
// At other times input is left alone.
void LevelManager::GameManager_OnGamePause(bool isPaused) {
    if (!isInputHeldForResults)
        return;
    if (isPaused)
        GUIManager::InputEnable(this);
    else
        GUIManager::InputDisable(this);
}

void LevelManager::CountWin() {
    GameStatistics& stats = StatsManager::GameStats();
    // Outside the hit tutorial, reaching the level has already raised the number, so a win that
    // moved it from 4 to 5 is reported as level 4.
    const int wonLevel = stats.CurrentGenerationLevel() - 1;
    AnalyticsStatistics::SendGameEvent(
        "matches_level_completed",
        {{"level_nm", wonLevel}, {"matches_count", stats.MatchesCount() - stats.PrevLevelMatchesCount()}});
    stats.FailedAttemptsCount = 0;
    SendMatchResult("match_win", wonLevel);
    CallLaterInThisBuild(delayBeforeShowLevelAnnouncer, [this] {
        ShowAnnouncer(beathsPerSession == 1 ? AnnouncerType::HoleInOne : AnnouncerType::LevelCompleted);
        SoundManager::Instance()->PlaySound("penguin_say_lvl_complete");
    });
    stats.MaxDistanceInCurrentLevel.Set(0);

    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    // One win finishes one tutorial: the first win marks the first, and a later win marks the
    // second.
    if (tutorials->IsFirstHitTutorialFinished())
        tutorials->SetIsSecondHitTutorialFinished(true);
    else
        tutorials->SetIsFirstHitTutorialFinished(true);
    // Stored after the event above, which needs the old value. With 25 matches now and 18 at the
    // last win, the event sends 7.
    stats.PrevLevelMatchesCount.Set(stats.MatchesCount());
}

void LevelManager::CountLoss() {
    GameStatistics& stats = StatsManager::GameStats();
    // Losses during the tutorials don't count toward the failures that ShouldShowUpgradeTutorial
    // looks at.
    if (AreTutorialsFinished())
        ++stats.FailedAttemptsCount;
    SendMatchResult("match_lose", stats.CurrentGenerationLevel());
    const float screenLeft = CameraController::ScreenToWorldPoint({}).x;
    // The flight runs toward lower x, so a hole to the right of the screen's left edge is one that
    // the penguin came near or passed.
    if (obstacleHole && obstacleHole->GetTransform()->Position().x > screenLeft)
        ShowAnnouncer(AnnouncerType::SoClose);
    if (stats.MaxDistanceInCurrentLevel() < distance)
        stats.MaxDistanceInCurrentLevel.Set(distance);
}

void LevelManager::ShowResultPopups(bool allowToProvideRevivePopup) {
    // While the offer stands, no result popup is queued. ContinueResults calls again with false
    // after a refusal, so the same finish isn't offered twice.
    if (allowToProvideRevivePopup && TryOfferRevive())
        return;
    const Ref<GUIPopupManager> popups = GUIPopupManager::Instance();
    popups->ShowPopup(GUIPopupType::LevelProgressPopup);
    // The wish for the map is used up here, so another call can't queue it twice.
    if (std::exchange(isNeedToShowMap, false))
        popups->ShowPopup(GUIPopupType::MapPopup);
    if (StatsManager::GameStats().IsGameChestGot())
        popups->ShowPopup(GUIPopupType::GameChest);
    // Set last, because from this step on ContinueResults may leave the level as soon as no popup
    // is open or queued.
    resultStep = ResultStep::ResultsQueued;
}

// Offers a revive once per session, for a level not reached and of an allowed type. Returns true
// when the offer was made, and the results must then wait for the answer.
bool LevelManager::TryOfferRevive() {
    if (isLevelReached || isReviveInSession ||
        !ArrayExtention::ArrayContains(allowedReviveLevelTypes, currentLevelType))
        return false;
    // With gamesToShowRevivePopup at 3, this holds on the 3rd, 6th and 9th finish in a level. On
    // the others the offer needs a revive left for today.
    const bool isVideoDue = gamesInCurrentLevel > 0 && gamesInCurrentLevel % gamesToShowRevivePopup == 0;
    if (!isVideoDue && ProposalManager::Instance()->CountAllowedReviveToday() < 1)
        return false;
    resultStep = ResultStep::ReviveOffered;
    waitingReviveIsWithCounter = !isVideoDue;
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::RevivePopup);
    // The popup may not be there yet if another one is in front. The value then stays in
    // waitingReviveIsWithCounter, and ContinueResults tries again whenever another popup hides.
    InitRevivePopup();
    return true;
}

void LevelManager::InitRevivePopup() {
    const auto popup = GUIPopupManager::Instance()->PopupByType<GUIRevivePopup>(GUIPopupType::RevivePopup);
    // Taking the value empties the optional, so the popup is set up only once per offer.
    if (popup && waitingReviveIsWithCounter)
        popup->Init(*std::exchange(waitingReviveIsWithCounter, std::nullopt));
}

// Puts the penguin back into the same match. isReviveInSession blocks a second offer, and the step
// returns to None so that popups hiding later don't drive the results on.
void LevelManager::SaveMe(bool isWithCounter) {
    const Ref<ProposalManager> proposals = ProposalManager::Instance();
    isReviveInSession = true;
    resultStep = ResultStep::None;
    proposals->AddAdditionalLife();
    currentFlyingCharacter->RevivePenguin();
    SetCurrentLevelState(LevelState::WaitingAppearCharacters);
    // A revive with a counter uses up one of today's. The other kind takes back the finish that
    // EnterLevelFinish counted.
    if (isWithCounter)
        proposals->SetCountAllowedReviveToday(proposals->CountAllowedReviveToday() - 1);
    else
        --gamesInCurrentLevel; // it is counted when it finishes again
}

// Called with the popup that has just hidden. While a revive is offered, hiding that popup means a
// refusal and brings the results; with the results queued, the level is left once nothing is open
// or queued, the chest isn't clamped and the popup wasn't EggPopup.
void LevelManager::ContinueResults(GUIPopupType hiddenPopup) {
    if (resultStep == ResultStep::ReviveOffered) {
        if (hiddenPopup == GUIPopupType::RevivePopup)
            ShowResultPopups(false);
        else
            InitRevivePopup();
    } else if (resultStep == ResultStep::ResultsQueued && isAllowToRestartGame && !IsPopupOpenOrQueued() &&
               hiddenPopup != GUIPopupType::EggPopup) {
        FinishLevel();
    }
}

void LevelManager::FinishLevel() {
    // Leaving matches no branch in ContinueResults, so a popup that hides from now on can't finish
    // the level a second time.
    resultStep = ResultStep::Leaving;
    if (EggManager::Instance()->IsWaitingEggReady() || StatsManager::GameStats().IsNeedToFeedFamily())
        GUIScreenManager::Instance()->EnqueueScreenToShow(GUIScreenType::Home, {}, true);
    CountDistanceInDay();

    // Captured by value in the callback, so that the missions popup follows the same choice as the
    // screen, even if the tutorial state changes meanwhile.
    const bool isToMenu = TutorialManager::Instance()->IsHitTutorialFinished();
    const auto rebuild = [this, isToMenu](Ref<GUIControl>) {
        if (isToMenu && MissionsManager::Instance()->MissionsCountWithProgress(MissionProgressType::Reached) > 0)
            GUIPopupManager::Instance()->ShowPopup(GUIPopupType::DailyMissionsPopup);
        RestartGame();
    };
    ChangeScreen(isToMenu ? GUIScreenType::Menu : GUIScreenType::Game, true, {this, rebuild});
}

void LevelManager::CountDistanceInDay() {
    GameStatistics& stats = StatsManager::GameStats();
    // The fraction of a foot is dropped for each match, not for the day's sum: two matches of 10.6
    // feet add 20, not 21.
    stats.SetDistanceInDay(stats.DistanceInDay() + TruncateToInt(Converter::MetersToFoots(distance)));
}

// The curve is read at the level's share of maxLevelForMultiplier: level 20 of 100 gives 0.2. The
// casts matter, as whole-number division would give 0. Levels below 1 count as 1.
float LevelManager::CurrentScoreMultiplierForLevel() const {
    const int level = TutorialManager::Instance()->IsUpgradeTutorialFinished()
                          ? std::max(StatsManager::GameStats().CurrentGenerationLevel(), 1)
                          : LEVEL_PAID_IN_TUTORIALS;
    return scoreMultiplierForLevelCurve.Evaluate(static_cast<float>(level) / static_cast<float>(maxLevelForMultiplier));
}

// True once the player has lost often enough at a low level. CountWin clears FailedAttemptsCount,
// so the losses must come without a win between them.
bool LevelManager::ShouldShowUpgradeTutorial() const {
    GameStatistics& stats = StatsManager::GameStats();
    return AreTutorialsFinished() && stats.MatchesInCurrentSession > 0 &&
           stats.CurrentGenerationLevel() < maxLevelForShowUpgradeTutuor &&
           stats.FailedAttemptsCount >= countAttemptsForShowUpgradeTutor && IsAlowedShowForcedUpgrade();
}

bool LevelManager::IsAlowedShowForcedUpgrade() const {
    return ArrayExtention::ArrayContains(allowedShowForcedUpgradeTypes, currentLevelType);
}

void LevelManager::CustomGUI_OnDebugGUI() {
    GameStatistics& stats = StatsManager::GameStats();
    Rect area{1860, 60, 320, 80};
    const auto button = [&area](std::string_view text) {
        // The area moves before the button is drawn, so the first one sits at y 150 and the next
        // at 240.
        area.y += 90;
        return ImmediateGui::Button(area, text);
    };
    for (const auto& [text, step] : {std::pair{"Level--", -1}, {"Level++", 1}}) {
        if (button(text)) {
            // The level can't go below 0. The restart then rebuilds the level for the new number.
            stats.SetCurrentGenerationLevel(std::max(stats.CurrentGenerationLevel() + step, 0));
            RestartLevel();
        }
    }
    if (button("RESET PRREFS"))
        CustomPlayerPrefs::DeleteAll();
    if (button("SHOW HISTORY"))
        GUIPopupManager::Instance()->ShowPopup(GUIPopupType::HistoryPopup);
    if (button("SHOW BASKET"))
        stats.IsNeedToFeedFamily.Set(true);
}
