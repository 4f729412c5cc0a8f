#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/bats/BitInfo.h"

#include <string>

// Gives a bear of the screens and popups the bat that the player swings: its skin, and the chameleon's changing
// colour. The bear in flight is dressed by his animation cache, by the same rule.
class BatInUse : public engine::Component {
public:
    static void Describe(engine::Fields<BatInUse>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // How every bear wears a bat: its skin, then on his colour track the chameleon's clip, looped, or the plain one,
    // once. `play(clip, loops)` sets one of the two on that track.
    template <class Clip, class Play>
    static void Wear(engine::Skeleton& bear, const BitInfo& bat, const Clip& chameleon, const Clip& plain, Play play) {
        bear.SetSkin(bat.BeatingCharacterSkinName());
        const bool isChameleon = bat.Type() == BitType::Chameleon;
        play(isChameleon ? chameleon : plain, isChameleon);
    }

protected:
    // The bat can only be chosen in the bats popup, which never shares the screen with such a bear, so he is dressed
    // once, as he comes on.
    void OnEnable() override;

private:
    std::string chameleonClip = "ChameleonColor"; // loops on the colour track for the chameleon
    std::string plainClip = "NonChameleonColor";  // for every other bat
    int colorTrack = 1;
};
