#pragma once

#include "engine/scene/Component.h"

#include <string>

// Gives a bear of the screens and popups the bat that the player swings: its skin, and the chameleon's changing
// colour. The bear in flight is dressed by his animation cache.
class BatInUse : public engine::Component {
public:
    static void Describe(engine::Fields<BatInUse>& fields);
    void Validate(engine::ContentCheck& check) const override;

protected:
    void OnEnable() override;

private:
    void Dress();

    std::string chameleonClip = "ChameleonColor"; // loops on the colour track for the chameleon
    std::string plainClip = "NonChameleonColor";  // for every other bat
    int colorTrack = 1;
};
