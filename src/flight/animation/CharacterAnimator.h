#pragma once

#include "engine/base/Guid.h"
#include "engine/scene/Component.h"
#include "flight/animation/CharacterInteractType.h"
#include "flight/animation/HistoryIdleType.h"
#include "flight/animation/ShuffleAnimationsContainer.h"

#include <map>

namespace engine {
class Clip;
class Skeleton;
struct ClipEvent;
struct TrackEntry;
} // namespace engine

template <class T>
struct InteractionSettings {
    static void Describe(engine::Fields<InteractionSettings>& fields);

    CharacterInteractType type = CharacterInteractType::None;
    std::vector<T> animations;
};

template <class T>
struct AnimationTypeByHistory {
    static void Describe(engine::Fields<AnimationTypeByHistory>& fields);

    HistoryIdleType historyIdleType = HistoryIdleType::None;
    T animationType{};
};

// What the penguin's and the bear's animation caches share: clips by type, the sounds that go with them, and jokes.
template <class AnimationType>
class CharacterAnimator : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterAnimator>& fields);
    void Validate(engine::ContentCheck& check) const override;

    engine::Ref<engine::Skeleton> CharacterAnimation() const { return characterAnimation; }
    AnimationType LastPlayedAnimationType() const { return lastPlayedAnimationType; }

    // Null when the rig has no clip for it.
    const engine::Clip* AnimationByType(AnimationType type);
    // Knows the clips that have been asked for by type.
    AnimationType TypeByAnimation(const engine::Clip* animation) const;
    float AnimationDuration(AnimationType type);

    bool IsContainsThisInteraction(CharacterInteractType type) const;
    // Whether it is a joke.
    bool IsHistoryAnimation(AnimationType type) const;

    // Those that its clips and their events have started.
    void StopAllSounds();

protected:
    std::string ClipName(AnimationType type) const;
    AnimationType NextJoke(CharacterInteractType type);
    void PlaySoundsOf(AnimationType type);
    void PlaySoundsOf(const engine::ClipEvent& event);

    engine::Ref<engine::Skeleton> characterAnimation;
    AnimationType mainIdle = AnimationType::Idle;
    std::vector<AnimationTypeByHistory<AnimationType>> animationsByHistory;

    AnimationType lastPlayedAnimationType = AnimationType::None;

private:
    using KnownClip = std::pair<AnimationType, const engine::Clip*>;

    struct AnimationSettings {
        static void Describe(engine::Fields<AnimationSettings>& fields);

        AnimationType animationType{};
        std::string animationName;
    };
    struct SoundsByAnimations {
        static void Describe(engine::Fields<SoundsByAnimations>& fields);

        AnimationType animationType{};
        std::string soundName;
        bool isLooped = false;
    };
    struct SoundsByEvents {
        static void Describe(engine::Fields<SoundsByEvents>& fields);

        std::string animationEventName;
        std::string soundName;
        bool isLooped = false;
    };

    void PlaySound(const std::string& soundName, bool isLooped);

    std::vector<AnimationSettings> animationsSettings; // only for a clip that is not named after its type
    std::vector<SoundsByAnimations> soundsByAnimations;
    std::vector<SoundsByEvents> soundsByEvents;
    std::vector<InteractionSettings<AnimationType>> iteractionSettings;

    std::vector<KnownClip> animations;
    std::map<CharacterInteractType, ShuffleAnimationsContainer<AnimationType>> animationByTypesDictionary;
    std::vector<engine::Guid> activeSoundsGuids;
};
