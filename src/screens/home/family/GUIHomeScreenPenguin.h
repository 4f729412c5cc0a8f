#pragma once

#include "core/tweens/Forward.h"
#include "progression/rewards/EggManager.h"
#include "screens/home/family/GUIHomeScreenObject.h"

// The chick that hatches from one kind of egg.
class GUIHomeScreenPenguin : public GUIHomeScreenObject {
public:
    static void Describe(engine::Fields<GUIHomeScreenPenguin>& fields);

    EggType Type() const { return penguinType; }
    void SetVisible() { isVisible = true; }
    // Pops in, newly hatched.
    void Show();

private:
    EggType penguinType = EggType::None;
    EffectInfo appearEffectInfo;
    engine::Ref<TweenScale> tweenScale;
};
