/*
 * Keeps a home screen character moving by chaining clips. Each clip is played once, and its end
 * brings Animation_State_Complete, which starts the next: an idle clip, or an eating clip if a
 * meal was announced meanwhile. Taps and the father's egg drop cut in with clips of their own,
 * after which the same chain goes on. Initialize must run before a tap can pay a coin, since it
 * supplies the screen that holds the coin template. Deinitialize takes back the coins, the sounds
 * and the last puff.
 */
#include "screens/home/family/GUIHomeScreenObject.h"

#include "core/CustomDebug.h"
#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "screens/home/GUIHomeScreen.h"
#include "screens/home/family/GUIPenguinDad.h"
#include "screens/ingame/PenguinCoinControl.h"
#include "ui/GUIManager.h"
#include "ui/input/spxUIItem.h"

#include <utility>

using namespace engine;

namespace {

// It plays by itself, and goes back to its pool when it has died.
Ref<ParticleSystemHandler> CreateOneShot(std::string_view name, Vector3 position, Ref<Transform> parent) {
    const Ref<ParticleSystemHandler> effect =
        ParticleSystemManager::Instance()->CreateSystem(name, false, position, {}, parent, TransformMode::World);
    // An effect that already carries the component is armed again instead of getting a second one.
    if (effect)
        effect->Owner()->GetOrAddComponent<PoolableParticle>()->Arm();
    return effect;
}

} // namespace

void GUIHomeScreenObject::Describe(Fields<GUIHomeScreenObject>& fields) {
    fields.Add("penguinButton", &GUIHomeScreenObject::penguinButton).Required();
    fields.Add("objectAnimation", &GUIHomeScreenObject::objectAnimation).Required();
    fields.Add("idleAnimations", &GUIHomeScreenObject::idleAnimations);
    fields.Add("tapReactionAnimations", &GUIHomeScreenObject::tapReactionAnimations);
    fields.Add("newEggHeppyAnimations", &GUIHomeScreenObject::newEggHeppyAnimations);
    fields.Add("eatAnimations", &GUIHomeScreenObject::eatAnimations);
    fields.Add("effectsByTap", &GUIHomeScreenObject::effectsByTap);
    fields.Add("effectsByEvent", &GUIHomeScreenObject::effectsByEvent);
    fields.Add("vibrationTap", &GUIHomeScreenObject::vibrationTap);
    fields.Add("soundsByAnimationInfos", &GUIHomeScreenObject::soundsByAnimationInfos);
    fields.Add("soundsByAnimationEventsInfos", &GUIHomeScreenObject::soundsByAnimationEventsInfos);
    fields.Add("allowCreateCoin", &GUIHomeScreenObject::allowCreateCoin);
    fields.Add("coinAnchor", &GUIHomeScreenObject::coinAnchor);
}

void GUIHomeScreenObject::Validate(ContentCheck& check) const {
    for (const Animations& animations : {idleAnimations, tapReactionAnimations, newEggHeppyAnimations, eatAnimations})
        RequireClips(check, animations);
    for (const SoundByAnimation& sound : soundsByAnimationInfos)
        RigCheck::RequireClip(check, objectAnimation, sound.animationName);
    for (const SoundByAnimationEvent& sound : soundsByAnimationEventsInfos)
        RigCheck::RequireEvent(check, objectAnimation, sound.eventName);
    for (const EffectByEvent& effect : effectsByEvent)
        RigCheck::RequireEvent(check, objectAnimation, effect.eventName);
    // Only objects that pay coins need the anchor, as PayCoin creates the coin there.
    check.Require(!allowCreateCoin || coinAnchor, "an object that pays coins needs a coinAnchor");
}

void GUIHomeScreenObject::RequireClips(ContentCheck& check, const Animations& animations) const {
    for (const AnimationWeight& animation : animations)
        RigCheck::RequireClip(check, objectAnimation, animation.AnimationName());
}

void GUIHomeScreenObject::Awake() {
    if (!allowCreateCoin || !coinAnchor)
        return;
    const float multiplier = GUIManager::GUIMultiplier();
    coinAnchor->SetLocalScale(Vector3::One() * multiplier);
    // With a multiplier of 2, an anchor at (10, 20, 0) moves to (20, 40, 0). This works on the
    // position already there, so a second run would move it again.
    coinAnchor->SetLocalPosition(coinAnchor->LocalPosition() * multiplier);
}

void GUIHomeScreenObject::OnEnable() {
    // Where a handler is virtual, the pointer to it still reaches a subclass's override, so the
    // subclass need not listen again itself.
    Listen(penguinButton->OnClick, &GUIHomeScreenObject::PenguinButton_OnClick);
    Listen(objectAnimation->OnComplete, &GUIHomeScreenObject::Animation_State_Complete);
    Listen(objectAnimation->OnEvent, &GUIHomeScreenObject::ObjectAnimation_State_Event);
    Listen(GUIPenguinDad::OnEggDrop, &GUIHomeScreenObject::GUIPenguinDad_OnEggDrop);
    Listen(GUIHomeScreen::OnNeedToEat, &GUIHomeScreenObject::GUIHomeScreen_OnNeedToEat);
}

