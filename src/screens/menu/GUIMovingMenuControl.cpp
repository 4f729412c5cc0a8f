/*
 * Moves one card of the accordion between its two widths and, apart from that, shows or hides its
 * content. Initialize must come first: it joins the card to the panel and sets the tweens. A press
 * on the icon changes nothing here but is raised as an event; the menu answers it with MarkVisible
 * on its cards and by folding or unfolding them. Changes of content end in a new layout of the
 * whole menu.
 */
#include "screens/menu/GUIMovingMenuControl.h"

#include "core/tweens/InterfaceTweens.h"
#include "engine/scene/SceneObject.h"
#include "screens/menu/GUIMenuScreen.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxBaseSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

void GUIMovingMenuControl::Describe(Fields<GUIMovingMenuControl>& fields) {
    fields.Base<GUIControl>();
    fields.Add("rootLayouter", &GUIMovingMenuControl::rootLayouter).Required();
    fields.Add("mainCellTween", &GUIMovingMenuControl::mainCellTween).Required();
    fields.Add("descriptionCellTween", &GUIMovingMenuControl::descriptionCellTween).Required();
    fields.Add("showHideDuration", &GUIMovingMenuControl::showHideDuration);
    fields.Add("iconButton", &GUIMovingMenuControl::iconButton).Required();
    fields.Add("visibilityControl", &GUIMovingMenuControl::visibilityControl).Required();
    fields.Add("visibilityChangeDuration", &GUIMovingMenuControl::visibilityChangeDuration);
    fields.Add("iconSprite", &GUIMovingMenuControl::iconSprite).Required();
    fields.Add("descriptionLabels", &GUIMovingMenuControl::descriptionLabels);
}

void GUIMovingMenuControl::OnEnable() {
    Listen(iconButton->OnClick, &GUIMovingMenuControl::IconButton_OnClick);
    Listen(GUIMenuScreen::OnRefreshUpgateControlls, &GUIMovingMenuControl::Refresh);
}

void GUIMovingMenuControl::Initialize(Ref<GUILayoutCell> parentCell, float showSize, float hideSize, bool isOpen) {
    parentCell->LayoutHandlerObjects().push_back(rootLayouter->Owner());
    GetTransform()->SetParent(parentCell->GetTransform(), false);
    GetTransform()->SetLocalPosition({});

    mainCellTween->beginSize = hideSize;
    mainCellTween->endSize = showSize;
    mainCellTween->duration = showHideDuration;
    mainCellTween->SetEndStateImmediately();
    // Both cells move at one speed.
    descriptionCellTween->duration =
        showHideDuration * (descriptionCellTween->endSize - descriptionCellTween->beginSize) / (showSize - hideSize);

    visibilityControl->SetTweensDuration(visibilityChangeDuration);
    // Hidden before the first MarkVisible, so a closed card takes the branch without animation and
    // an open one shows its content with it.
    visibilityControl->HideImmediately();
    MarkVisible(isOpen, false);
}

void GUIMovingMenuControl::MarkVisible(bool isUpgradeVisible, bool isImmediately) {
    isVisible = isUpgradeVisible;
    if (isVisible && visibilityControl->IsShown())
        return;
    UpdateShowControl(true);

    // By the end the card may have been opened or closed again.
    const Callback onFinished{this, [this](Ref<GUIControl>) {
                                  UpdateShowControl(false);
                                  EnableDescriptionLabels(isVisible);
                              }};
    if (isVisible) {
        // The labels go on before the content appears, but on closing they go off only when the
        // hiding has finished.
        EnableDescriptionLabels(true);
        visibilityControl->Show(onFinished, isImmediately);
    } else if (visibilityControl->IsHidden()) {
        EnableDescriptionLabels(false);
    } else {
        visibilityControl->Hide(onFinished, isImmediately);
    }
}

bool GUIMovingMenuControl::OpenIfFolded() {
    if (isVisible)
        return false;
    // Goes through the virtual handler, so a derived card's own work on an icon press is done here
    // too.
    IconButton_OnClick();
    return true;
}

void GUIMovingMenuControl::UpdateMenuLayout() {
    if (const auto menu = GUIScreenManager::Instance()->ScreenByType<GUIMenuScreen>(GUIScreenType::Menu))
        menu->UpdateLayout();
}

void GUIMovingMenuControl::EnableDescriptionLabels(bool areEnabled) {
    for (const Ref<spxTextMesh>& label : descriptionLabels)
        label->CachedRenderer()->SetEnabled(areEnabled);
}
