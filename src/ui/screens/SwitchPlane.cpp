/*
 * Runs the caller's action while the plane covers the screen, in a chain of callbacks: show,
 * action, hide, unlock. One input lock spans the whole chain.
 */
#include "ui/screens/SwitchPlane.h"

#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"
#include "ui/controls/GUIControl.h"

using namespace engine;

void SwitchPlane::Describe(Fields<SwitchPlane>& fields) {
    fields.Add("mainControl", &SwitchPlane::mainControl).Required();
    fields.Add("scaleDuration", &SwitchPlane::scaleDuration);
}

void SwitchPlane::Awake() {
    mainControl->SetTweensDuration(scaleDuration);
    mainControl->HideImmediately();
}

void SwitchPlane::ShowSwitchPlane(Action<> onSwitchPlaneScaleFinish) {
    // The run under way keeps its lock until it has uncovered.
    if (mainControl->IsShown() || mainControl->IsAnimating())
        return onSwitchPlaneScaleFinish();

    // The plane itself is passed to both the lock and the unlock, and the unlock waits for the
    // hide to finish, so the uncovering is locked too.
    GUIManager::InputDisable(this);
    mainControl->Show({this, [this, onSwitchPlaneScaleFinish = std::move(onSwitchPlaneScaleFinish)](Ref<GUIControl>) {
                           RunGuarded(onSwitchPlaneScaleFinish);
                           mainControl->Hide({this, [this](Ref<GUIControl>) { GUIManager::InputEnable(this); }});
                       }});
}
