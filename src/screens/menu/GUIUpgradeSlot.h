#pragma once

#include "core/tweens/Forward.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class GUILayoutCell;
class GUILayouter;
class spxBaseSprite;
class spxTextMesh;
class UpgradeInfo;

// One upgrade as a row of a list, greyed and locked until it has been bought once.
class GUIUpgradeSlot : public engine::Component {
public:
    struct StateColors {
        static void Describe(engine::Fields<StateColors>& fields);

        engine::Color name;
        engine::Color description;
        engine::Color valueLabel;
        engine::Color valueSprite;
    };

    static void Describe(engine::Fields<GUIUpgradeSlot>& fields);

    static inline engine::Event<> OnSlotUpgraded;

    // Only the first call with an upgrade counts.
    void Init(engine::Ref<UpgradeInfo> upgradeInfo, engine::Ref<GUILayoutCell> parentCell);
    void UpdateSlot();
    // Swells and settles again, showing the new level at the peak.
    void UpgradeSlot();

private:
    void Tween_OnSwollen(TweenScale& tween);

    engine::Ref<spxBaseSprite> iconSprite;
    engine::Ref<spxBaseSprite> lockSprite;
    engine::Ref<GUILayouter> levelLayouter;
    engine::Ref<spxTextMesh> levelLabel;
    engine::Ref<spxTextMesh> nameLabel;
    engine::Ref<spxTextMesh> descriptionLabel;
    engine::Ref<spxTextMesh> valueLabel;
    engine::Ref<spxBaseSprite> valueSprite;
    engine::Ref<GUILayouter> internalLayouter;
    StateColors activeColors;
    StateColors inactiveColors;
    std::vector<engine::Ref<TweenScale>> tweenScales;
    engine::Vector3 upScale = engine::Vector3::One();
    float upScaleDuration = 0.1f; // seconds
    float downScaleDuration = 0.2f;

    engine::Ref<UpgradeInfo> upgrade;
    int upgradeCounter = 0;
};
