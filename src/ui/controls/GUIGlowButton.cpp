/*
 * Plays a clip once per flash and turns the numbers in its events into the alpha of a glow sprite.
 * Flash starts the clip, the event handler sets the alpha, and the completion handler schedules
 * the next Flash through StartGlow while isLooping holds. ResetGlow breaks that cycle by dropping
 * the pending call and the playing clip.
 */
#include "ui/controls/GUIGlowButton.h"

#include "core/scheduling/Scheduler.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/sprites/spxBaseSprite.h"

using namespace engine;

void GUIGlowButton::Describe(Fields<GUIGlowButton>& fields) {
    fields.Add("glowAnimation", &GUIGlowButton::glowAnimation).Required();
    fields.Add("glowAnimationName", &GUIGlowButton::glowAnimationName).Required();
    fields.Add("glowEventName", &GUIGlowButton::glowEventName);
    fields.Add("alphaEventMaxValue", &GUIGlowButton::alphaEventMaxValue);
    fields.Add("glowSprite", &GUIGlowButton::glowSprite).Required();
    fields.Add("isPlayOnStart", &GUIGlowButton::isPlayOnStart);
    fields.Add("isLooped", &GUIGlowButton::isLooped);
    fields.Add("minLoopDelay", &GUIGlowButton::minLoopDelay);
    fields.Add("maxLoopDelay", &GUIGlowButton::maxLoopDelay);
}

void GUIGlowButton::Validate(ContentCheck& check) const {
    RigCheck::RequireClip(check, glowAnimation, glowAnimationName);
    if (!glowEventName.empty())
        RigCheck::RequireEvent(check, glowAnimation, glowEventName);
}

void GUIGlowButton::OnEnable() {
    // Enabling again puts back the configured looping, whatever Play was last given.
    isLooping = isLooped;
    Listen(glowAnimation->OnEvent, &GUIGlowButton::GlowAnimation_State_Event);
    Listen(glowAnimation->OnComplete, &GUIGlowButton::GlowAnimation_State_Complete);
}

void GUIGlowButton::Start() {
    if (isPlayOnStart)
        Play(isLooped);
}

void GUIGlowButton::Play(bool loop) {
    isLooping = loop;
    Flash();
}

void GUIGlowButton::ResetGlow() {
    // A Flash still waiting in the scheduler would light the glow again after the reset.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    glowSprite->SetColor(Color::Clear());
    glowAnimation->ClearTracks();
}

void GUIGlowButton::StartGlow() {
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &GUIGlowButton::Flash},
                                               CosmeticRandom().Range(minLoopDelay, maxLoopDelay));
}

void GUIGlowButton::Flash() {
    // The clip is not looped on its track, so that the pause between flashes can come from
    // StartGlow.
    glowAnimation->SetAnimation(0, glowAnimationName, false);
}

void GUIGlowButton::GlowAnimation_State_Event(const TrackEntry&, const ClipEvent& event) {
    // With the default maximum of 100, an event value of 50 gives alpha 0.5.
    if (event.name == glowEventName)
        glowSprite->SetColor(Color::White().WithAlpha(event.value / alphaEventMaxValue));
}

void GUIGlowButton::GlowAnimation_State_Complete(const TrackEntry&) {
    if (isLooping)
        StartGlow();
}
