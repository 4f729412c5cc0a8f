#pragma once

#include "screens/home/family/GUIHomeScreenObject.h"

// The nest. The base's clips are those with an egg in it. It pays no coins.
class GUIHomeScreenEgg : public GUIHomeScreenObject {
public:
    static void Describe(engine::Fields<GUIHomeScreenEgg>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Empty, to begin with.
    void Initialize(bool visible, engine::Ref<GUIHomeScreen> screen) override;
    void SetEggAvailablility(int countAvailableEggs);
    bool IsEggAvailable() const { return isEggAvailable; }

protected:
    Animations AvalibleIdleAnimations() const override;
    void PenguinButton_OnClick() override;
    // Never the same clip twice running, when there is a choice.
    void Animation_State_Complete(const engine::TrackEntry& trackEntry) override;
    void GUIPenguinDad_OnEggDrop() override;

private:
    Animations withoutEggAnimations;
    Animations withoutEggTapAnimations;

    bool isEggAvailable = false;
};