void GUIHomeScreenObject::Initialize(bool visible, Ref<GUIHomeScreen> screen) {
    // Visibility is set before the first clip starts, because PlayRandomAnimation reads it to
    // decide on the sound.
    isVisible = visible;
    parent = screen;
    PlayRandomAnimation(AvalibleIdleAnimations());
}

void GUIHomeScreenObject::Deinitialize() {
    // The list is emptied before the loop, so a change to penguinCoins during it can't upset the
    // iteration.
    for (const Ref<PenguinCoinControl>& coin : std::exchange(penguinCoins, {}))
        ObjectPoolHelper::ReturnToPool(coin->Owner());
    soundsByAnimationsGUIDs.StopAll();
    // A puff that has ended is back in its pool already.
    if (const Ref<ParticleSystemHandler> puff = std::exchange(coinPuffHandler, {}); puff && puff->IsAlive()) {
        puff->Stop();
        ParticleSystemPoolHelper::ReturnToPool(puff);
    }
}

void GUIHomeScreenObject::PenguinButton_OnClick() {
    // A tap without a screen still gets its reaction, just no coin.
    if (allowCreateCoin && parent)
        PayCoin();
    ReactToTap(tapReactionAnimations);
}

void GUIHomeScreenObject::ReactToTap(const Animations& reactions) {
    for (const EffectInfo& effect : effectsByTap)
        ParticleSystemManager::Instance()->PlaySystemOnce(effect.effectName, effect.parent->Position(), {},
                                                          GetTransform(), TransformMode::World, false);
    // An empty list is only logged: no new clip starts, but the effects have played and the
    // vibration still follows.
    if (reactions.empty())
        CustomDebug::LogError("Tap Animation List is empty", this);
    PlayRandomAnimation(reactions);
    VibrationManager::Instance()->PlayVibration(vibrationTap);
}

void GUIHomeScreenObject::PayCoin() {
    const Ref<PenguinCoinControl> coin = ObjectCreator::CreateObject(parent->PenguinCoinTemplate(), coinAnchor);
    // The coin is listed before Show, so that Coin_OnFinished finds it however soon it is called.
    penguinCoins.push_back(coin);
    coin->Show({this, [this, coin] { Coin_OnFinished(coin); }});
}

void GUIHomeScreenObject::Coin_OnFinished(Ref<PenguinCoinControl> coin) {
    std::erase(penguinCoins, coin);
    // An object that is switched off gets no puff. Only the latest puff is held for Deinitialize;
    // earlier ones go back to the pool by themselves.
    if (IsActiveAndEnabled())
        coinPuffHandler = CreateOneShot("FX_Coin_puff", coin->VFXAnchor()->Position(), {});
}

void GUIHomeScreenObject::PlayRandomAnimation(const Animations& animationWeights) {
    const AnimationWeight* choice = Weightable<AnimationWeight>::Random(animationWeights, CosmeticRandom());
    if (!choice)
        return;
    objectAnimation->SetAnimation(0, choice->AnimationName(), false);
    if (isVisible)
        PlaySoundByAnimation(choice->AnimationName());
}

void GUIHomeScreenObject::PlaySoundByAnimation(std::string_view animationName) {
    soundsByAnimationsGUIDs.PlayForAnimation(soundsByAnimationInfos, animationName);
}

void GUIHomeScreenObject::Animation_State_Complete(const TrackEntry&) {
    // The flag is cleared as it is read, so one announcement gives one meal. It is set only when
    // eatAnimations has entries, so there is a list to choose from here.
    if (std::exchange(isNeedEat, false)) {
        OnObjectStartInteractFood.Raise();
        PlayRandomAnimation(eatAnimations);
    } else {
        PlayRandomAnimation(AvalibleIdleAnimations());
    }
}

void GUIHomeScreenObject::ObjectAnimation_State_Event(const TrackEntry&, const ClipEvent& event) {
    for (const EffectByEvent& info : effectsByEvent) {
        if (info.eventName != event.name)
            continue;
        const Ref<ParticleSystemHandler> effect =
            CreateOneShot(info.effectName, info.parent->Position(), GetTransform());
        // The factor applies to the effect's own scale: 0.5 with a factor of 2 gives 1.
        if (effect && info.isNeedScale)
            effect->GetTransform()->SetLocalScale(effect->GetTransform()->LocalScale() * info.scale);
    }
    // Event sounds share a group with the clip's sound and so cut it off; of several matching
    // entries the last one remains.
    for (const SoundByAnimationEvent& info : soundsByAnimationEventsInfos)
        if (info.eventName == event.name)
            soundsByAnimationsGUIDs.Replace(info.AudioKey());
}
