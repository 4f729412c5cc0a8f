/*
 * Keeps a blot on the ground under a body and changes its size and alpha with height. Create comes
 * first: it makes the object and gathers the sprites that SetVisible and Follow work on. Follow is
 * then called again whenever the body moves, since nothing here updates by itself.
 */
#include "flight/looks/CharacterShadow.h"

#include "engine/scene/SceneObject.h"
#include "ui/sizing/spxSystem.h"
#include "ui/sprites/spxBaseSprite.h"

using namespace engine;

void CharacterShadow::Describe(Fields<CharacterShadow>& fields) {
    fields.Add("shadowTemplate2x", &CharacterShadow::shadowTemplate2x).Required();
    fields.Add("shadowTemplate4x", &CharacterShadow::shadowTemplate4x).Required();
    fields.Add("shadowRotation", &CharacterShadow::shadowRotation);
    fields.Add("minShadowScale", &CharacterShadow::minShadowScale);
    fields.Add("maxShadowScale", &CharacterShadow::maxShadowScale);
    fields.Add("minShadowAlpha", &CharacterShadow::minShadowAlpha);
    fields.Add("maxShadowAlpha", &CharacterShadow::maxShadowAlpha);
    fields.Add("minShadowHeight", &CharacterShadow::minShadowHeight);
    fields.Add("maxShadowHeight", &CharacterShadow::maxShadowHeight);
    fields.Add("shadowYPosition", &CharacterShadow::shadowYPosition);
    fields.Add("snowShadowColor", &CharacterShadow::snowShadowColor);
}

void CharacterShadow::Create(Ref<Transform> parent) {
    const Ref<SceneObject> object = Instantiate(spxSystem::IsRetina() ? shadowTemplate4x : shadowTemplate2x, parent);
    object->SetActive(true);
    shadow = object->GetTransform();
    shadowSprites = object->GetComponentsInChildren<spxBaseSprite>();
}

void CharacterShadow::SetVisible(bool isVisible) const {
    for (const Ref<spxBaseSprite>& sprite : shadowSprites)
        sprite->CachedRenderer()->SetEnabled(isVisible);
}

// One share drives both fade and size. With heights 0 to 1000 and scales 1 to 0.5, a height of 250
// gives a share of 0.25 and a scale of 0.875.
void CharacterShadow::Follow(Vector3 bodyPosition, float height) const {
    const float share = InverseLerp(minShadowHeight, maxShadowHeight, height);
    for (const Ref<spxBaseSprite>& sprite : shadowSprites)
        sprite->SetColor(snowShadowColor.WithAlpha(Lerp(minShadowAlpha, maxShadowAlpha, share)));
    shadow->SetLocalScale(Vector3::One() * Lerp(minShadowScale, maxShadowScale, share));
    // Position and rotation are set in world space, so the parent's own height and tilt don't
    // carry the blot off the ground.
    shadow->SetPosition(bodyPosition.WithY(shadowYPosition));
    shadow->SetEulerAngles(shadowRotation);
}
