#pragma once

#include "ui/popups/GUIPopup.h"

// Recommends the offer wall and opens it. It stays open behind the wall.
class GUIOfferwallAdvicePopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIOfferwallAdvicePopup>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;
    void CloseButton_OnClick() override;

private:
    void FreeButton_OnClick();

    engine::Ref<spxUIItem> freeButton;
    engine::Ref<engine::Transform> gemsEffectParentTransform;
    engine::Ref<engine::Transform> closeButtonTransform;
    float closeButtonAppearDelay = 0; // seconds
};
