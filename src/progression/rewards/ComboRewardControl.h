#pragma once

#include "core/tweens/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "ui/controls/GUIControl.h"

class spxSprite;

// The coins of a hit, floating away from where they were earned. It goes back to its pool once it has been shown.
// Its template lists the tweens below in `tweensData` too, and the atlas of `comboSprite` holds "Combo_1" to
// "Combo_5", "Combo_50" and "excellent".
class ComboRewardControl : public GUIControl {
public:
    template <class T>
    struct TweenSettings {
        engine::Curve curve;
        float tweenerDuration = 0;
        T beginParams{};
        T endParams{};
    };

    static void Describe(engine::Fields<ComboRewardControl>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Pays the coins there and then. The position is local.
    void Initilize(int coinsCount, engine::Vector3 beginPosition);
    void Initilize(int coinsCount, engine::Vector3 beginPosition,
                   const TweenSettings<engine::Vector3>& scaleTweenerSettings);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

private:
    void SetUpScale(const TweenSettings<engine::Vector3>& settings);

    engine::Ref<spxSprite> comboSprite;
    engine::Ref<TweenPosition> moveTweener;
    float moveDuration = 1;
    engine::Vector3 startMoveOffset; // these two are multiplied by GUIManager::GUIMultiplier
    engine::Vector3 moveOffset;
    engine::Curve moveCurve = engine::Curve::Linear();
    std::vector<engine::Ref<TweenColor>> colorTweeners;
    float colorChangeDuration = 1;
    engine::Color beginColor;
    engine::Color endColor;
    engine::Curve colorChangeCurve = engine::Curve::Linear();
    engine::Ref<TweenScale> scaleTweener;
    float scaleDuration = 1;

    // As the template has them, for the use after one that brought its own.
    std::optional<TweenSettings<engine::Vector3>> ownScaleSettings;
};
