/*
 * Keeps the result penguin's animated object switched off until its entrance is played.
 */
#include "flight/penguin/ResultFlyingCharacter.h"

#include "engine/scene/SceneObject.h"
#include "flight/animation/ResultCharacterAnimationCache.h"

using namespace engine;

void ResultFlyingCharacter::Describe(Fields<ResultFlyingCharacter>& fields) {
    fields.Add("animationCache", &ResultFlyingCharacter::animationCache).Required();
}

void ResultFlyingCharacter::Init() {
    animationCache->Owner()->SetActive(false);
}

void ResultFlyingCharacter::PlayAppear() {
    // The object that Init switched off has to be active again before its animation is started.
    animationCache->Owner()->SetActive(true);
    animationCache->PlayAppearAnimation();
}
