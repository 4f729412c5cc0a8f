/*
 * Drives the bars, labels and chest icon over a match from events of the level, the statistics,
 * the fruits and the map popup. OnEnable subscribes and then calls PrepareScreen, which hides the
 * bars and fills in the present values. From then on changes of level state decide which bar is
 * up, while camera moves steer the sign to the hole. The tutorial layer is made on demand, and the
 * chest effects are made once and reused.
 */
#include "screens/ingame/GUIGameScreen.h"

#include "core/Converter.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalizationKeys.h"
#include "core/tweens/TweenColor.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/camera/CameraController.h"
#include "level/LevelManager.h"
#include "level/fruits/FruitLevel.h"
#include "level/generator/ObstacleGenerator.h"
#include "obstacles/ObstacleGeneral.h"
#include "progression/missions/MissionNotification.h"
#include "progression/offers/ProposalManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/ingame/AbilityBarProgress.h"
#include "screens/ingame/AnchoredEffect.h"
#include "screens/ingame/DistanceToHoleContoller.h"
#include "screens/ingame/GUITutorialSubScreen.h"
#include "screens/rewards/GUIMapPopup.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/sprites/spxProgressBar.h"
#include "ui/text/spxTextMesh.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float SHINE_DELAY = 0.3f;
constexpr float FRUIT_BAR_DURATION = 0.3f;

std::string FeetText(int feet) {
    return std::to_string(feet) + " " + LocalisationManager::LocalizedStringOrSource(LocalizationKeys::FT_KEY);
}

bool IsFruitLevel() {
    return LevelManager::Instance()->CurrentLevelType() == LevelType::Fruits;
}

// A request that matches the present state is dropped, so callers may repeat it, as the camera
// handler does, without starting the show or hide again.
void ShowOrHide(Ref<GUIControl> control, bool isWanted) {
    if (isWanted && control->IsHidden())
        control->Show();
    else if (!isWanted && control->IsShown())
        control->Hide();
}

// Not once the match is over: its results are on their way.
void OpenPause() {
    if (LevelManager::Instance()->CurrentLevelState() != LevelState::LevelFinish)
        GUIPopupManager::Instance()->ShowPopup(GUIPopupType::Pause);
}

} // namespace

void GUIGameScreen::Describe(Fields<GUIGameScreen>& fields) {
    using Self = GUIGameScreen;
    fields.Base<GUIScreen>();
    fields.Add("durationOfBars", &Self::durationOfBars);
    fields.Add("barsCurve", &Self::barsCurve);
    fields.Add("distanceLabel", &Self::distanceLabel).Required();
    fields.Add("distanceBarControl", &Self::distanceBarControl).Required();
    fields.Add("progressBar", &Self::progressBar).Required();
    fields.Add("attemptsBarControl", &Self::attemptsBarControl).Required();
    fields.Add("progressFruitsBar", &Self::progressFruitsBar).Required();
    fields.Add("attemptsFruitBarControl", &Self::attemptsFruitBarControl).Required();
    fields.Add("fruitBarProgressCurve", &Self::fruitBarProgressCurve);
    fields.Add("distanceHoleControl", &Self::distanceHoleControl).Required();
    fields.Add("distanceToHoleContoller", &Self::distanceToHoleContoller).Required();
    fields.Add("missionNotification", &Self::missionNotification).Required();
    fields.Add("tutorialTemplate", &Self::tutorialTemplate).Required();
    fields.Add("tutorialParentCell", &Self::tutorialParentCell).Required();
    fields.Add("tutorialParentCellLayouter", &Self::tutorialParentCellLayouter).Required();
    fields.Add("chestTransform", &Self::chestTransform).Required();
    fields.Add("chestColorTweener", &Self::chestColorTweener).Required();
    fields.Add("chestSkeleton", &Self::chestSkeleton).Required();
    fields.Add("chestAppearAnimationName", &Self::chestAppearAnimationName);
    fields.Add("chestIdleAnimationName", &Self::chestIdleAnimationName);
    fields.Add("idleChestFxName", &Self::idleChestFxName).Names("effects");
    fields.Add("appearChestFxName", &Self::appearChestFxName).Names("effects");
    fields.Add("idleChestFxTransform", &Self::idleChestFxTransform).Required();
}

void GUIGameScreen::Validate(ContentCheck& check) const {
    GUIScreen::Validate(check);
    // Both clips are played by name when a chest is picked, so the rig must have them.
    RigCheck::RequireClip(check, chestSkeleton, chestAppearAnimationName);
    RigCheck::RequireClip(check, chestSkeleton, chestIdleAnimationName);
}

void GUIGameScreen::OnEnable() {
    GUIScreen::OnEnable();
    Listen(LevelManager::OnLevelStateChanged, &GUIGameScreen::LevelManager_OnLevelStateChanged);
    Listen(LevelManager::OnDistanceChanged, &GUIGameScreen::ChangeCurrentDistanceLabel);
    Listen(LevelManager::OnCameraDistanceChanged, &GUIGameScreen::LevelManager_OnCameraDistanceChanged);
    Listen(GameStatistics::OnPickedChest, &GUIGameScreen::GameStatistics_OnPickedChest);
    Listen(GUIMapPopup::OnMapNeedToShow, &GUIGameScreen::MapPopup_OnMapNeedToShow);
    Listen(FruitLevel::OnFruitPicked, &GUIGameScreen::RotateScript_OnFruitPicked);
    // This reads the present state of the level, because events raised before the subscriptions
    // above were not heard here.
    PrepareScreen();
}

