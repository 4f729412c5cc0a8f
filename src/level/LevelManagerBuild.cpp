/*
 * Builds what a match is played on and takes it down again. InitLevel resets the state of the
 * match, creates background, board, characters and track, then shows a screen and enters the first
 * state. RestartLevel runs DestroyBuild before it, and RestartGame and RenewLevel wrap that with
 * what surrounds a restart. The penguin and the bear are instantiated and destroyed, while the
 * board, the gryf and the result character go back to pools. buildNumber ties delayed calls to the
 * build that made them.
 */
#include "level/LevelManager.h"

#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "core/scheduling/Scheduler.h"
#include "core/shell/GameManager.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/camera/CameraController.h"
#include "flight/penguin/FlyingCharacter.h"
#include "flight/penguin/ResultFlyingCharacter.h"
#include "level/ContentManager.h"
#include "level/CurrentLevelBoard.h"
#include "level/backgrounds/Background.h"
#include "level/backgrounds/BackgroundManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "obstacles/animals/GryfObstacle.h"
#include "obstacles/terrain/GroundObstacle.h"
#include "progression/bats/BitManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/GUIManager.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

namespace {

constexpr int MATCHES_PER_RARE_SKY_TILE = 3;

// A level not yet presented comes first: even with the flamingo bat the bear then arrives on the
// golf cart.
BearInitType BearEntrance() {
    if (!StatsManager::GameStats().IsNewLevelShowed())
        return BearInitType::AppearOnGolfcart;
    return BitManager::Instance()->CurrentBitType() == BitType::Flamingo ? BearInitType::WaitingFlamingo
                                                                         : BearInitType::None;
}

template <class T>
void ReturnToPool(Ref<T>& component) {
    // The member is emptied before its object leaves, so code that runs meanwhile does not find
    // the leaving object there. An empty reference is skipped.
    if (const Ref<T> leaving = std::exchange(component, {}))
        ObjectPoolHelper::ReturnToPool(leaving->Owner());
}

template <class T>
void DestroyOwner(Ref<T>& component) {
    if (const Ref<T> leaving = std::exchange(component, {}))
        Destroy(leaving->Owner());
}

} // namespace

void LevelManager::InitLevel(bool startImmediatelly) {
    GameStatistics& stats = StatsManager::GameStats();
    // From here on, calls delayed by the previous build no longer run.
    ++buildNumber;
    // Read first, because the board's place, the gryf and the camera target all depend on it.
    currentLevelType = ObstacleGenerator::Instance()->CurrentLevelInfo()->CurrentLevelType();
    SetCurrentLevelState(LevelState::None);
    levelStarted = false;
    isAllowToRestartGame = true;
    resultStep = ResultStep::None;
    obstacleHole = {};
    isLevelReached = false;
    isReviveInSession = false;
    // Distance runs towards negative x: a best distance of 2500 puts the flag at x = -2500.
    bestScoreFlagXPosition = -stats.MaxDistanceInCurrentLevel();
    ProposalManager::Instance()->ResetAdditionalLifes();

    CreateBackground();
    CreateLevelBoard();
    CreateCharacters();
    AllowJokes(false);
    // Drops a change that a tutorial held back earlier, as UnfrazeTutor would carry it into the
    // new level.
    heldChange.reset();
    stats.SetIsGameChestGot(false);
    // Needs the penguin, which the generator is given, so the characters come first.
    CreateTrack();
    stats.IdealKickCount = 0;

    isAllowedToStartPlaying = false;
    CameraController::Instance()->ResetCameraPosition();
    // In a fruit level the camera follows the level's own transform instead of the penguin.
    currentInterestedTransform =
        currentLevelType == LevelType::Fruits ? GetTransform() : currentFlyingCharacter->GetTransform();
    const bool isTutorial = TutorialManager::Instance()->IsHitTutorialActive();
    GUIScreenManager::Instance()->ShowScreen(isTutorial ? GUIScreenType::Game : GUIScreenType::Menu);
    // Comes after the build, so that listeners find it complete, and before StartLevel, which
    // chooses the next state from this one.
    SetCurrentLevelState(isTutorial ? LevelState::TutorialInit : LevelState::GameInit);
    if (startImmediatelly)
        StartLevel();
}

BackgroundType LevelManager::CurrentBackgroundTypeByLevel(int level) const {
    const BackgroundAvailableSettingsContainer* latest = nullptr;
    // The entries may stand in any order, and of two with the same first level the later in the
    // list wins. For level 7 with entries from 0, 10 and 5, the first is taken, the second
    // skipped, and the third replaces the first.
    for (const BackgroundAvailableSettingsContainer& entry : avalibleBackgroundsSettings)
        if (level >= entry.availableFromLevel && (!latest || entry.availableFromLevel >= latest->availableFromLevel))
            latest = &entry;
    return latest ? latest->type : BackgroundType::None;
}

void LevelManager::CreateBackground() {
    GameStatistics& stats = StatsManager::GameStats();
    // Turns the count from 0 into one from 1, with negative values raised to 0 first: -1 and 0
    // both give 1, and 3 gives 4.
    const int level =
        TutorialManager::Instance()->IsHitTutorialActive() ? 0 : std::max(stats.CurrentGenerationLevel(), 0) + 1;
    currentBackground = BackgroundManager::Instance()->CreateBackground(CurrentBackgroundTypeByLevel(level),
                                                                        GetTransform(), true, false);
    if (!currentBackground)
        return;
    using enum SelectableBackgroundLayerType;
    for (const SelectableBackgroundLayerType tile : {Sphinx, Pyramids, Moon})
        currentBackground->CreateSelectableLayer(tile);
    // Holds for builds made with 1, 4 or 7 matches counted, but not with 0 or 3.
    if (stats.MatchesCount() % MATCHES_PER_RARE_SKY_TILE == 1)
        currentBackground->CreateSelectableLayer(DeathStar);
}

