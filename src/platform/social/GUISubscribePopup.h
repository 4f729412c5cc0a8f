#pragma once

#include "ui/popups/GUIPopup.h"

class spxBaseSprite;

// Offers a free upgrade for following an account, and closes when the player is back from its page.
class GUISubscribePopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUISubscribePopup>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;
    void CloseButton_OnClick() override;

private:
    void SendButton_OnClick();

    engine::Ref<spxUIItem> sendButton;
    engine::Ref<spxBaseSprite> rewardSprite;
    engine::Ref<engine::Transform> effectParentTransform;
};
