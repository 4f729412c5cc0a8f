/*
 * Runs a fruit level. Init fills the ring with fruits, StartMove sets it turning, and Update plays
 * its turning steps in a cycle. A cut fruit announces itself through an event; the level then
 * takes it off the ring, counts it and sends it to the basket, where landing shows its picture and
 * puts the fruit away on the next tick. Clear has to run before the level is used again, since
 * Init appends to the list of fruits without emptying it.
 */
#include "level/fruits/FruitLevel.h"

#include "core/audio/SoundManager.h"
#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "core/scheduling/Scheduler.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"
#include "flight/bear/BeatingCharacter.h"
#include "level/ContentManager.h"
#include "level/fruits/FruitObstacle.h"

using namespace engine;

void FruitLevel::FruitsByTypeSettings::Describe(Fields<FruitsByTypeSettings>& fields) {
    fields.Add("fruitType", &FruitsByTypeSettings::fruitType);
    fields.Add("sceneObject", &FruitsByTypeSettings::sceneObject).Required();
}

void FruitLevel::Describe(Fields<FruitLevel>& fields) {
    fields.Add("rotateTransform", &FruitLevel::rotateTransform).Required();
    fields.Add("basketAnchor", &FruitLevel::basketAnchor).Required();
    fields.Add("fruitsByTypeSettings", &FruitLevel::fruitsByTypeSettings);
    fields.Add("skeletonAnimation", &FruitLevel::skeletonAnimation).Required();
    fields.Add("idleBasketAnimationName", &FruitLevel::idleBasketAnimationName);
    fields.Add("bounceBasketAnimationName", &FruitLevel::bounceBasketAnimationName);
    fields.Add("collisionAudioKey", &FruitLevel::collisionAudioKey).Names("sounds");
}

void FruitLevel::Validate(ContentCheck& check) const {
    // Each type but None needs an entry, as a fruit without one would land and leave nothing to
    // see in the basket.
    for (const FruitType type : EnumValues<FruitType>())
        check.Require(type == FruitType::None ||
                          ArrayExtention::FindBy(fruitsByTypeSettings, &FruitsByTypeSettings::fruitType, type),
                      "the basket cannot show the fruit " + EnumName(type));
    for (const std::string& clip : {idleBasketAnimationName, bounceBasketAnimationName})
        check.Require(!skeletonAnimation || skeletonAnimation->FindClip(clip), "the basket has no clip " + clip);
}

void FruitLevel::OnEnable() {
    Listen(FruitObstacle::OnFruitPucked, &FruitLevel::FruitObstacle_OnFruitPucked);
    // A new kick starts a new count of fruits per hit; the count for the session goes on.
    Listen(BeatingCharacter::OnBeat, [this](Vector2) { pickedFruitsPerHit = 0; });
}

void FruitLevel::Init(const FruitLevelInfo::RoundLevelElements& ring) {
    skeletonAnimation->SetAnimation(0, idleBasketAnimationName, true);
    for (const FruitsByTypeSettings& inBasket : fruitsByTypeSettings)
        inBasket.sceneObject->SetActive(false);
    // Set before the count is reset below, because the event raised there carries it.
    fruitsCount = static_cast<int>(ring.elements.size());
    pickedFruitsPerHit = 0;
    SetPickedFruitsPerSession(0);

    tweenSettings = ring.tweenSettings;
    actualIndex = 0;
    // The pooled ring may still have the turn of its last use, so rotation, scale and position are
    // all set anew.
    rotateTransform->SetLocalRotation({});
    rotateTransform->SetLocalScale(ring.scale);
    rotateTransform->SetLocalPosition(ring.axisPostion);

    for (int i = 0; i < fruitsCount; ++i) {
        const Ref<FruitObstacle> fruit =
            ObjectCreator::CreateObject(ContentManager::Instance()->FruitObstacleTemplate(), GetTransform());
        fruit->Init(ring.elements[i], LevelType::Fruits);
        // It keeps its own size, whatever the ring's.
        fruit->GetTransform()->SetParent(rotateTransform);
        // Spreads the fruits evenly around the circle: four fruits stand at 0, 90, 180 and 270
        // degrees, Radius() from the centre.
        fruit->GetTransform()->SetLocalPosition(Direction(360.0f * i / fruitsCount) * ring.Radius());
        obstacles.push_back(fruit);
    }
}

