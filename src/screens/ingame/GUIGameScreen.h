/*
 * Declares the screen that lies over a match and joins its bars, hole sign, tutorial layer and
 * chest icon. References described as content are set before use, while the tutorial and the chest
 * effects are created at run time. Other code can ask for the bars and the tutorial; the rest is
 * moved by private handlers that OnEnable subscribes to events.
 */
#pragma once

#include "core/tweens/Forward.h"
#include "engine/math/Curve.h"
#include "engine/time/ValueTween.h"
#include "level/LevelState.h"
#include "ui/screens/GUIScreen.h"
#include "ui/screens/IGUIScreenBackButton.h"

#include <string>

namespace engine {
class Skeleton;
}
class AbilityBarProgress;
class DistanceToHoleContoller;
class GUILayoutCell;
class GUILayouter;
class GUITutorialSubScreen;
class MissionNotification;
class ParticleSystemHandler;
class spxProgressBar;
class spxTextMesh;

// What is shown over a match: the distance, the shots left and the way to the hole.
class GUIGameScreen : public GUIScreen, public IGUIScreenBackButton {
public:
    static void Describe(engine::Fields<GUIGameScreen>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void ApplyBackAction() override;

    // Made on first use.
    engine::Ref<GUITutorialSubScreen> Tutorial();
    // A lesson stands over the match. Asking makes no tutorial layer.
    bool IsLessonShown() const;

    // In a fruit level, the count of fruits instead.
    void ShowDistanceBar(bool isShowNeeded);
    // Does nothing in a fruit level, while the tutorial holds the counter back, or when the bar is
    // already up.
    void ShowAttemptsBar();

protected:
    void OnEnable() override;
    // PrepareScreen has hidden the bar on enabling, so it is asked for here without waiting for a
    // change of level state.
    void Start() override { ShowAttemptsBar(); }
    void TouchManager_AndroidEscapeEvent() override;

private:
    void PrepareScreen();
    void UpdateAttemptsProgressBar();
    void ChangeCurrentDistanceLabel(float distance);
    void ShowDistancToHole(bool isShowNeeded);
    // The immediate form sets the fill at once; the other glides to it from the present fill.
    void UpdateFruitBar(int currentResult, int fullResult, bool isImmediatelly);
    void InitChest();

    void LevelManager_OnLevelStateChanged(LevelState prevState, LevelState newState);
    void LevelManager_OnCameraDistanceChanged(float cameraAimPosition);
    void GameStatistics_OnPickedChest(bool isPicked);
    void MapPopup_OnMapNeedToShow(bool isMapPopupNeedShow);
    void RotateScript_OnFruitPicked(int currentResult, int fullResult);

    // Shared with barsCurve by the attempts and distance bars. The fruit bar's fill has its own
    // duration and curve.
    float durationOfBars = 0.3f; // seconds
    engine::Curve barsCurve = engine::Curve::Linear();
    engine::Ref<spxTextMesh> distanceLabel;
    engine::Ref<GUIControl> distanceBarControl;
    // Holds the items, while attemptsBarControl shows and hides the bar as a whole.
    engine::Ref<AbilityBarProgress> progressBar;
    engine::Ref<GUIControl> attemptsBarControl;
    engine::Ref<spxProgressBar> progressFruitsBar;
    engine::Ref<GUIControl> attemptsFruitBarControl;
    engine::Curve fruitBarProgressCurve = engine::Curve::Linear();
    engine::Ref<GUIControl> distanceHoleControl;
    engine::Ref<DistanceToHoleContoller> distanceToHoleContoller;
    engine::Ref<MissionNotification> missionNotification;

    // Copied by Tutorial() under the cell below; the template itself isn't shown by this class.
    engine::Ref<GUITutorialSubScreen> tutorialTemplate;
    engine::Ref<GUILayoutCell> tutorialParentCell;
    engine::Ref<GUILayouter> tutorialParentCellLayouter;

    engine::Ref<engine::Transform> chestTransform;
    engine::Ref<TweenColor> chestColorTweener;
    engine::Ref<engine::Skeleton> chestSkeleton;
    // The appearing clip plays once and the idle clip loops after it. Validate checks that the
    // skeleton has both.
    std::string chestAppearAnimationName;
    std::string chestIdleAnimationName;
    std::string idleChestFxName = "FX_GameScreen_chest_shine";
    std::string appearChestFxName = "FX_GameScreen_chest_shine_start";
    // Anchor of both chest effects, not just the idle one.
    engine::Ref<engine::Transform> idleChestFxTransform;

    // Null until Tutorial() is first called, which is why IsLessonShown tests it.
    engine::Ref<GUITutorialSubScreen> tutorial;
    // Null until InitChest first runs, then kept together with appearChestFx for later chests.
    engine::Ref<ParticleSystemHandler> idleChestFx;
    engine::Ref<ParticleSystemHandler> appearChestFx;
    // Kept as a member so that a new fruit can stop the glide of the one before.
    engine::ValueTween fruitBarTween;
};
