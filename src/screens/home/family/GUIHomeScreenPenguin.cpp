/*
 * Adds a hatching entrance to the base: Show marks the chick visible, plays its appearing effect
 * and runs the scale tween.
 */
#include "screens/home/family/GUIHomeScreenPenguin.h"

#include "core/effects/ParticleSystemManager.h"
#include "core/tweens/TransformTweens.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void GUIHomeScreenPenguin::Describe(Fields<GUIHomeScreenPenguin>& fields) {
    fields.Base<GUIHomeScreenObject>();
    fields.Add("penguinType", &GUIHomeScreenPenguin::penguinType);
    fields.Add("appearEffectInfo", &GUIHomeScreenPenguin::appearEffectInfo);
    fields.Add("tweenScale", &GUIHomeScreenPenguin::tweenScale).Required();
}

void GUIHomeScreenPenguin::Show() {
    // The clip in progress isn't restarted, so clip sounds begin with the next one chosen.
    SetVisible();
    ParticleSystemManager::Instance()->PlaySystemOnce(appearEffectInfo.effectName, appearEffectInfo.parent->Position(),
                                                      {}, GetTransform(), TransformMode::World);
    // The tween is put at its beginning first, so that it runs from there.
    tweenScale->SetBeginStateImmediately();
    tweenScale->SetEndState();
}
