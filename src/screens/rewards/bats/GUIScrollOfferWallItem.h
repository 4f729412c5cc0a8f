/*
 * Declares a carousel card that stands for no bat, so it has no type, selection or locked state.
 */
#pragma once

#include "screens/rewards/bats/GUIScrollBase.h"

class ParticleSystemHandler;
class spxUIItem;

// The carousel's card that leads to the offer wall.
class GUIScrollOfferWallItem : public GUIScrollBase {
public:
    static void Describe(engine::Fields<GUIScrollOfferWallItem>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Nothing to do here: the idle effect is stopped in OnDisable.
    void BitsChoosingPopup_OnPrePopupHide() override {}

private:
    void OfferwallButton_OnClick();

    engine::Ref<spxUIItem> offerwallButton;
    engine::Ref<engine::Transform> idleEffectTransform;

    engine::Ref<ParticleSystemHandler> idleEffectHandler;
};
