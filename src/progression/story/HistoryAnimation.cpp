/*
 * Plays a scene of the story as one clip of a skeleton and reacts to the events in that clip.
 * Initialize places the scene, creates its additional animations and switches it off; PlayScene
 * switches it on and starts the clip. From then on the skeleton drives it: its events start
 * effects and sounds or complete the scene early, and the end of the clip completes it and
 * switches it off. Only a HistoryAnimation tells others that it is complete, through
 * OnStateChanged; an additional animation just sets its flag.
 */
#include "progression/story/HistoryAnimation.h"

#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/GUIManager.h"
#include "ui/sizing/ScreenDimensions.h"
#include "ui/sizing/spxSystem.h"

#include <algorithm>

using namespace engine;

namespace {
// The width in pixels at which a retina screen gets a scale factor of 1.
constexpr float REFERENCE_SCREEN_WIDTH = 2436;
}

void HistoryAnimationBase::Describe(Fields<HistoryAnimationBase>& fields) {
    fields.Add("sceneAnimation", &HistoryAnimationBase::sceneAnimation).Required();
    fields.Add("idleAnimationName", &HistoryAnimationBase::idleAnimationName).Required();
    fields.Add("historyAnimationType", &HistoryAnimationBase::historyAnimationType);
    fields.Add("isEndByEvent", &HistoryAnimationBase::isEndByEvent);
    fields.Add("historyEndEventName", &HistoryAnimationBase::historyEndEventName);
    fields.Add("effctsInfos", &HistoryAnimationBase::effctsInfos);
    fields.Add("framesSwitchEvent", &HistoryAnimationBase::framesSwitchEvent);
}

void HistoryAnimationBase::Validate(ContentCheck& check) const {
    if (sceneAnimation)
        check.Require(sceneAnimation->FindClip(idleAnimationName), "the rig has no clip " + idleAnimationName);
    check.Require(!isEndByEvent || !historyEndEventName.empty(), "isEndByEvent needs a historyEndEventName");
    RequireEvent(check, historyEndEventName);
    RequireEvent(check, framesSwitchEvent);
    for (const EffectByEvent& effect : effctsInfos)
        RequireEvent(check, effect.eventName);
}

// An empty name passes, since these events are optional. With no skeleton or no rig there is
// nothing to look the name up in, and the check is left out.
void HistoryAnimationBase::RequireEvent(ContentCheck& check, const std::string& eventName) const {
    if (sceneAnimation && sceneAnimation->GetRig() && !eventName.empty())
        check.Require(sceneAnimation->GetRig()->HasEvent(eventName), "the rig has no event " + eventName);
}

void HistoryAnimationBase::OnEnable() {
    Listen(sceneAnimation->OnComplete, [this](const TrackEntry&) { EndHistory(); });
    Listen(sceneAnimation->OnEvent,
           [this](const TrackEntry&, const ClipEvent& event) { SceneAnimation_State_Event(event.name); });
}

void HistoryAnimationBase::Initialize() {
    Owner()->SetActive(false);
}

void HistoryAnimationBase::PlayScene() {
    Owner()->SetActive(true);
    sceneAnimation->SetAnimation(0, idleAnimationName, false);
}

void HistoryAnimationBase::EndHistory() {
    // Marked before the switch-off, so whoever listens to OnStateChanged runs while the scene is
    // still on.
    MarkComplete();
    Owner()->SetActive(false);
}

void HistoryAnimationBase::SceneAnimation_State_Event(const std::string& eventName) {
    if (isEndByEvent && eventName == historyEndEventName)
        MarkComplete();

    for (const EffectByEvent& info : effctsInfos) {
        if (info.eventName != eventName)
            continue;
        // One event may start several effects, as the loop goes on after a match. An effect that
        // could not be created is passed over.
        if (const auto effect =
                ParticleSystemManager::Instance()->CreateSystem(info.effectName, false, {}, {}, info.parent)) {
            effect->Play();
            effectsList.push_back(effect);
        }
    }

    // Comes after the loop above, so an effect started by this same event is removed too. The list
    // is emptied as it is taken, so no effect goes back to the pool twice.
    if (eventName == framesSwitchEvent)
        for (const Ref<ParticleSystemHandler>& effect : std::exchange(effectsList, {}))
            ParticleSystemPoolHelper::ReturnToPool(effect);
}

void HistoryAnimation::Describe(Fields<HistoryAnimation>& fields) {
    fields.Base<HistoryAnimationBase>();
    fields.Add("additionalAnimationsTemplates", &HistoryAnimation::additionalAnimationsTemplates);
    fields.Add("scaleFactor", &HistoryAnimation::scaleFactor);
    fields.Add("positionOffest", &HistoryAnimation::positionOffest);
    fields.Add("soundsByEvents", &HistoryAnimation::soundsByEvents);
}

void HistoryAnimation::Validate(ContentCheck& check) const {
    HistoryAnimationBase::Validate(check);
    for (const SoundByEvent& sound : soundsByEvents)
        RequireEvent(check, sound.animationEvent);
}

// With none the story would never end, and only the first of several is ever played.
void HistoryAnimation::ValidateStory(const std::vector<Ref<HistoryAnimation>>& scenes, ContentCheck& check) {
    const auto isFirst = [](Ref<HistoryAnimation> scene) {
        return scene && scene->AnimationType() == HistoryAnimationType::First;
    };
    // The count is tested first, so front() is not reached when the list is empty.
    check.Require(std::ranges::count_if(scenes, isFirst) == 1 && isFirst(scenes.front()),
                  "the story needs exactly one scene of type First, at the head of its list");
}

// A screen that is not retina counts double: 2436 wide gives 1 on retina and 2 otherwise, and 1218
// wide without retina gives 0.5 * 2 = 1.
float HistoryAnimation::ScreenWidthScaleFactor() {
    return static_cast<float>(ScreenDimensions::Width()) / REFERENCE_SCREEN_WIDTH * (spxSystem::IsRetina() ? 1.f : 2.f);
}

// To be called once for each scene: a second call would add the offset to the position again and
// create the additional animations again. The scale is set outright and does not build up.
void HistoryAnimation::Initialize() {
    const Ref<Transform> transform = GetTransform();
    transform->SetLocalPosition(transform->LocalPosition() + positionOffest * GUIManager::GUIMultiplier());
    transform->SetLocalScale(Vector3::One() * scaleFactor * ScreenWidthScaleFactor());
    for (const Ref<AdditionalHistoryAnimation>& additionalTemplate : additionalAnimationsTemplates)
        additionalAnimations.emplace_back(Instantiate(additionalTemplate, transform))->Initialize();
    HistoryAnimationBase::Initialize();
}

void HistoryAnimation::PlayScene() {
    // Those of another type are created but not started here.
    for (const Ref<AdditionalHistoryAnimation>& additional : additionalAnimations)
        if (additional->AnimationType() == HistoryAnimationType::Simultainious)
            additional->PlayScene();
    HistoryAnimationBase::PlayScene();
}

void HistoryAnimation::MarkComplete() {
    HistoryAnimationBase::MarkComplete();
    // Raised after the flag is set, so a listener finds IsComplete() true.
    OnStateChanged.Raise(this);
}

void HistoryAnimation::SceneAnimation_State_Event(const std::string& eventName) {
    // When this is also the end event, the listeners of OnStateChanged run here, before the sound
    // is started.
    HistoryAnimationBase::SceneAnimation_State_Event(eventName);
    for (const SoundByEvent& sound : soundsByEvents)
        if (sound.animationEvent == eventName)
            SoundManager::Instance()->PlaySound(sound.soundKey);
}