void GUIGameScreen::PrepareScreen() {
    const Ref<LevelManager> level = LevelManager::Instance();
    // The bar gets items for the session's basic attempts. Additional shots add no items; they
    // count only in UpdateAttemptsProgressBar.
    progressBar->Init(level->ShotAttemptsInSession());
    attemptsBarControl->SetTweensCurve(barsCurve, durationOfBars);
    distanceBarControl->SetTweensCurve(barsCurve, durationOfBars);
    // The controls start hidden without a tween, which gives ShowOrHide a known state to work
    // from.
    for (const auto& control : {attemptsBarControl, distanceBarControl, attemptsFruitBarControl, distanceHoleControl})
        control->HideImmediately();
    InitChest();
    // The two handlers are called by hand with current values, so that the label and the sign are
    // right before the first change arrives.
    ChangeCurrentDistanceLabel(level->Distance());
    LevelManager_OnCameraDistanceChanged(level->CameraDistance());
    // Nought out of one empties the bar. A full count of 1 rather than 0 keeps the range from
    // being empty.
    UpdateFruitBar(0, 1, true);
}

void GUIGameScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIScreen::Show(onFinished, immediately, delay, callInvokes);
    missionNotification->Initialize(true);
}

void GUIGameScreen::ApplyBackAction() {
    // Nothing happens here once the level is reached, and OpenPause also refuses in the finish
    // state.
    if (!LevelManager::Instance()->IsLevelReached())
        OpenPause();
}

void GUIGameScreen::TouchManager_AndroidEscapeEvent() {
    // While some popup is showing, escape must not put the pause popup over it.
    if (!GUIPopupManager::Instance()->IsAnyPopupShowing())
        OpenPause();
}

Ref<GUITutorialSubScreen> GUIGameScreen::Tutorial() {
    if (!tutorial) {
        // The layer needs its cell before the layouter runs, so the order is create, initialize,
        // lay out. The arrow to the hole starts hidden, and later calls return this same layer
        // untouched.
        tutorial = Instantiate(tutorialTemplate, tutorialParentCell->GetTransform());
        tutorial->Initialize(tutorialParentCell);
        tutorialParentCellLayouter->UpdateLayout();
        tutorial->ShowHoleArrow(false);
    }
    return tutorial;
}

bool GUIGameScreen::IsLessonShown() const {
    return tutorial && tutorial->IsShowedPopup();
}

void GUIGameScreen::LevelManager_OnLevelStateChanged(LevelState prevState, LevelState newState) {
    // The distance bar and the attempts bar are switched separately. PenguinMoving puts the
    // attempts bar away and leaves the distance bar as it is, while the default case hides the
    // distance bar and doesn't touch the attempts bar.
    switch (newState) {
    case LevelState::StartPlaying:
    case LevelState::TutorialFirstAppear: ShowDistanceBar(true); break;
    case LevelState::WaitingKickInGame:
    case LevelState::WaitingAppearCharacters:
        // Waiting right after a finished level brings up the distance bar; waiting between shots
        // brings up the attempts bar.
        if (prevState == LevelState::LevelFinish)
            ShowDistanceBar(true);
        else
            ShowAttemptsBar();
        break;
    case LevelState::PenguinMoving:
        // The count is refreshed before the bar hides, so it leaves with the current number.
        UpdateAttemptsProgressBar();
        attemptsBarControl->Hide();
        break;
    default: ShowDistanceBar(false);
    }
}

void GUIGameScreen::ShowDistanceBar(bool isShowNeeded) {
    // The tutorial can forbid showing but not hiding, so a bar that is already up can still be put
    // away. The level type picks the control at the time of the call.
    if (!isShowNeeded || TutorialManager::Instance()->IsAllowShowMinimap())
        ShowOrHide(IsFruitLevel() ? attemptsFruitBarControl : distanceBarControl, isShowNeeded);
}

void GUIGameScreen::ShowAttemptsBar() {
    // Leaving early when the bar is already shown keeps the glint from running again on a repeated
    // call. Fruit levels have their own bar and don't use this one.
    if (!TutorialManager::Instance()->IsAllowShowLifeCounter() || IsFruitLevel() || attemptsBarControl->IsShown())
        return;
    attemptsBarControl->Show();
    progressBar->Shine(SHINE_DELAY);
    UpdateAttemptsProgressBar();
}

void GUIGameScreen::UpdateAttemptsProgressBar() {
    const Ref<LevelManager> level = LevelManager::Instance();
    // With 3 attempts, 1 additional shot and 2 used, 2 items are lit. With none used the sum is 4,
    // but SetFillCount clamps it to the 3 items the bar has.
    progressBar->SetFillCount(level->ShotAttemptsInSession() + ProposalManager::Instance()->AdditionalShotsInSession() -
                              level->BeathsPerSession());
}