void LevelManager::CreateLevelBoard() {
    GameStatistics& stats = StatsManager::GameStats();
    const Ref<Transform> anchor =
        currentLevelType == LevelType::Fruits ? fruitLevelBoardTransform : sequenceLevelBoardTransform;
    currentLevelBoard = ObjectCreator::CreateObject(currentLevelBoardTemplate, anchor);
    currentLevelBoard->Init(stats.CurrentGenerationLevel());
    if (stats.IsNewLevelShowed() && TutorialManager::Instance()->IsHitTutorialFinished())
        currentLevelBoard->Show(true);
}

void LevelManager::CreateCharacters() {
    // The penguin and the bear carry much state, and so are made anew for each match.
    const Ref<ContentManager> content = ContentManager::Instance();
    // DestroyBuild empties both references, so a restart makes new characters. InitLevel without
    // it would keep the present ones and only initialise them again.
    if (!currentFlyingCharacter)
        currentFlyingCharacter = Instantiate(content->FlyingCharacterTemplate(), GetTransform());
    currentFlyingCharacter->InitFlyingCharacter();
    previousCurrentFlyingCharacterXPosition = CurrentFlyingCharacterPosition().x;

    if (!currentBeatingCharacter)
        currentBeatingCharacter = Instantiate(content->BeatingCharactersTemplate(), GetTransform());
    currentBeatingCharacter->InitCharacter(BearEntrance());

    gryf = ObjectCreator::CreateObject(gryfTemplate, GetTransform());
    gryf->Init(ObjectType::Sky, currentLevelType);
}

void LevelManager::CreateTrack() {
    const Ref<ObstacleGenerator> generator = ObstacleGenerator::Instance();
    generator->CreateObstaclesQueue(currentFlyingCharacter);
    // Both are read after the queue is created, since they belong to the new track. An end
    // obstacle must exist, as its position is read unconditionally.
    obstacleHole = generator->CurrentHoleObstacle();
    endLevelPosition = generator->CurrentEndLevelObstacle()->GetTransform()->Position();
}

Ref<GroundObstacle> LevelManager::SharedGroundObstacle() {
    // DestroyBuild leaves this object alone, so Init runs once, with the type of the level that
    // first asked for it.
    if (!groundObstacle) {
        groundObstacle = Instantiate(sharedGroundTemplate, GetTransform());
        groundObstacle->Init(ObjectType::Ground, currentLevelType);
    }
    return groundObstacle;
}

Ref<ResultFlyingCharacter> LevelManager::ResultCharacter() {
    if (!resultCharacter) {
        resultCharacter =
            ObjectCreator::CreateObject(ContentManager::Instance()->ResultFlyingCharacterTemplate(), obstaclesRoot);
        // Needs a hole, so this must not be the first request in a fruit level.
        resultCharacter->GetTransform()->SetPosition(obstacleHole->GetTransform()->Position());
        resultCharacter->Init();
    }
    return resultCharacter;
}

void LevelManager::CallLaterInThisBuild(float delay, Action<> call) {
    // Keeps the number of the build that made the call. One made in build 3 finds 4 after a
    // restart and does nothing.
    const auto callUnlessRebuilt = [this, build = buildNumber, call = std::move(call)] {
        if (build == buildNumber)
            call();
    };
    Scheduler::Instance()->CallMethodWithDelay(this, callUnlessRebuilt, delay);
}

void LevelManager::DestroyBuild() {
    DestroyOwner(currentFlyingCharacter);
    DestroyOwner(currentBeatingCharacter);
    ReturnToPool(currentLevelBoard);
    ReturnToPool(resultCharacter);
    ReturnToPool(gryf);

    BackgroundManager::Instance()->DestroyBackgrounds();
    CameraController::Instance()->GetTransform()->SetLocalPosition({});
    ObstacleGenerator::Instance()->Clear();
    // The list is emptied before the loop, which walks the old contents, so a change to the list
    // meanwhile cannot disturb it. Empty entries are skipped.
    for (const Ref<SceneObject>& decal : std::exchange(groundCollisions, {}))
        if (decal)
            ObjectPoolHelper::ReturnToPool(decal);
}

void LevelManager::RestartLevel() {
    beathsPerSession = 0;
    isBestScoreReached = false;
    HoldInputForResults(false);
    ShowMiniHelp(false);
    // Must precede InitLevel, which would otherwise reuse the old characters and overwrite the
    // references to pooled objects before they were returned.
    DestroyBuild();
    InitLevel(true);
}

void LevelManager::RestartGame() {
    // A claimed chest leaves the level through its reward screen, without FinishLevel.
    if (resultStep == ResultStep::ResultsQueued)
        CountDistanceInDay();
    GameManager::Instance()->ChangeTimeScale(1);
    RestartLevel();
    ProposalManager::Instance()->ShowProposalPopup();
    OnGameRestart.Raise();
}

void LevelManager::RenewLevel() {
    // Until the hit tutorial is finished, the player goes back to the game screen rather than the
    // menu.
    if (TutorialManager::Instance()->IsHitTutorialFinished()) {
        RestartGame();
        ChangeScreen(GUIScreenType::Menu, false);
    } else {
        ChangeScreen(GUIScreenType::Game, false);
        RestartGame();
    }
}
