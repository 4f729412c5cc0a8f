#pragma once

#include "core/singletons/SingletonComponent.h"
#include "core/tweens/Forward.h"
#include "flight/aiming/ControlType.h"
#include "progression/stats/Stored.h"

class GUITutorialSubScreen;
class HoleObstacle;
enum class LevelState : int;

// Runs the two hit tutorials and the upgrade tutorial. It draws nothing: it holds the level, aims the camera, and
// tells the tutorial layer and the bear what is due.
class TutorialManager : public SingletonComponent<TutorialManager> {
public:
    ENGINE_NESTED_ENUM(TutorialLevelType, None = 0, First = 1, Second = 2);

    struct HitDeltaSettings {
        static void Describe(engine::Fields<HitDeltaSettings>& fields);

        float downDelta = 0;
        float inIdealMultiplyer = 0;
    };

    // The help given with one shot.
    struct HitSettingsByControlTypeContainer {
        static void Describe(engine::Fields<HitSettingsByControlTypeContainer>& fields);

        ControlType controlType = ControlType::None;
        bool isIdealTrajecotry = false;
        float minIdealAngle = 0;
        HitDeltaSettings deltaAngle;
        HitDeltaSettings deltaForce;
        bool isOnlyInRanges = false;
    };

    struct TutorialHitSettings {
        static void Describe(engine::Fields<TutorialHitSettings>& fields);

        int hitNumber = 0; // shots already made in the level
        std::vector<HitSettingsByControlTypeContainer> settingsByControl;
    };

    struct LevelSettingsContainer {
        static void Describe(engine::Fields<LevelSettingsContainer>& fields);

        TutorialLevelType levelType = TutorialLevelType::None;
        std::vector<TutorialHitSettings> hitsSettigs;
    };

    static void Describe(engine::Fields<TutorialManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    static inline engine::Event<const HitSettingsByControlTypeContainer&> OnNeedToKickInPoint;
    static inline engine::Event<> OnNeedShowMiniHelp;
    static inline engine::Event<> OnUpgradeTutorialFinished;

    void InitTutorial() { isAllowedToSHowGuiTarget = !IsFirstHitTutorialFinished(); }

    bool IsFirstHitTutorialFinished() const { return isFirstHitTutorialFinished(); }
    void SetIsFirstHitTutorialFinished(bool isFinished);
    bool IsSecondHitTutorialFinished() const { return isSecondHitTutorialFinished(); }
    void SetIsSecondHitTutorialFinished(bool isFinished);
    bool IsUpgradeTutorialFinished() const { return isUpgradeTutorialFinished(); }
    void SetIsUpgradeTutorialFinished(bool isFinished);

    bool IsHitTutorialFinished() const { return IsFirstHitTutorialFinished() && IsSecondHitTutorialFinished(); }
    bool IsHitTutorialActive() const { return !IsHitTutorialFinished(); }
    bool IsUpgradeTutorialActive() const { return IsHitTutorialFinished() && !IsUpgradeTutorialFinished(); }
    bool IsAllowShowMinimap() const { return IsFirstHitTutorialFinished(); }
    bool IsAllowShowLifeCounter() const;

    // The camera is to aim at CameraBone instead of the penguin.
    bool IsCustomCameraAim() const { return isCustomCameraAim; }
    engine::Ref<engine::Transform> CameraBone() const { return cameraBone; }
    bool IsAllowedTouches() const { return isAllowedTouches; }
    // The level is to keep its state until LevelManager::UnfrazeTutor.
    bool IsNeedToStopLevelState() const { return isNeedToStopLevelState; }

    // None while there is no game screen.
    engine::Ref<GUITutorialSubScreen> TutorialScreen();
    // For the player's control; empty when the table has no such row.
    HitSettingsByControlTypeContainer HitSettingsByKick(TutorialLevelType levelType, int bitsCount) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    const HitSettingsByControlTypeContainer* FindHitSettings(TutorialLevelType levelType, int hitNumber,
                                                             ControlType controlType) const;
    void FollowFirstTutorial(LevelState previous, LevelState current);
    void FollowSecondTutorial(LevelState previous, LevelState current);
    void AimCameraAtHole();
    void ReleaseLevel();
    void OfferHitAssistance();
    void PassUpgradeTutorialIfBoughtOut();

    void LevelManager_OnLevelStateChanged(LevelState previous, LevelState current);
    void LevelManager_OnLevelStateChangedTutorial(LevelState current, LevelState requested);
    void LevelManager_OnDynamicInGameStarted();
    void BeatingCharacterAnimationCache_OnEndedAppearInMenu();

    float stayAtHoleDuration = 2; // seconds, like the next two
    float advanceComeIn = 3;      // the bear comes in this long before the camera is back
    float popupShowDelay = 0.3f;
    engine::Ref<engine::Transform> cameraBone;
    engine::Ref<TweenPosition> cameraBoneTweener;
    std::vector<LevelSettingsContainer> levelSettings;

    Stored<bool> isFirstHitTutorialFinished{"is_first_hit_tutorial_finished"};
    Stored<bool> isSecondHitTutorialFinished{"is_second_hit_tutorial_finished"};
    Stored<bool> isUpgradeTutorialFinished{"is_upgrade_tutorial_finished"};
    bool isCustomCameraAim = false;
    bool isAllowedTouches = true;
    bool isNeedToStopLevelState = false;
    bool isNeedStartCustomCameraAim = false;
    bool isAllowedToSHowGuiTarget = true;
    engine::Ref<HoleObstacle> holeObstacle;
    engine::Ref<GUITutorialSubScreen> tutorial;
};
