#pragma once

#include "ui/popups/GUIPopup.h"

// Asks for a rating, and closes once the store page has been opened.
class GUIRateUsPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIRateUsPopup>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;

private:
    void RateButton_OnClick();

    engine::Ref<spxUIItem> rateButton;
    engine::Ref<engine::Transform> effectParentTransform;
};
