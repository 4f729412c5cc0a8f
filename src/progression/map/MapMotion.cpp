/*
 * Runs the map from its showing to its hiding. Initialize builds the picture and focuses a point;
 * an opening then passes from ScheduleOpening through OpenCurrentLevel, CelebrateOpening and
 * MoveCar to Arrive, carried on by delays, tweens and a clip event. Scrolling runs beside it in
 * Update. The previous and current level indices tell whether an opening is still due. TryHide
 * cuts all this short and sets the final state directly.
 */
#include "progression/map/Map.h"

#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/tweens/TransformTweens.h"
#include "core/tweens/TweenColor.h"
#include "core/utility/ArrayExtention.h"
#include "core/utility/TransformExtension.h"
#include "core/vibration/VibrationManager.h"
#include "engine/time/Time.h"
#include "progression/map/MapActivityObject.h"
#include "progression/map/MapGolfcart.h"
#include "progression/map/ReplayTween.h"
#include "progression/rewards/EggManager.h"
#include "progression/rewards/PinataManager.h"
#include "ui/sprites/spxBaseSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

void Map::OnEnable() {
    Listen(MapActivityObject::OnObjectInteracted, &Map::MapActivityObject_OnObjectInteracted);
}

void Map::Initialize() {
    // Everything is measured and placed at full size.
    mapShowHideTweenScale->SetEndStateImmediately();
    FitToScreen();
    CreateCar();
    PlaceEggs();
    PlacePinatas();
    PlaceFruitBaskets();
    PaintLevels();

    if (IsUnopenedLevelsRemains() && IsLevelOpening()) {
        OnNewLevelOpening.Raise(true);
        if (ArrayExtention::FindBy(giftObjects, &MapGiftInfo::levelNumber, CurrentLevelIndex()))
            OnGiftAvailableOnLevel.Raise();
    }
    // Both focus the map now and leave the scroll for later. The zoom must not be replayed before
    // that, as Focus works with world positions.
    const Action<> onShown = IsNeedToShowEgg() ? BeginWithEggPreview() : BeginAtCar();
    ReplayTween(*fadeShowHideTweenColor);
    ReplayTween(*mapShowHideTweenScale, {this, [onShown](ITweener&) {
                                             onShown();
                                             OnMapInitialized.Raise();
                                         }});
}

Action<> Map::BeginAtCar() {
    // Kept by value, as the opening moves PreviousLevelIndex() on: with previous 4 and current 5
    // this is 4, but asked after the opening it would be 5, and nothing would scroll.
    const int start = StartingIndex();
    Focus(start);
    ScheduleOpening(openLevelDelay);
    return [this, start] { MoveTo(start, CurrentLevelIndex(), scrollDuration); };
}

Action<> Map::BeginWithEggPreview() {
    const int eggPoint = EggManager::Instance()->NextEgg(CurrentLevelIndex())->levelNumber;
    Focus(eggPoint);
    EggManager::Instance()->ShowEgg(CurrentLevelIndex());

    const Action<> scrollBack = [this, eggPoint] {
        MoveTo(eggPoint, CurrentLevelIndex(), scrollAfterEggShowDuration);
        // The level opens as the scroll ends. By the default times the scroll starts 1.5 s after
        // the map is shown, and the opening follows at 6.5 s.
        ScheduleOpening(scrollAfterEggShowDuration);
    };
    return [this, scrollBack] {
        if (!eggsList.empty())
            eggsList.front()->Show();
        Scheduler::Instance()->CallMethodWithDelay(this, scrollBack, showEggDelay);
    };
}

void Map::Focus(int index) {
    // The content moves, not the view: with the middle at 0, a point at 12 and the content at 3,
    // the shift is -12 and the content goes to -9.
    const float shift = NeededFocus().x - PointOf(index)->Position().x;
    TransformExtension::SetGlobalPositionX(cahcedMapChildrensTransform,
                                           cahcedMapChildrensTransform->Position().x + shift);
}

