/*
 * Fills a list row with an upgrade's texts, colours and sprites, and animates the row when its
 * level rises. Init binds the upgrade and draws it once; UpdateSlot can then redraw it at any
 * time. UpgradeSlot only starts the growing tweens, and the redraw waits for Tween_OnSwollen,
 * which the first tween to finish growing uses to show the new state. The level itself is not
 * changed here, so it must already be raised by the time the row reaches its peak.
 */
#include "screens/menu/GUIUpgradeSlot.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/text/LocalisationManager.h"
#include "core/tweens/TransformTweens.h"
#include "engine/scene/SceneObject.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/sprites/spxBaseSprite.h"
#include "ui/text/spxTextMesh.h"

#include <fmt/core.h>

using namespace engine;

void GUIUpgradeSlot::StateColors::Describe(Fields<StateColors>& fields) {
    fields.Add("name", &StateColors::name);
    fields.Add("description", &StateColors::description);
    fields.Add("valueLabel", &StateColors::valueLabel);
    fields.Add("valueSprite", &StateColors::valueSprite);
}

void GUIUpgradeSlot::Describe(Fields<GUIUpgradeSlot>& fields) {
    fields.Add("iconSprite", &GUIUpgradeSlot::iconSprite).Required();
    fields.Add("lockSprite", &GUIUpgradeSlot::lockSprite).Required();
    fields.Add("levelLayouter", &GUIUpgradeSlot::levelLayouter).Required();
    fields.Add("levelLabel", &GUIUpgradeSlot::levelLabel).Required();
    fields.Add("nameLabel", &GUIUpgradeSlot::nameLabel).Required();
    fields.Add("descriptionLabel", &GUIUpgradeSlot::descriptionLabel).Required();
    fields.Add("valueLabel", &GUIUpgradeSlot::valueLabel).Required();
    fields.Add("valueSprite", &GUIUpgradeSlot::valueSprite).Required();
    fields.Add("internalLayouter", &GUIUpgradeSlot::internalLayouter).Required();
    fields.Add("activeColors", &GUIUpgradeSlot::activeColors);
    fields.Add("inactiveColors", &GUIUpgradeSlot::inactiveColors);
    fields.Add("tweenScales", &GUIUpgradeSlot::tweenScales);
    fields.Add("upScale", &GUIUpgradeSlot::upScale);
    fields.Add("upScaleDuration", &GUIUpgradeSlot::upScaleDuration);
    fields.Add("downScaleDuration", &GUIUpgradeSlot::downScaleDuration);
}

void GUIUpgradeSlot::Init(Ref<UpgradeInfo> upgradeInfo, Ref<GUILayoutCell> parentCell) {
    // A null upgrade leaves the slot unbound, so a later call can still bind it. Once bound, the
    // slot ignores further calls, which also keeps the object below from being registered with a
    // cell twice.
    if (upgrade || !upgradeInfo)
        return;
    upgrade = upgradeInfo;
    parentCell->LayoutHandlerObjects().push_back(internalLayouter->Owner());
    UpdateSlot();
}

// Needs a successful Init first, as the upgrade is read without a check.
void GUIUpgradeSlot::UpdateSlot() {
    const Ref<LocalisationManager> texts = LocalisationManager::Instance();
    // Level 0 counts as locked and level 1 as unlocked. This one flag selects the colours, the
    // icon, the lock and whether the level is shown, so they cannot disagree.
    const bool isLocked = upgrade->Level() <= 0;
    const StateColors& colors = isLocked ? inactiveColors : activeColors;

    nameLabel->SetText(texts->GetTextByKey(upgrade->UpgradeName()));
    nameLabel->SetColor(colors.name);
    descriptionLabel->SetText(texts->GetTextByKey(upgrade->UpgradeDescription()));
    descriptionLabel->SetColor(colors.description);
    valueLabel->SetText(
        fmt::format("{}{}", texts->GetTextByKey("ui.upgrade.slot.level.prefix"), upgrade->CurrentValue()));
    valueLabel->SetColor(colors.valueLabel);
    valueSprite->SetColor(colors.valueSprite);

    levelLayouter->Owner()->SetActive(!isLocked);
    // Written even while its layouter is hidden, so the label is already right when the row
    // unlocks.
    levelLabel->SetText(fmt::format("{}{}", texts->GetTextByKey("ui.upgrade.slot.prefix"), upgrade->Level()));
    iconSprite->SetSprite(isLocked ? upgrade->LockedSpriteName() : upgrade->ActiveSpriteName());
    lockSprite->Owner()->SetActive(isLocked);
}

// With no tweens in the list nothing happens at all: the redraw and OnSlotUpgraded both depend on
// a tween finishing its growth.
void GUIUpgradeSlot::UpgradeSlot() {
    // Starts a new round, so that the first tween to arrive triggers the redraw again.
    upgradeCounter = 0;
    for (const Ref<TweenScale>& tween : tweenScales) {
        // The scales are set anew on each run, and the duration has to be as well, because the
        // shrinking phase overwrites it.
        tween->beginScale = Vector3::One();
        tween->endScale = upScale;
        tween->duration = upScaleDuration;
        // The callback holds its own reference to the tween, so each one is turned back
        // individually when it arrives.
        tween->SetEndState(0, {this, [this, tween](ITweener&) { Tween_OnSwollen(*tween); }});
    }
}

void GUIUpgradeSlot::Tween_OnSwollen(TweenScale& tween) {
    // Runs once per tween, but only the first arrival redraws, raises the event and plays the
    // effect. With three tweens the counter reads 0, 1 and 2, and the last two go straight to
    // shrinking.
    if (upgradeCounter++ == 0) {
        // Redrawn before the event is raised, so listeners find the row already showing its new
        // level.
        UpdateSlot();
        OnSlotUpgraded.Raise();
        ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::UPGRADE_SCREEN_ICON_UNLOCKED,
                                                          iconSprite->GetTransform()->Position(), {}, GetTransform(),
                                                          TransformMode::World);
    }
    // Set before the tween is sent back, so that the way down uses its own duration. Each tween
    // does this for itself, whether or not it came first.
    tween.duration = downScaleDuration;
    tween.SetBeginState(0, [](ITweener&) {});
}
