/*
 * Drives one map icon: its picture and draw order, its place along the strip, and its scale as it
 * comes and goes. Show and Hide share one tweener and the growth handle: Show sets the small state
 * and leaves the growing to a routine one frame later, and Hide cancels that routine before it
 * shrinks the icon.
 */
#include "level/minimap/MinimapIcon.h"

#include "core/tweens/TransformTweens.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "obstacles/records/ObjectType.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/sprites/spxSprite.h"

using namespace engine;

void MinimapIcon::IconSetingsByType::Describe(Fields<IconSetingsByType>& fields) {
    fields.Add("type", &IconSetingsByType::type);
    fields.Add("order", &IconSetingsByType::order);
}

void MinimapIcon::Describe(Fields<MinimapIcon>& fields) {
    fields.Add("icon", &MinimapIcon::icon).Required();
    fields.Add("offsetLeft", &MinimapIcon::offsetLeft).Required();
    fields.Add("offset", &MinimapIcon::offset).Required();
    fields.Add("sizeTweener", &MinimapIcon::sizeTweener).Required();
    fields.Add("offsets", &MinimapIcon::offsets);
}

void MinimapIcon::SetIcon(Ref<spxSpriteCollectionData> newCollection, std::string_view spriteName, ObjectType type) {
    icon->Owner()->SetActive(!spriteName.empty());
    if (spriteName.empty())
        return;
    icon->SetSprite(newCollection, spriteName);
    // A type with no entry in offsets is drawn at order 0.
    const auto* settings = ArrayExtention::FindBy(offsets, &IconSetingsByType::type, type);
    icon->SetSortingOrder(settings ? settings->order : 0);
}

// The two weights add up to 1: a share of 0.25 gives offset 0.25 and offsetLeft 0.75.
void MinimapIcon::SetOffset(float share) {
    offset->SetSizeValue(share);
    offsetLeft->SetSizeValue(1 - share);
}

void MinimapIcon::Show(float scaleDuration) {
    Owner()->SetActive(true);
    sizeTweener->SetBeginStateImmediately();
    sizeTweener->scaleDuration = scaleDuration;
    growth = StartRoutine(GrowFromNextFrame());
}

// By then it has been laid out.
Routine MinimapIcon::GrowFromNextFrame() {
    co_await Wait::NextFrame();
    sizeTweener->SetEndState();
}

void MinimapIcon::Hide(float scaleDuration, Action<> action) {
    // Otherwise a Hide in the same frame as Show would be followed by SetEndState, which grows the
    // icon again.
    growth.Stop();
    sizeTweener->SetEndStateImmediately();
    sizeTweener->scaleDuration = scaleDuration;
    // The caller's action runs first, while the object is still on.
    sizeTweener->SetBeginState(0, {this, [this, action = std::move(action)](ITweener&) {
                                       action();
                                       Owner()->SetActive(false);
                                   }});
}
