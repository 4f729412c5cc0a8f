#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"
#include "level/LevelState.h"
#include "level/LevelType.h"
#include "ui/overlay/AnnouncerType.h"

class Background;
class BeatingCharacter;
class CurrentLevelBoard;
class FlyingCharacter;
class GroundObstacle;
class GryfObstacle;
class GUIControl;
class GUIPopup;
class ObstacleGeneral;
class ResultFlyingCharacter;
class SchedulerTask;
enum class BackgroundType : int;
enum class CharacterInteractType : int;
enum class GUIPopupType : int;
enum class GUIScreenType : int;
enum class UpgradeType : int;

// The level being played. Builds it, moves its world each frame, and leads it from the menu through the shots to the
// results. Every match is played on a new build.
class LevelManager : public SingletonComponent<LevelManager> {
public:
    struct BackgroundAvailableSettingsContainer {
        static void Describe(engine::Fields<BackgroundAvailableSettingsContainer>& fields);

        BackgroundType type{};
        int availableFromLevel = 0; // as the board counts, from 1
    };

    // A node of the tree that idle jokes are drawn from.
    struct InteractTypeAndWeight {
        static void Describe(engine::Fields<InteractTypeAndWeight>& fields);

        float Weight() const { return weight; }

        CharacterInteractType type{};
        float weight = 0;
        bool isLast = false;
        std::vector<InteractTypeAndWeight> childs;
    };

