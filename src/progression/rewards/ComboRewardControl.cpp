/*
 * Sets up and plays a coin popup that comes from a pool: the count of coins picks its sprite, and
 * tweens move, tint and scale it. Initilize rewinds the tweens, chooses the sprite and adds the
 * coins to the stats; Show then plays the control and hands its object back to the pool at the
 * end. As the object is used again, Initilize has to come before each Show, to clear what the last
 * use left in the tweens.
 */
#include "progression/rewards/ComboRewardControl.h"

#include "core/pools/ObjectPoolHelper.h"
#include "core/tweens/TransformTweens.h"
#include "core/tweens/TweenColor.h"
#include "engine/assets/ContentCheck.h"
#include "progression/stats/StatsManager.h"
#include "ui/GUIManager.h"
#include "ui/sprites/spxSprite.h"

using namespace engine;

namespace {

constexpr const char* COMBO_SPRITE_PREFIX = "Combo_";
constexpr const char* EXCELLENT_SPRITE_NAME = "excellent";
constexpr int EXCELLENT_COMBO = 6;
constexpr int HOLE_COINS = 50;

// Expects at least 1. Counts of 1 to 5 and of 50 have their own picture and the rest share one: 3
// gives "Combo_3" and 50 gives "Combo_50", while 6 and 12 both give "excellent".
std::string SpriteNameFor(int coinsCount) {
    const bool hasOwnPicture = coinsCount < EXCELLENT_COMBO || coinsCount == HOLE_COINS;
    return hasOwnPicture ? COMBO_SPRITE_PREFIX + std::to_string(coinsCount) : EXCELLENT_SPRITE_NAME;
}

// The begin value must be in the tween before this is called, because the last step puts the tween
// at its begin state.
void Rewind(Tweener& tween, float duration, const Curve& curve) {
    tween.duration = duration;
    tween.animationCurve = curve;
    tween.SwitchOnCurve();
    tween.SetBeginStateImmediately();
}

} // namespace

void ComboRewardControl::Describe(Fields<ComboRewardControl>& fields) {
    fields.Base<GUIControl>();
    fields.Add("comboSprite", &ComboRewardControl::comboSprite).Required();
    fields.Add("moveTweener", &ComboRewardControl::moveTweener).Required();
    fields.Add("moveDuration", &ComboRewardControl::moveDuration);
    fields.Add("startMoveOffset", &ComboRewardControl::startMoveOffset);
    fields.Add("moveOffset", &ComboRewardControl::moveOffset);
    fields.Add("moveCurve", &ComboRewardControl::moveCurve);
    fields.Add("colorTweeners", &ComboRewardControl::colorTweeners);
    fields.Add("colorChangeDuration", &ComboRewardControl::colorChangeDuration);
    fields.Add("beginColor", &ComboRewardControl::beginColor);
    fields.Add("endColor", &ComboRewardControl::endColor);
    fields.Add("colorChangeCurve", &ComboRewardControl::colorChangeCurve);
    fields.Add("scaleTweener", &ComboRewardControl::scaleTweener).Required();
    fields.Add("scaleDuration", &ComboRewardControl::scaleDuration);
}

void ComboRewardControl::Validate(ContentCheck& check) const {
    GUIControl::Validate(check);
    if (!comboSprite || !comboSprite->Collection())
        return;
    // 6 stands for each count that falls to the shared picture.
    for (const int coins : {1, 2, 3, 4, 5, EXCELLENT_COMBO, HOLE_COINS})
        check.Require(comboSprite->Collection()->IndexOf(SpriteNameFor(coins)) >= 0,
                      "the atlas has no sprite " + SpriteNameFor(coins));
}

void ComboRewardControl::Initilize(int coinsCount, Vector3 beginPosition) {
    // Only the offsets are scaled, not the position. With a multiplier of 2, a start offset of 10
    // and a move of 100, the path runs from 20 to 220 beyond the given point.
    moveTweener->beginPosition = beginPosition + startMoveOffset * GUIManager::GUIMultiplier();
    moveTweener->endPosition = moveTweener->beginPosition + moveOffset * GUIManager::GUIMultiplier();
    Rewind(*moveTweener, moveDuration, moveCurve);

    for (const Ref<TweenColor>& tween : colorTweeners) {
        tween->beginColor = beginColor;
        tween->endColor = endColor;
        Rewind(*tween, colorChangeDuration, colorChangeCurve);
    }

    // Taken once, before a caller's settings can reach the tweener; taken later, it could keep a
    // borrowed scale as its own. The duration comes from the field, the rest from the tweener.
    if (!ownScaleSettings)
        ownScaleSettings = {scaleTweener->animationCurve, scaleDuration, scaleTweener->beginScale,
                            scaleTweener->endScale};
    SetUpScale(*ownScaleSettings);

    comboSprite->SetSprite(SpriteNameFor(coinsCount));
    // Each call pays, so a second Initilize for the same hit would pay it twice.
    StatsManager::CommonStats().AddCoins(static_cast<float>(coinsCount));
}

void ComboRewardControl::Initilize(int coinsCount, Vector3 beginPosition,
                                   const TweenSettings<Vector3>& scaleTweenerSettings) {
    // This saves the template's scale before the next line overrides it.
    Initilize(coinsCount, beginPosition);
    SetUpScale(scaleTweenerSettings);
}

void ComboRewardControl::SetUpScale(const TweenSettings<Vector3>& settings) {
    scaleTweener->beginScale = settings.beginParams;
    scaleTweener->endScale = settings.endParams;
    Rewind(*scaleTweener, settings.tweenerDuration, settings.curve);
}

void ComboRewardControl::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // The caller's callback runs first, while the control still belongs to this popup; once in the
    // pool, the object may be handed out again.
    const auto finish = [this, onFinished](Ref<GUIControl> control) {
        onFinished(control);
        ObjectPoolHelper::ReturnToPool(Owner());
    };
    GUIControl::Show({this, finish}, immediately, delay, callInvokes);
}
