#pragma once

#include "screens/home/family/GUIHomeScreenObject.h"

// The food that the father brings. It answers taps only once it has been eaten.
class GUIHomeScreenBasket : public GUIHomeScreenObject {
public:
    static void Describe(engine::Fields<GUIHomeScreenBasket>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // It shows full.
    void Show(bool isNeedShow);
    // Once a showing, however many ask.
    void StartEating();

protected:
    void PenguinButton_OnClick() override;
    void Animation_State_Complete(const engine::TrackEntry& trackEntry) override;

private:
    std::string fullIdleAnmitionName;
    std::string emptyIdleAnmitionName;
    std::string eatingAnmitionName;

    bool isActiveEatingAnimation = false;
    bool isAllowedToClick = false;
};
