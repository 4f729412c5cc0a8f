#pragma once

#include "screens/home/family/GUIHomeScreenObject.h"

// The mother, who has more ways to pass the time while the next egg is a slow one.
class GUIHomeScreenMother : public GUIHomeScreenObject {
public:
    static void Describe(engine::Fields<GUIHomeScreenMother>& fields);
    void Validate(engine::ContentCheck& check) const override;

protected:
    Animations AvalibleIdleAnimations() const override;

private:
    Animations idleNoEggsAnimations;
};
