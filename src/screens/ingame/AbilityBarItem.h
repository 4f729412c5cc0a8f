#pragma once

#include "engine/data/Enum.h"
#include "engine/scene/Component.h"

#include <vector>

class ParticleSystemHandler;
class spxSprite;

// One shot on the attempts bar: lit while it is still to be made.
class AbilityBarItem : public engine::Component {
public:
    // Down is the first of the bar, and so the last shot.
    ENGINE_NESTED_ENUM(AbilityBarItemType, None = 0, Up = 1, Down = 2);

    struct AbilityIconByType {
        static void Describe(engine::Fields<AbilityIconByType>& fields);

        AbilityBarItemType type = AbilityBarItemType::None;
        engine::Ref<spxSprite> spriteActive;
        engine::Ref<spxSprite> spriteBG;
    };

    static void Describe(engine::Fields<AbilityBarItem>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // It starts unlit.
    void Init(AbilityBarItemType newType);

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);

    void Shine(float delay);
    engine::Ref<ParticleSystemHandler> ShineEffectHandler();

private:
    std::vector<AbilityIconByType> iconsByType;

    AbilityBarItemType type = AbilityBarItemType::None;
    bool isActive = true;
    engine::Ref<ParticleSystemHandler> shineEffectHandler;
};
