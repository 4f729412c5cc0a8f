#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
struct ClipEvent;
struct TrackEntry;
} // namespace engine
class spxBaseSprite;

// Flashes a glow over a button as a clip's events say, and again after a pause.
class GUIGlowButton : public engine::Component {
public:
    static void Describe(engine::Fields<GUIGlowButton>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Play(bool loop);
    void Stop() { ResetGlow(); }
    void ResetGlow();
    // Flashes after a random pause.
    void StartGlow();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Flash();
    void GlowAnimation_State_Event(const engine::TrackEntry& entry, const engine::ClipEvent& event);
    void GlowAnimation_State_Complete(const engine::TrackEntry& entry);

    engine::Ref<engine::Skeleton> glowAnimation;
    std::string glowAnimationName;
    std::string glowEventName;
    float alphaEventMaxValue = 100; // the event's number at which the glow is opaque
    engine::Ref<spxBaseSprite> glowSprite;
    bool isPlayOnStart = true;
    bool isLooped = true;
    float minLoopDelay = 1.5f;
    float maxLoopDelay = 2;

    bool isLooping = false;
};
