#pragma once

#include "core/audio/SoundRecords.h"
#include "core/effects/EffectInfo.h"
#include "core/vibration/VibrationType.h"
#include "engine/scene/Component.h"
#include "screens/home/SoundGroup.h"
#include "screens/ingame/AnimationWeight.h"

namespace engine {
class Skeleton;
struct ClipEvent;
struct TrackEntry;
} // namespace engine
class GUIHomeScreen;
class ParticleSystemHandler;
class PenguinCoinControl;
class spxUIItem;

// Something alive on the home screen. It goes from one random clip to the next, and answers a tap.
class GUIHomeScreenObject : public engine::Component {
public:
    static void Describe(engine::Fields<GUIHomeScreenObject>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // One of the family has begun to eat.
    static inline engine::Event<> OnObjectStartInteractFood;

    // Only a visible object is heard, and only one with a screen pays coins.
    virtual void Initialize(bool visible, engine::Ref<GUIHomeScreen> screen);
    // Takes back its coins, and falls silent.
    void Deinitialize();

protected:
    using Animations = std::vector<AnimationWeight>;

    void Awake() override;
    void OnEnable() override;

    virtual Animations AvalibleIdleAnimations() const { return idleAnimations; }
    virtual void PenguinButton_OnClick();
    virtual void Animation_State_Complete(const engine::TrackEntry& trackEntry);
    virtual void GUIPenguinDad_OnEggDrop() { PlayRandomAnimation(newEggHeppyAnimations); }

    void ReactToTap(const Animations& reactions);
    // Nothing for an empty list.
    void PlayRandomAnimation(const Animations& animationWeights);
    void PlaySoundByAnimation(std::string_view animationName);
    void RequireClips(engine::ContentCheck& check, const Animations& animations) const;

    engine::Ref<engine::Skeleton> objectAnimation;
    Animations idleAnimations;
    Animations tapReactionAnimations;

    bool isVisible = false;

private:
    void PayCoin();
    void Coin_OnFinished(engine::Ref<PenguinCoinControl> coin);
    void ObjectAnimation_State_Event(const engine::TrackEntry& trackEntry, const engine::ClipEvent& event);
    void GUIHomeScreen_OnNeedToEat() { isNeedEat = !eatAnimations.empty(); }

    engine::Ref<spxUIItem> penguinButton;
    Animations newEggHeppyAnimations;
    Animations eatAnimations;
    std::vector<EffectInfo> effectsByTap;
    std::vector<EffectByEvent> effectsByEvent;
    VibrationType vibrationTap = VibrationType::None;
    std::vector<SoundByAnimation> soundsByAnimationInfos;
    std::vector<SoundByAnimationEvent> soundsByAnimationEventsInfos;
    bool allowCreateCoin = true;
    engine::Ref<engine::Transform> coinAnchor; // its place and its scale are doubled on retina

    SoundGroup soundsByAnimationsGUIDs;
    engine::Ref<GUIHomeScreen> parent;
    engine::Ref<ParticleSystemHandler> coinPuffHandler;
    std::vector<engine::Ref<PenguinCoinControl>> penguinCoins; // those still in the air
    bool isNeedEat = false;                                    // when its clip ends
};