    static void Describe(engine::Fields<LevelManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // The previous state and the new one.
    static inline engine::Event<LevelState, LevelState> OnLevelStateChanged;
    // A tutorial holds a change back: the state the level stays in, and the one that was asked for.
    static inline engine::Event<LevelState, LevelState> OnLevelStateChangedTutorial;
    static inline engine::Event<> OnDynamicInGameStarted;
    static inline engine::Event<> OnGameStart;
    static inline engine::Event<> OnGameRestart;
    // These two carry whole world units.
    static inline engine::Event<float> OnDistanceChanged;
    static inline engine::Event<float> OnCameraDistanceChanged;
    static inline engine::Event<> OnBestScoreReached;
    static inline engine::Event<AnnouncerType> OnAnnounce;

    LevelState CurrentLevelState() const { return currentLevelState; }
    void SetCurrentLevelState(LevelState state);
    bool IsLevelStopedByTutorial() const { return heldChange.has_value(); }
    // Applies the change that a tutorial held back, if there is one.
    void UnfrazeTutor();

    // A level that does not start at once does when the last popup has closed.
    void InitLevel(bool startImmediatelly);
    void StartLevel();
    // Starts a match.
    void StartPlayerPlaying(bool needChangeScreen);
    void UpdateLevel(float deltaTime);

    void ShowResultPopups(bool allowToProvideRevivePopup);
    // One more shot: one of the day's free ones, or else paid for with a video.
    void SaveMe(bool isWithCounter);
    // Leaves for the menu, and rebuilds the level on the way.
    void FinishLevel();
    void RestartGame();
    void RestartLevel();
    void RenewLevel();

    void ShowAnnouncer(AnnouncerType announcerType);
    // The hint that shows how to swipe.
    void ShowMiniHelp(bool isShowed, bool withDelay = false);
    bool IsNeedShowMiniHelp() const { return isNeedShowMiniHelp; }

    LevelType CurrentLevelType() const { return currentLevelType; }
    BackgroundType CurrentBackgroundTypeByLevel(int level) const;
    engine::Ref<FlyingCharacter> CurrentFlyingCharacter() const { return currentFlyingCharacter; }
    // Zero without a penguin.
    engine::Vector3 CurrentFlyingCharacterPosition() const;
    engine::Ref<BeatingCharacter> CurrentBeatingCharacter() const { return currentBeatingCharacter; }
    engine::Ref<GryfObstacle> Gryf() const { return gryf; }
    engine::Ref<Background> CurrentBackground() const { return currentBackground; }
    // None in a fruit level.
    engine::Ref<ObstacleGeneral> ObstacleHole() const { return obstacleHole; }
    engine::Vector3 EndLevelPosition() const { return endLevelPosition; }
    engine::Ref<engine::Transform> ObstaclesRoot() const { return obstaclesRoot; }
    engine::Ref<GryfObstacle> GryfTemplate() const { return gryfTemplate; }
    engine::Ref<GroundObstacle> SharedGroundTemplate() const { return sharedGroundTemplate; }
    // These two are made on first use. The ground outlives every build.
    engine::Ref<GroundObstacle> SharedGroundObstacle();
    engine::Ref<ResultFlyingCharacter> ResultCharacter();

    // The marks on the ground. Whatever is listed here goes back to its pool with the build.
    std::vector<engine::Ref<engine::SceneObject>>& GroundCollisions() { return groundCollisions; }
    engine::Ref<engine::Transform> GroundCollisionsParent() const { return groundCollisionsParent; }
    float BackgroundSpeedParalaxFactor() const { return backgroundSpeedParalaxFactor; }

    bool IsAllowedToStartPlaying() const { return isAllowedToStartPlaying; }
    bool IsLevelReached() const { return isLevelReached; }
    bool IsBestScoreReached() const { return isBestScoreReached; }
    // Shots made, and shots allowed, in a match.
    int BeathsPerSession() const { return beathsPerSession; }
    int ShotAttemptsInSession() const { return shotAttemptsInSession; }
    // World units, over all the shots of the match.
    float Distance() const { return distance; }
    float CameraDistance() const { return cameraDistance; }
    float CurrentScoreMultiplierForLevel() const;
    bool ShouldShowUpgradeTutorial() const;
    bool IsAlowedShowForcedUpgrade() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct HeldChange {
        LevelState stopAtState;
        LevelState stopToState;
    };

    // How far the end of a match has got.
    enum class ResultStep { None, Judged, ReviveOffered, ResultsQueued, Leaving };

    static bool AreTutorialsFinished();
    static bool IsPopupOpenOrQueued();
    static void ChangeScreen(GUIScreenType screen, bool isNeedSwitchPlane,
                             engine::Action<engine::Ref<GUIControl>> onShown = {});

    // States
    void EnterState(LevelState previous);
    void EnterMenu();
    void EnterPenguinMoving();
    void EnterWaitingAppearCharacters();
    void GameManager_OnGameSuspend(bool isEnteredBackground);
    void GameManager_OnGamePause(bool isPaused);
    void HoldInputForResults(bool isHeld);
    void GUIPopup_OnHide(engine::Ref<GUIPopup> popup);

    // Building
    void CreateBackground();
    void CreateLevelBoard();
    void CreateCharacters();
    void CreateTrack();
    void DestroyBuild();
    // Never runs once the level has been rebuilt.
    void CallLaterInThisBuild(float delay, engine::Action<> call);

    // The world
    void UpdateBear(float deltaTime);
    void UpdateCamera(float deltaTime);
    void CheckBestScore();
    void UpdateDistances();
    void SetDistance(float value);

    // Jokes and hints
    void ListenForJokes();
    void ListenForHints();
    void TryStartJoke(float deltaTime);
    static CharacterInteractType InteractTypeByWeight(const std::vector<InteractTypeAndWeight>& nodes);
    void AllowJokes(bool isAllowed);
    void SetIsJokeAnimationWhereEnded(bool isEnded);
    void PlayIdleAnimations();
    void UpdateJokesForScreen(GUIScreenType shownScreen);
    void GUIUpgradeControl_OnUpgradeBought(UpgradeType type);
    void SetIsNeedShowMiniHelp(bool isNeeded);
    void UpdateHintsForScreen(GUIScreenType shownScreen);
    void TryAnnounceUpgrade();
    void TryAnnounceReunion();

    // Shots and results
    void ListenForResults();
    void BeatingCharacter_OnBeat(engine::Vector2 velocity);
    void FlyingCharacter_OnReachedLevel();
    void FlyingCharacter_OnPenguinGoingStop(bool isInObstacle);
    void StopInSequenceLevel(bool isInHole);
    void StopInFruitLevel();
    void EnterLevelFinish();
    void ShowResultsAfterBanners(float longestWait); // seconds
    void CountWin();
    void CountLoss();
    bool TryOfferRevive();
    void InitRevivePopup();
    void ContinueResults(GUIPopupType hiddenPopup);
    void CountDistanceInDay();
    void CustomGUI_OnDebugGUI();

    engine::Ref<CurrentLevelBoard> currentLevelBoardTemplate;
    engine::Ref<GryfObstacle> gryfTemplate;
    engine::Ref<GroundObstacle> sharedGroundTemplate;
    engine::Ref<engine::Transform> sequenceLevelBoardTransform;
    engine::Ref<engine::Transform> fruitLevelBoardTransform;
    engine::Ref<engine::Transform> obstaclesRoot;
    engine::Ref<engine::Transform> groundCollisionsParent;
    std::vector<BackgroundAvailableSettingsContainer> avalibleBackgroundsSettings;
    float backgroundSpeedParalaxFactor = 1;
    float bestScoreFlagStartSpawnBuffer = 2000; // a shorter best distance is no record to break

    std::vector<InteractTypeAndWeight> characterInteracts;
    std::vector<UpgradeType> beatingCharacterUpgradeTypes; // the upgrades that the bear cheers for
    std::vector<UpgradeType> flyingCharacterUpgradeTypes;
    float timeBetweendJokes = 2; // seconds, as are all delays
    float miniHelpDelay = 0;
    float delayForShowReunionAnnouner = 0;
    int showUpgradeAnnouncersDevider = 0;

    int shotAttemptsInSession = 0;
    int gamesToShowRevivePopup = 5;
    std::vector<LevelType> allowedReviveLevelTypes;
    float delayBeforeShowLevelAnnouncer = 0;
    float delayBeforeShowLevelProgressPopup = 0;
    engine::Curve scoreMultiplierForLevelCurve;
    int maxLevelForMultiplier = 0;
    int maxLevelForShowUpgradeTutuor = 0;
    int countAttemptsForShowUpgradeTutor = 0;
    std::vector<LevelType> allowedShowForcedUpgradeTypes;

    LevelState currentLevelState = LevelState::None;
    LevelType currentLevelType = LevelType::None;
    std::optional<HeldChange> heldChange;
    int buildNumber = 0;
    bool levelStarted = false;
    bool isAllowedToStartPlaying = false;
    int cliksAfterMenu = 0;
    bool isSuspendStarted = false;
    bool isAfterSuspendPopupSequenceActive = false;

    engine::Ref<FlyingCharacter> currentFlyingCharacter;
    engine::Ref<BeatingCharacter> currentBeatingCharacter;
    engine::Ref<ResultFlyingCharacter> resultCharacter;
    engine::Ref<GryfObstacle> gryf;
    engine::Ref<GroundObstacle> groundObstacle;
    engine::Ref<ObstacleGeneral> obstacleHole;
    engine::Ref<Background> currentBackground;
    engine::Ref<CurrentLevelBoard> currentLevelBoard;
    engine::Ref<engine::Transform> currentInterestedTransform; // what the camera follows
    std::vector<engine::Ref<engine::SceneObject>> groundCollisions;
    engine::Vector3 endLevelPosition;

    float distance = 0;
    float cameraDistance = 0;
    float previousCurrentFlyingCharacterXPosition = 0;
    float bestScoreFlagXPosition = 0;
    bool isBestScoreReached = false;

    bool isAllowedToJoke = false;
    bool isPreHistoryPopupAllowedToJoke = false; // what to go back to when the story closes
    bool isJokeAnimationWhereEnded = false;
    float jokesTimer = 0;
    bool isNeedShowMiniHelp = false;
    std::shared_ptr<SchedulerTask> schedulerHelper; // the hint that is about to show
    bool shouldShowEggAnnounce = false;

    int beathsPerSession = 0;
    int gamesInCurrentLevel = 0;
    ResultStep resultStep = ResultStep::None;
    bool isInputHeldForResults = false;             // from the finish until the results are shown
    std::optional<bool> waitingReviveIsWithCounter; // until its popup opens
    bool isLevelReached = false;
    bool isReviveInSession = false;
    bool isNeedToShowMap = false;
    bool isAllowToRestartGame = true; // false while a claimed chest leads to its reward
};