void FruitLevel::StartMove() {
    isWork = true;
    GoEnd();
}

void FruitLevel::GoEnd() {
    timer = 0;
    // Each step turns on from where the last one ended, so deltas add up: two steps of 90 degrees
    // leave the ring at 180.
    beginRotation = rotateTransform->LocalEulerAngles();
}

void FruitLevel::Update() {
    if (!isWork)
        return;
    // at() throws if the ring has no steps, so a ring needs at least one before StartMove.
    const FruitLevelInfo::CurveSettings& step = tweenSettings.at(actualIndex);
    timer += Time::DeltaTime();
    // With a duration of 2 and a timer of 0.5, a linear curve gives 0.25, so a delta of 90 has
    // turned the ring by 22.5 degrees. The clamp keeps a curve that overshoots from turning it
    // past delta.
    const float progress = Clamp01(step.animationCurve.Evaluate(timer / step.duration));
    // Straightened against the ring's turn so far: each fruit leans by one frame's step, the same for all.
    for (const Ref<FruitObstacle>& fruit : obstacles)
        fruit->StandUpright();
    rotateTransform->SetLocalEulerAngles(beginRotation + step.delta * progress);
    if (progress >= 1) {
        // Wraps round after the last step: with three steps the index runs 0, 1, 2, 0. The time by
        // which the frame overran the step is dropped, as GoEnd sets the timer to 0.
        actualIndex = (actualIndex + 1) % tweenSettings.size();
        GoEnd();
    }
}

void FruitLevel::SetPickedFruitsPerSession(int count) {
    // Raises the event only on a change: going from 2 to 3 reports 3, while a reset from 0 to 0 is
    // silent.
    if (std::exchange(pickedFruitsPerSession, count) != count)
        OnFruitPicked.Raise(count, fruitsCount);
}

void FruitLevel::FruitObstacle_OnFruitPucked(Ref<FruitObstacle> fruit) {
    // Off the ring first, so that its turning does not bend the flight. FlyTo works in the space
    // of the parent it finds, so the order matters.
    fruit->GetTransform()->SetParent(GetTransform());
    fruit->FlyTo(basketAnchor->Position(), {this, [this, fruit] { LandInBasket(fruit); }});
    ++pickedFruitsPerHit;
    // Counted at the cut, not at the landing, so IsAllFruitsPicked can be true while fruits are
    // still in the air and still in obstacles.
    SetPickedFruitsPerSession(pickedFruitsPerSession + 1);
}

void FruitLevel::LandInBasket(Ref<FruitObstacle> fruit) {
    const FruitType type = fruit->CurrentFruitType();
    if (const auto* inBasket = ArrayExtention::FindBy(fruitsByTypeSettings, &FruitsByTypeSettings::fruitType, type))
        inBasket->sceneObject->SetActive(true);
    skeletonAnimation->SetAnimation(0, bounceBasketAnimationName, false);
    // Queued behind the single bounce on the same track, which brings the basket back to its idle
    // loop.
    skeletonAnimation->AddAnimation(0, idleBasketAnimationName, true);
    activeCollisionSounds.push_back(SoundManager::Instance()->PlaySound(collisionAudioKey));

    // On the next tick: its tween is still running this call.
    const auto putAway = [this, fruit] {
        // Out of the list before it goes to the pool, or Clear would return the same fruit a
        // second time.
        std::erase(obstacles, fruit);
        ObjectPoolHelper::ReturnToPool(fruit->Owner());
    };
    Scheduler::Instance()->CallMethodWithDelay(this, putAway, 0);
}

void FruitLevel::Clear() {
    isWork = false;
    // Cancels put-aways that are still waiting. Their fruits have not left obstacles yet, so the
    // loop below returns them.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    for (const Ref<FruitObstacle>& fruit : std::exchange(obstacles, {}))
        ObjectPoolHelper::ReturnToPool(fruit->Owner());
    for (const Guid sound : std::exchange(activeCollisionSounds, {}))
        SoundManager::Instance()->StopSound(sound);
}
