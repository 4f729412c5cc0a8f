#pragma once

#include "flight/helpers/HelpingCharacters.h"

namespace engine {
class Skeleton;
struct ClipEvent;
struct TrackEntry;
} // namespace engine
class ParticleSystemHandler;

// Plays the cart's drive in and out, with its dust.
class GolfcartCharacterAnimationCache : public engine::Component {
public:
    static void Describe(engine::Fields<GolfcartCharacterAnimationCache>& fields);
    void Validate(engine::ContentCheck& check) const override;

    engine::Event<> OnArrived;
    engine::Event<> OnApperEnd; // it has driven away

    void PlayAppearAnimation();
    // Cuts the drive in short.
    void PlayAppearOutAimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Skeleton_OnComplete(const engine::TrackEntry& entry);
    void Skeleton_OnEvent(const engine::TrackEntry& entry, const engine::ClipEvent& event);
    void PlayDust(engine::Ref<ParticleSystemHandler>& handler, const char* effectName) const;

    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::Ref<engine::Transform> fxTransform;
    std::string apperAnimationName;
    std::string apperOutAnimationName;
    // These two name events.
    std::string stopAnimationName;
    std::string startAnimationName;

    engine::Ref<ParticleSystemHandler> dustComeInEffectHandler;
    engine::Ref<ParticleSystemHandler> dustComeOutEffectHandler;
    bool isAllowToHide = false;
};

// The cart that drives the bear to a new level.
class GolfcartCharacter : public HelpingCharacters {
public:
    static void Describe(engine::Fields<GolfcartCharacter>& fields);

    void Initializate() override;
    void ForceReset() override;
    void StartIteration() override;

    bool IsShown() const { return isShown; }

protected:
    void OnEnable() override;

private:
    void SetIsShown(bool shown);

    engine::Ref<GolfcartCharacterAnimationCache> animationCache;

    bool isShown = true;
    bool isArrived = false;
};
