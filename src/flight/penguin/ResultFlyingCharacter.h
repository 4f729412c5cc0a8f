#pragma once

#include "engine/scene/Component.h"

class ResultCharacterAnimationCache;

// The penguin that climbs out of the hole when an egg waits in the next level.
class ResultFlyingCharacter : public engine::Component {
public:
    static void Describe(engine::Fields<ResultFlyingCharacter>& fields);

    // Hides it.
    void Init();
    void PlayAppear();

private:
    engine::Ref<ResultCharacterAnimationCache> animationCache;
};
