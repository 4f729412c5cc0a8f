#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class spxBaseSprite;

// The blot under a character. It stays on the ground, and changes size and fades as the body rises.
class CharacterShadow {
public:
    static void Describe(engine::Fields<CharacterShadow>& fields);

    void Create(engine::Ref<engine::Transform> parent);
    void SetVisible(bool isVisible) const;
    // Lies under one transform, at the size for a height.
    void Follow(engine::Vector3 bodyPosition, float height) const;

private:
    engine::Ref<engine::SceneObject> shadowTemplate2x;
    engine::Ref<engine::SceneObject> shadowTemplate4x;
    engine::Vector3 shadowRotation;
    // "Min" is at the lowest height and "max" at the highest.
    float minShadowScale = 1;
    float maxShadowScale = 1;
    float minShadowAlpha = 1;
    float maxShadowAlpha = 1;
    float minShadowHeight = 0;
    float maxShadowHeight = 0;
    float shadowYPosition = -10;
    engine::Color snowShadowColor;

    engine::Ref<engine::Transform> shadow;
    std::vector<engine::Ref<spxBaseSprite>> shadowSprites;
};
