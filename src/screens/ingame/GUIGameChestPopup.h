#pragma once

#include "ui/popups/GUIPopup.h"

#include <string>
#include <vector>

class spxTextMesh;

// Offers to open the chest that was caught in a match.
class GUIGameChestPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIGameChestPopup>& fields);

    // Once for each showing. True when the chest was claimed: its reward screen then restarts the game.
    static inline engine::Event<bool> OnClampedChest;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;
    void Update() override;
    void CloseButton_OnClick() override;

private:
    // One of the penguin's two voices.
    struct Chatter {
        void Advance(const std::vector<std::string>& keys, float interval);

        float timer = 0;
        engine::Guid lastSound;
    };

    void ClaimButton_OnClick();
    void ClaimCoinsButton_OnClick();
    void ClaimChest();

    engine::Ref<spxUIItem> claimButton;
    engine::Ref<spxUIItem> claimCoinsButton;
    engine::Ref<spxTextMesh> claimCoinsLabel;
    engine::Ref<engine::Transform> effectParentTransform;
    std::vector<std::string> penguinSoundKeys;
    std::vector<std::string> penguinBackgroundSoundKeys;
    float penguinSoundsOffset = 1; // seconds between two sounds
    float penguinBackgroundSoundOffset = 2.8f;

    int coinsReward = 0; // the price
    Chatter chatter;
    Chatter backgroundChatter;
};
