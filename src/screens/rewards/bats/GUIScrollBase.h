#pragma once

#include "engine/scene/Component.h"

class GUILayouter;

// A card of the bats carousel.
class GUIScrollBase : public engine::Component {
public:
    static void Describe(engine::Fields<GUIScrollBase>& fields);

    engine::Ref<GUILayouter> RootLayouter() const { return rootLayouter; }

protected:
    // An override calls this too.
    void OnEnable() override;
    virtual void BitsChoosingPopup_OnPrePopupHide() = 0;

    engine::Ref<GUILayouter> rootLayouter;
};
