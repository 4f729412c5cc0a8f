#pragma once

#include "engine/scene/Component.h"

class GUIControl;

// The cover behind which screens are swapped.
class SwitchPlane : public engine::Component {
public:
    static void Describe(engine::Fields<SwitchPlane>& fields);

    // Covers, calls back and uncovers, with input locked. A plane that is up or moving calls back at once.
    void ShowSwitchPlane(engine::Action<> onSwitchPlaneScaleFinish);

protected:
    void Awake() override;

private:
    engine::Ref<GUIControl> mainControl;
    float scaleDuration = 0.5f; // seconds
};
