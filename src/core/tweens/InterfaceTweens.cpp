/*
 * Drives the size of a layout cell and the scale of a sprite from a tween's progress. Each step
 * maps the factor onto the begin and end values and writes the result straight to the component.
 */
#include "core/tweens/InterfaceTweens.h"

#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/sprites/spxBaseSprite.h"

using namespace engine;

namespace Norvastel::Legacy::Tweens {

void TweenGUICellSize::Describe(Fields<TweenGUICellSize>& fields) {
    fields.Base<Tweener>();
    fields.Add("beginSize", &TweenGUICellSize::beginSize);
    fields.Add("endSize", &TweenGUICellSize::endSize);
    fields.Add("target", &TweenGUICellSize::target);
}

void TweenGUICellSize::TweenUpdateRuntime(float factor, bool) {
    if (!target)
        return;
    // The size is set before the layouter runs, so that the cells are arranged with this step's
    // value. A cell with no parent, or whose parent has no GUILayouter, still changes size.
    target->SetSizeValue(LerpUnclamped(beginSize, endSize, factor));
    const Ref<Transform> parent = target->GetTransform()->Parent();
    if (const Ref<GUILayouter> layouter = parent ? parent->GetComponent<GUILayouter>() : nullptr)
        layouter->UpdateLayout();
}

void TweenSpxSpriteScale::Describe(Fields<TweenSpxSpriteScale>& fields) {
    fields.Base<Tweener>();
    fields.Add("beginScale", &TweenSpxSpriteScale::beginScale);
    fields.Add("endScale", &TweenSpxSpriteScale::endScale);
}

void TweenSpxSpriteScale::TweenUpdateRuntime(float factor, bool) {
    if (const Ref<spxBaseSprite> sprite = GetComponent<spxBaseSprite>())
        sprite->SetScale(LerpUnclamped(beginScale, endScale, factor));
}

} // namespace Norvastel::Legacy::Tweens