void GUIGameScreen::ChangeCurrentDistanceLabel(float distance) {
    // The fraction is cut off, not rounded: 32.8 feet reads as 32.
    distanceLabel->SetText(FeetText(TruncateToInt(Converter::MetersToFoots(distance))));
}

void GUIGameScreen::LevelManager_OnCameraDistanceChanged(float cameraAimPosition) {
    const Ref<LevelManager> level = LevelManager::Instance();
    // The sign belongs to Sequence levels, and the hole may not exist yet when the distance is
    // first reported.
    if (level->CurrentLevelType() != LevelType::Sequence || !level->ObstacleHole())
        return;
    const float holeXPosition = level->ObstacleHole()->GetTransform()->Position().x;
    // The empty point is the zero corner of the screen. The sign is up while the hole's x is at or
    // below the world x of that corner: a hole at -100 with the corner at -60 shows it, and a
    // corner at -110 hides it.
    ShowDistancToHole(holeXPosition <= CameraController::ScreenToWorldPoint({}).x);

    const auto targetHoleDistance =
        static_cast<float>(ObstacleGenerator::Instance()->CurrentLevelInfo()->DistanceToFinish());
    // The level's distance is already in feet, while the camera's is in metres and has to be
    // converted. With 300 feet to the finish and the camera at 50 metres, about 164 feet, 135 is
    // left.
    const int feet = TruncateToInt(targetHoleDistance - Converter::MetersToFoots(std::abs(cameraAimPosition)));
    // Past the hole the remainder turns negative, and the label shows its size without the sign.
    // The factor is a share of the way: a camera at 50 with the hole at x = -100 gives 0.5.
    distanceToHoleContoller->UpdateDistance(FeetText(std::abs(feet)), cameraAimPosition / std::abs(holeXPosition));
}

void GUIGameScreen::ShowDistancToHole(bool isShowNeeded) {
    ShowOrHide(distanceHoleControl, isShowNeeded);
}

void GUIGameScreen::RotateScript_OnFruitPicked(int currentResult, int fullResult) {
    UpdateFruitBar(currentResult, fullResult, false);
}

void GUIGameScreen::UpdateFruitBar(int currentResult, int fullResult, bool isImmediatelly) {
    // Three fruits of twelve give a share of 0.25.
    const float share = InverseLerp(0, static_cast<float>(fullResult), static_cast<float>(currentResult));
    // A running tween must stop first, or it would go on overwriting the fill. The next one starts
    // from the fill now on screen, so fruits picked in quick succession don't make the bar jump.
    fruitBarTween.Stop();
    if (isImmediatelly)
        progressFruitsBar->SetFillAmount(share);
    else
        fruitBarTween.Start(*this, progressFruitsBar->FillAmount(), share, FRUIT_BAR_DURATION, fruitBarProgressCurve,
                            [this](float fill) { progressFruitsBar->SetFillAmount(fill); });
}

void GUIGameScreen::InitChest() {
    chestTransform->Owner()->SetActive(false);
    chestSkeleton->SetAnimation(0, chestAppearAnimationName, false);
    // The screen can be enabled more than once, so the effects are made the first time and merely
    // reset afterwards. Checking one is enough, since both are made together.
    if (!idleChestFx) {
        idleChestFx = CreateAnchoredEffect(idleChestFxName, true, idleChestFxTransform);
        appearChestFx = CreateAnchoredEffect(appearChestFxName, false, idleChestFxTransform);
    }
    for (const Ref<ParticleSystemHandler>& effect : {idleChestFx, appearChestFx}) {
        effect->Stop();
        effect->Clear();
    }
}

// InitChest has to run before this, as it makes the two effects played here; PrepareScreen sees to
// that on enabling.
void GUIGameScreen::GameStatistics_OnPickedChest(bool isPicked) {
    chestTransform->Owner()->SetActive(isPicked);
    if (!isPicked)
        return;
    // The colour goes back to the start of its tween, so a chest shown earlier leaves no tint
    // behind.
    chestColorTweener->SetBeginStateImmediately();
    chestSkeleton->SetAnimation(0, chestAppearAnimationName, false);
    // The idle clip is queued behind the appearing one and loops once that has ended.
    chestSkeleton->AddAnimation(0, chestIdleAnimationName, true);
    // No time passes, but the skeleton takes up the new clip now instead of showing its old pose
    // until its next update.
    chestSkeleton->Advance(0);
    for (const Ref<ParticleSystemHandler>& effect : {idleChestFx, appearChestFx}) {
        // Particles left from an earlier chest are removed before the effects start over.
        effect->Clear();
        effect->Play();
    }
}

void GUIGameScreen::MapPopup_OnMapNeedToShow(bool isMapPopupNeedShow) {
    // Without a chest there is nothing to put away for the map, and nothing that may be switched
    // on when the map closes.
    if (!StatsManager::GameStats().IsGameChestGot())
        return;
    idleChestFx->Owner()->SetActive(!isMapPopupNeedShow);
    chestColorTweener->Owner()->SetActive(!isMapPopupNeedShow);
}