void Map::MoveTo(int from, int to, float duration) {
    // The content goes against the way: for points at 2 and 8 the way is 6, and content at 1 ends
    // at -5. So `to` ends in the middle only if `from` is there now.
    const float way = PointOf(to)->Position().x - PointOf(from)->Position().x;
    const float start = cahcedMapChildrensTransform->Position().x;
    // Going nowhere would only keep the player from dragging.
    if (way != 0)
        scroll = Scroll{start, start - way, duration};
}

void Map::Update() {
    if (!scroll)
        return;
    scroll->progress = scroll->duration > 0 ? scroll->progress + Time::DeltaTime() / scroll->duration : 1;
    TransformExtension::SetGlobalPositionX(
        cahcedMapChildrensTransform,
        Lerp(scroll->startPositionX, scroll->finishPositionX, scrollDynamicCurve.Evaluate(scroll->progress)));
    CenterMask();
    if (scroll->progress >= 1)
        scroll.reset();
}

void Map::ScheduleOpening(float delay) {
    // Also scheduled when no opening is due; OpenCurrentLevel then returns at once. Past the last
    // level the indices are just made equal.
    if (IsUnopenedLevelsRemains())
        Scheduler::Instance()->CallMethodWithDelay(this, {this, &Map::OpenCurrentLevel}, delay);
    else
        SetPreviousLevelIndex(CurrentLevelIndex());
}

// The point's comes first.
std::vector<Ref<TweenColor>> Map::PrepareColorTweens(const MapLevel& level) const {
    const MapLevelColorInfo colors = ColorsOf(level);
    std::vector<Ref<TweenColor>> tweens;
    for (const Ref<spxBaseSprite>& sprite : {level.point, level.road}) {
        if (!sprite)
            continue;
        const Ref<TweenColor> tween = tweens.emplace_back(sprite->GetComponent<TweenColor>());
        // OpenCurrentLevel may have left CelebrateOpening here, which must not follow when
        // FinishOpeningAtOnce ends the same tweens.
        tween->SetOnFinishedDelegate({});
        tween->beginColor = colors.disableLevelColor;
        tween->endColor = colors.enableLevelColor;
    }
    return tweens;
}

void Map::OpenCurrentLevel() {
    if (!IsLevelOpening())
        return;
    SetPreviousLevelIndex(CurrentLevelIndex());
    SoundManager::Instance()->PlaySound("new_map_level_reached");
    const MapLevel& level = MapLevelByIndex(CurrentLevelIndex());
    if (level.lock)
        ReplayTween(*level.lock);
    // The exchange below gives this to the first tween, the point's, and an empty callback to the
    // road's, so the celebration runs once.
    TweenCallback onPointColored{this, [this](ITweener&) { CelebrateOpening(); }};
    for (const Ref<TweenColor>& tween : PrepareColorTweens(level))
        ReplayTween(*tween, std::exchange(onPointColored, {}));
}

void Map::CelebrateOpening() {
    const MapLevel& level = MapLevelByIndex(CurrentLevelIndex());
    level.point->GetComponent<TweenScale>()->SetEndState();
    if (level.textLabel)
        level.textLabel->SetColor(ColorsOf(level).disableLevelColor);
    ParticleSystemManager::Instance()->PlaySystemOnce("FX_TestEffect", {}, {}, level.point->GetTransform());
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { MoveCar(false); }, carMoveDelay);
}

