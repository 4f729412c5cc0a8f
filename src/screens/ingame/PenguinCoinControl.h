#pragma once

#include "core/tweens/Forward.h"
#include "engine/scene/Component.h"

// The coin that pops out of a tapped penguin, until its flight is over.
class PenguinCoinControl : public engine::Component {
public:
    static void Describe(engine::Fields<PenguinCoinControl>& fields);

    // Pays the coin at once.
    void Show(engine::Action<> onFinished);
    // Calls back, and returns to its pool.
    void CoinHide();

    engine::Ref<engine::Transform> VFXAnchor() const { return vfxAnchor; }

private:
    engine::Ref<engine::Transform> vfxAnchor;
    engine::Ref<Tweener> flight;

    engine::Action<> OnFinishCallback;
};
