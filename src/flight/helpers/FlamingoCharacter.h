#pragma once

#include "flight/helpers/HelpingCharacters.h"

namespace engine {
class Skeleton;
struct TrackEntry;
} // namespace engine

// Plays the flamingo's landing, and then its hop into the bear's paw.
class FlamingoCharacterAnimationCache : public engine::Component {
public:
    static void Describe(engine::Fields<FlamingoCharacterAnimationCache>& fields);
    void Validate(engine::ContentCheck& check) const override;

    engine::Event<> OnApperEnd;
    engine::Event<> OnBearTakeEnd;

    void PlayAppearAnimation();
    void Reset();

protected:
    void OnEnable() override;

private:
    void Skeleton_OnComplete(const engine::TrackEntry& entry);

    engine::Ref<engine::Skeleton> skeletonAnimation;
    std::string apperAnimationName;
    std::string bearTakeAnimationName;
    std::string sandEventName;
};

// The flamingo that flies in to be the bear's bat.
class FlamingoCharacter : public HelpingCharacters {
public:
    static void Describe(engine::Fields<FlamingoCharacter>& fields);

    static inline engine::Event<> OnFlamingoAppear;

    void Initializate() override;
    void ForceReset() override { FlamingoTakeHandler(); }
    void StartIteration() override;

protected:
    void OnEnable() override;

private:
    void FlamingoTakeHandler();

    engine::Ref<FlamingoCharacterAnimationCache> animationCache;
};
