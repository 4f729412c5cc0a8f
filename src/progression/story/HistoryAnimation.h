#pragma once

#include "core/audio/SoundRecords.h"
#include "core/effects/EffectInfo.h"
#include "engine/data/Enum.h"

namespace engine {
class Skeleton;
}
class ParticleSystemHandler;

// The story is over when its First scene is. A Simultainious animation starts with the scene that carries it.
ENGINE_ENUM(HistoryAnimationType, None = 0, First = 1, Simultainious = 2);

// Plays one clip of a rig once, with effects on its events. A template needs `sceneAnimation`, a Skeleton at or below
// it, and that rig's clip `idleAnimationName`.
class HistoryAnimationBase : public engine::Component {
public:
    static void Describe(engine::Fields<HistoryAnimationBase>& fields);
    void Validate(engine::ContentCheck& check) const override;

    HistoryAnimationType AnimationType() const { return historyAnimationType; }
    bool IsComplete() const { return isComplete; }

    // Switches it off, until it is played.
    virtual void Initialize();
    virtual void PlayScene();
    void EndHistory();

protected:
    void OnEnable() override;

    virtual void MarkComplete() { isComplete = true; }
    virtual void SceneAnimation_State_Event(const std::string& eventName);
    void RequireEvent(engine::ContentCheck& check, const std::string& eventName) const;

private:
    engine::Ref<engine::Skeleton> sceneAnimation;
    std::string idleAnimationName;
    HistoryAnimationType historyAnimationType = HistoryAnimationType::None;
    bool isEndByEvent = false; // complete at the event below, though it plays on to its end
    std::string historyEndEventName;
    std::vector<EffectByEvent> effctsInfos;
    std::string framesSwitchEvent; // removes the effects started so far

    bool isComplete = false;
    std::vector<engine::Ref<ParticleSystemHandler>> effectsList;
};

// An animation that belongs to a scene.
class AdditionalHistoryAnimation : public HistoryAnimationBase {};

// A scene of the intro story. On a screen 2436 wide its scale is `scaleFactor`, so 1.1033 shows it as it was drawn.
class HistoryAnimation : public HistoryAnimationBase {
public:
    static void Describe(engine::Fields<HistoryAnimation>& fields);
    void Validate(engine::ContentCheck& check) const override;
    // For the Validate of whoever lists the story's scenes.
    static void ValidateStory(const std::vector<engine::Ref<HistoryAnimation>>& scenes, engine::ContentCheck& check);

    // Each time a scene is marked complete: at its end event, and at the end of its clip.
    static inline engine::Event<engine::Ref<HistoryAnimation>> OnStateChanged;

    static float ScreenWidthScaleFactor();

    void Initialize() override;
    void PlayScene() override;

protected:
    void MarkComplete() override;
    void SceneAnimation_State_Event(const std::string& eventName) override;

private:
    std::vector<engine::Ref<AdditionalHistoryAnimation>> additionalAnimationsTemplates;
    float scaleFactor = 0.6f;
    engine::Vector3 positionOffest; // multiplied by GUIManager::GUIMultiplier
    std::vector<SoundByEvent> soundsByEvents;

    std::vector<engine::Ref<AdditionalHistoryAnimation>> additionalAnimations;
};
