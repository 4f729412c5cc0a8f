#pragma once

#include "ui/popups/GUIPopup.h"

class spxTextMesh;

// Offers coins for liking or commenting on a post, and pays when the player is back from it.
class GUISocialPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUISocialPopup>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void CloseButton_OnClick() override;

private:
    void FetcherButton_OnClick();

    engine::Ref<spxTextMesh> coinsLabel;
    engine::Ref<spxUIItem> fetcherButton;
    std::vector<engine::Ref<engine::Transform>> effectParentTransforms;

    std::string urlLink;
    int reward = 0;
    bool isRewardNeeded = false; // the link is open
};
