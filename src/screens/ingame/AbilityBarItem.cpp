/*
 * Shows one of two icon pairs, chosen by type: the background sprite stays on while the bright
 * sprite goes on and off. Init picks the pair and leaves it unlit, and SetIsActive then lights or
 * dims it. The shine effect is made the first time it is needed and kept until the type changes.
 */
#include "screens/ingame/AbilityBarItem.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/scheduling/Scheduler.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "screens/ingame/AnchoredEffect.h"
#include "ui/sprites/spxSprite.h"

using namespace engine;

void AbilityBarItem::AbilityIconByType::Describe(Fields<AbilityIconByType>& fields) {
    fields.Add("type", &AbilityIconByType::type);
    fields.Add("spriteActive", &AbilityIconByType::spriteActive).Required();
    fields.Add("spriteBG", &AbilityIconByType::spriteBG).Required();
}

void AbilityBarItem::Describe(Fields<AbilityBarItem>& fields) {
    fields.Add("iconsByType", &AbilityBarItem::iconsByType);
}

void AbilityBarItem::Validate(ContentCheck& check) const {
    for (const AbilityBarItemType needed : {AbilityBarItemType::Up, AbilityBarItemType::Down})
        check.Require(ArrayExtention::FindBy(iconsByType, &AbilityIconByType::type, needed) != nullptr,
                      "iconsByType needs both Up and Down");
}

void AbilityBarItem::Init(AbilityBarItemType newType) {
    // The effect is named for the old type and anchored to its background sprite, so it can't
    // serve another type. A repeated Init with the same type keeps it.
    if (newType != type && shineEffectHandler)
        Destroy(std::exchange(shineEffectHandler, {})->Owner());
    type = newType;
    for (const AbilityIconByType& icon : iconsByType)
        icon.spriteBG->Owner()->SetActive(icon.type == type);
    SetIsActive(false);
}

void AbilityBarItem::SetIsActive(bool active) {
    isActive = active;
    for (const AbilityIconByType& icon : iconsByType)
        icon.spriteActive->Owner()->SetActive(isActive && icon.type == type);
}

void AbilityBarItem::Shine(float delay) {
    // The effect is fetched when the delay ends, not now, so an Init in between leads to the
    // effect of the new type.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { ShineEffectHandler()->Play(); }, delay);
}

Ref<ParticleSystemHandler> AbilityBarItem::ShineEffectHandler() {
    if (!shineEffectHandler) {
        // Init must have set Up or Down by now: Validate asks for entries of these two, and the
        // result is used without a null check.
        const AbilityIconByType* icon = ArrayExtention::FindBy(iconsByType, &AbilityIconByType::type, type);
        const char* name = type == AbilityBarItemType::Up ? ParticleSystemKeys::GAME_SCREEN_HEALTH_BAR_UP
                                                          : ParticleSystemKeys::GAME_SCREEN_HEALTH_BAR_DOWN;
        shineEffectHandler = CreateAnchoredEffect(name, false, icon->spriteBG->GetTransform());
        shineEffectHandler->Stop();
    }
    return shineEffectHandler;
}
