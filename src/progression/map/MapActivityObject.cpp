/*
 * Places an object at its point on the map and plays its idle, its preview and its removal.
 * Initialize must come first, as it stores the level number that MakeActivity compares with.
 * MakeActivity hides nothing itself: it raises a static event, and Map answers by calling Hide on
 * an object it still lists. Hide then leads through FadeAway to the destruction of the owner.
 */
#include "progression/map/MapActivityObject.h"

#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/tweens/TransformTweens.h"
#include "core/tweens/TweenColor.h"
#include "engine/assets/ContentCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/map/ReplayTween.h"

using namespace engine;

void MapActivityObject::Describe(Fields<MapActivityObject>& fields) {
    fields.Add("objectAnbimation", &MapActivityObject::objectAnbimation);
    fields.Add("idleAnimationName", &MapActivityObject::idleAnimationName);
    fields.Add("activatedAnimationName", &MapActivityObject::activatedAnimationName);
    fields.Add("positionOffset", &MapActivityObject::positionOffset);
    fields.Add("idleEffectName", &MapActivityObject::idleEffectName).Names("effects");
    fields.Add("effectPositionTransform", &MapActivityObject::effectPositionTransform);
    fields.Add("showTweenScale", &MapActivityObject::showTweenScale);
    // Hide and FadeAway use this tween and hideTweenColor without a null test, so both are
    // required.
    fields.Add("hideTweenScale", &MapActivityObject::hideTweenScale).Required();
    fields.Add("effectHideTweenScale", &MapActivityObject::effectHideTweenScale);
    fields.Add("hideTweenColor", &MapActivityObject::hideTweenColor).Required();
    fields.Add("showDelay", &MapActivityObject::showDelay);
}

void MapActivityObject::Validate(ContentCheck& check) const {
    if (objectAnbimation)
        for (const std::string& clip : {idleAnimationName, activatedAnimationName})
            check.Require(objectAnbimation->FindClip(clip), "the rig has no clip \"" + clip + "\"");
    check.Require(idleEffectName.empty() || effectPositionTransform, "the idle effect needs effectPositionTransform");
}

void MapActivityObject::Initialize(int number, Ref<Transform> parrentTransform, Vector3 position) {
    levelNumber = number;
    GetTransform()->SetParent(parrentTransform, false);
    // Set after the parent, and in the world, so the point's scale does not act on positionOffset.
    GetTransform()->SetPosition(position + positionOffset);
    if (!idleEffectName.empty())
        if (const auto effect =
                ParticleSystemManager::Instance()->CreateSystem(idleEffectName, true, {}, {}, effectPositionTransform))
            effect->Play();
    if (objectAnbimation)
        objectAnbimation->SetAnimation(0, idleAnimationName, true);
}

void MapActivityObject::MakeActivity(int currentLevelNumber) {
    if (currentLevelNumber == levelNumber)
        OnObjectInteracted.Raise(this);
}

void MapActivityObject::Show() {
    if (objectAnbimation) {
        objectAnbimation->SetAnimation(0, activatedAnimationName, false);
        // Queued on the same track, so the idle loop returns once the activated clip has played.
        objectAnbimation->AddAnimation(0, idleAnimationName, true);
    }
    if (showTweenScale)
        Scheduler::Instance()->CallMethodWithDelay(
            this, [this] { ReplayTween(*showTweenScale); }, showDelay);
}

// The fade waits for the middle of the scale tween: with a duration of 0.6 s it starts at 0.3 s,
// and the effect gets the other 0.3 s.
void MapActivityObject::Hide() {
    ReplayTween(*hideTweenScale);
    const float half = hideTweenScale->duration / 2;
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this, half] { FadeAway(half); }, half);
}

void MapActivityObject::FadeAway(float duration) {
    // The colour tween keeps its own duration, and its end destroys the object, whatever the other
    // tweens are doing.
    hideTweenColor->SetEndState(0, {this, [this](ITweener&) { Destroy(Owner()); }});
    if (effectHideTweenScale) {
        effectHideTweenScale->duration = duration;
        effectHideTweenScale->SetEndState();
    }
}
