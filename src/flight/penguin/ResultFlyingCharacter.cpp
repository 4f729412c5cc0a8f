#include "@ResultFlyingCharacter.h"

#include "@SceneObject.h"
#include "@ResultCharacterAnimationCache.h"

using namespace engine;

void ResultFlyingCharacter::Describe(Fields<ResultFlyingCharacter>& fields) {
    fields.Add("animationCache", &ResultFlyingCharacter::animationCache).Required();
}

void ResultFlyingCharacter::Init() {
    animationCache->Owner()->SetActive(false);
}

void ResultFlyingCharacter::PlayAppear() {
    animationCache->Owner()->SetActive(true);
    animationCache->PlayAppearAnimation();
}