void Map::MoveCar(bool isImmediately) {
    if (!carObject)
        return;
    const Ref<TweenPosition> drive = carObject->GetComponent<TweenPosition>();
    // In the content's space, like the cart's local position, so that a scroll during the drive
    // does not shift the goal.
    const Vector3 destination =
        cahcedMapChildrensTransform->InverseTransformPoint(PointOf(CurrentLevelIndex())->Position());
    drive->SetOnFinishedDelegate({});
    drive->beginPosition = carObject->GetTransform()->LocalPosition();
    drive->endPosition = destination.WithZ(drive->beginPosition.z);
    drive->SetBeginStateImmediately();
    VibrationManager::Instance()->PlayVibration(VibrationType::ImpactLight, drive->duration, 0);

    if (isImmediately) {
        // A start clip may still be playing, and its event would set off the drive after the cart
        // has arrived.
        carObject->CancelStartMove();
        Arrive();
        drive->SetEndStateImmediately();
    } else {
        const TweenCallback onArrived{this, [this](ITweener&) {
                                          carObject->PlayStopMove();
                                          Arrive();
                                      }};
        carObject->PlayStartMove({this, [drive, onArrived] { drive->SetEndState(0, onArrived); }});
    }
    RaiseDust();
}

void Map::RaiseDust() {
    if (!dustEffectHandler)
        dustEffectHandler = ParticleSystemManager::Instance()->CreateSystem(
            "FX_Mapcar_dust", false, carDustEffectPosition, {}, carObject->GetTransform(), TransformMode::Local, true);
    if (dustEffectHandler)
        dustEffectHandler->Play();
}

void Map::Arrive() {
    // Goes over a copy, because MakeActivity raises the event whose handler erases from eggsList.
    // TryHide may lead here a second time, but what was collected has left the lists by then.
    for (const Ref<MapActivityObject>& egg : std::vector(eggsList))
        egg->MakeActivity(CurrentLevelIndex());
    PickUpGift(CurrentLevelIndex());
    OnNewLevelOpening.Raise(false);
}

void Map::MapActivityObject_OnObjectInteracted(Ref<MapActivityObject> object) {
    // The event is static, so the list decides: an object that is not in it is left alone.
    if (std::erase(eggsList, object) > 0)
        object->Hide();
}

void Map::PickUpGift(int levelNumber) {
    const auto last =
        std::ranges::find(giftObjects.rbegin(), giftObjects.rend(), levelNumber, &MapGiftInfo::levelNumber);
    if (last == giftObjects.rend())
        return;
    const MapGiftInfo gift = *last;
    // The base of a reverse iterator lies one element further on: for index 2, last.base() is at 3
    // and std::next(last).base() at 2. The copy above outlives the erased entry.
    giftObjects.erase(std::next(last).base());
    Destroy(gift.giftObject);
    OnGiftPickedUp.Raise(gift.rewardType);
}

void Map::FinishOpeningAtOnce() {
    const MapLevel& level = MapLevelByIndex(CurrentLevelIndex());
    for (const Ref<TweenColor>& tween : PrepareColorTweens(level))
        tween->SetEndStateImmediately();
    level.point->GetComponent<TweenScale>()->SetEndStateImmediately();
    if (level.lock)
        level.lock->SetEndStateImmediately();
    if (level.textLabel)
        level.textLabel->SetColor(ColorsOf(level).disableLevelColor);
    MoveCar(true);
    SetPreviousLevelIndex(CurrentLevelIndex());
}

void Map::TryHide() {
    // Comes first, so that no delayed opening, drive or scroll follows the final state set below.
    // Eggs schedule their fades on themselves, so those go on.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    // Cleared before the tween is ended, or onShown could start a new scroll.
    mapShowHideTweenScale->SetOnFinishedDelegate({});
    mapShowHideTweenScale->SetEndStateImmediately();
    FinishOpeningAtOnce();
    Focus(CurrentLevelIndex());
    // Otherwise Update would pull the map off the point just focused.
    scroll.reset();

    // The map then stays at full size, and this call does not lead to OnMapReadyToClose.
    if (PinataManager::Instance()->IsPinataPickAvailable())
        return;
    // The car's dust hangs in the world, at its own size: it would stand over the shrinking map.
    if (dustEffectHandler) {
        dustEffectHandler->Stop();
        dustEffectHandler->Clear();
    }
    fadeShowHideTweenColor->SetBeginState();
    mapShowHideTweenScale->SetBeginState(0, [](ITweener&) { OnMapReadyToClose.Raise(); });
}
