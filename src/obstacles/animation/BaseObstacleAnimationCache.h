#pragma once

#include "core/effects/ParticleSystemInstance.h"
#include "engine/assets/ContentCheck.h"
#include "engine/data/Fields.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "obstacles/animation/ReleaseCheck.h"

ENGINE_ENUM(NoEvents, None = 0);
ENGINE_ENUM(NoFx, None = 0);

// Drives a skeleton by the values of a kind's own enumerations, and owns the kind's effects. Each enumeration has None,
// and the first has Idle too. A clip or an event has the name of its value, unless the template gives it another.
template <class Animation, class Events = NoEvents, class Fx = NoFx>
class BaseObstacleAnimationCache : public engine::Component {
public:
    using AnimationType = Animation;
    using EventsType = Events;
    using FxType = Fx;

    static void Describe(engine::Fields<BaseObstacleAnimationCache>& fields) {
        using Self = BaseObstacleAnimationCache;
        fields.Add("characterAnimation", &Self::characterAnimation).Required();
        fields.Add("animationByType", &Self::animationByType);
        fields.Add("animationsEventSettings", &Self::animationsEventSettings);
        fields.Add("fxTransformByType", &Self::fxTransformByType);
    }

    void Validate(engine::ContentCheck& check) const override {
        for (const Animation type : engine::EnumValues<Animation>())
            if (type != Animation::None && !AnimationByType(type))
                check.Fail("the rig has no clip " + NameOf(type, animationByType));
        for (const auto& [type, name] : animationsEventSettings)
            engine::RigCheck::RequireEvent(check, characterAnimation, name);
    }

    // An event that has no value arrives as None.
    engine::Event<Events> OnAnimationEvent;

    // Once, and then the idle loop. None lets the present clip finish.
    void PlayCollideAnimation(Animation type) {
        PlayAnimation(type);
        AddIdleAnimation();
    }
    void PlayAnimation(Animation type) { SetAnimation(type, false); }
    void ResetTracks() { characterAnimation->ClearTracks(); }
    // Shows the new clip's pose in this very frame.
    void ForceUpdateAnimation() { characterAnimation->Advance(0); }

    // Null for None, and when the rig lacks it.
    const engine::Clip* AnimationByType(Animation type) const {
        if (type == Animation::None || !characterAnimation)
            return nullptr;
        return characterAnimation->FindClip(NameOf(type, animationByType));
    }
    Animation TypeByAnimation(const engine::Clip& clip) const { return ValueOf(clip.Name(), animationByType); }
    Events AnimationTypeByEvent(const engine::ClipEvent& event) const {
        return ValueOf(event.name, animationsEventSettings);
    }

    // For a kind's Validate: the clip must let the penguin go by this event, between these two times.
    void RequireRelease(engine::ContentCheck& check, Animation type, Events event, float earliest, float latest) const {
        if (const engine::Clip* clip = AnimationByType(type))
            ReleaseCheck::Require(check, *clip, EventName(event), earliest, latest);
    }
    std::string EventName(Events event) const { return NameOf(event, animationsEventSettings); }

protected:
    void OnEnable() override {
        Listen(characterAnimation->OnStart,
               [this](const engine::TrackEntry& entry) { AnimationWasStart(TypeByAnimation(*entry.clip)); });
        Listen(characterAnimation->OnComplete,
               [this](const engine::TrackEntry& entry) { AnimationWasEnded(TypeByAnimation(*entry.clip)); });
        Listen(characterAnimation->OnEvent, [this](const engine::TrackEntry& entry, const engine::ClipEvent& event) {
            AnimationWasSendEvent(TypeByAnimation(*entry.clip), AnimationTypeByEvent(event));
        });
        SetIdleAnimation();
        ForceUpdateAnimation();
        for (const auto& [type, instance] : fxByType)
            ClearFX(type);
    }

    virtual void SetIdleAnimation() { SetAnimation(Animation::Idle, true); }
    virtual void AnimationWasStart(Animation) {}
    virtual void AnimationWasEnded(Animation) {}
    virtual void AnimationWasSendEvent(Animation, Events eventType) { OnAnimationEvent.Raise(eventType); }

    void SetAnimation(Animation type, bool isLooped) {
        if (const engine::Clip* clip = AnimationByType(type))
            characterAnimation->SetAnimation(0, *clip, isLooped);
    }
    void AddAnimation(Animation type, bool isLooped, float delay = 0) {
        if (const engine::Clip* clip = AnimationByType(type))
            characterAnimation->AddAnimation(0, *clip, isLooped, delay);
    }
    void AddIdleAnimation() { AddAnimation(Animation::Idle, true); }

    // Null, or none, for an effect that the template does not give.
    ParticleSystemInstance* ParticleInstanceByType(Fx fxType) {
        const auto settings = fxTransformByType.find(fxType);
        if (settings == fxTransformByType.end() || !settings->second.isNeedInit)
            return nullptr;
        return &fxByType.try_emplace(fxType, settings->second).first->second;
    }
    engine::Ref<ParticleSystemHandler> ParticleHandlerByType(Fx fxType) {
        ParticleSystemInstance* instance = ParticleInstanceByType(fxType);
        return instance ? instance->Handler() : nullptr;
    }
    // The obstacle's own copy of the effect, which it may stop again.
    void PlayFx(Fx fxType) {
        if (const engine::Ref<ParticleSystemHandler> handler = ParticleHandlerByType(fxType))
            handler->Play();
    }
    void ClearFX(Fx fxType) {
        const ParticleSystemInstance* instance = ParticleInstanceByType(fxType);
        if (const engine::Ref<ParticleSystemHandler> handler = instance ? instance->HandlerIfExist() : nullptr) {
            handler->Clear();
            handler->Stop();
        }
    }
    // A pooled copy, which plays out where it is whatever becomes of the obstacle.
    void PlayParticlesOnce(Fx fxType) {
        if (const ParticleSystemInstance* instance = ParticleInstanceByType(fxType))
            instance->PlayOnceOnPosition();
    }

    engine::Ref<engine::Skeleton> characterAnimation;

private:
    template <class Value>
    using Names = std::map<Value, std::string>;

    template <class Value>
    static std::string NameOf(Value value, const Names<Value>& names) {
        const auto given = names.find(value);
        return given == names.end() ? engine::EnumName(value) : given->second;
    }
    template <class Value>
    static Value ValueOf(std::string_view name, const Names<Value>& names) {
        for (const auto& [value, given] : names)
            if (given == name)
                return value;
        return engine::EnumByName<Value>(name).value_or(Value::None);
    }

    Names<Animation> animationByType;
    Names<Events> animationsEventSettings;
    std::map<Fx, BaseObstacleFxSettings> fxTransformByType;

    std::map<Fx, ParticleSystemInstance> fxByType; // those that have been asked for
};
