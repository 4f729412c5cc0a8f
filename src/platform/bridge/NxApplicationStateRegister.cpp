/*
 * Listens to the activity's visibility and raises its own event with the opposite value, true when
 * hidden.
 */
#include "platform/bridge/NxApplicationStateRegister.h"

#include "platform/bridge/NxActivity.h"

void NxApplicationStateRegister::Initialize() {
    NxActivity::OnChangeVisibleState().Add(&ApplicationChangedState);
}

void NxApplicationStateRegister::ApplicationChangedState(bool isVisible) {
    OnApplicationEnteredBackground.Raise(!isVisible);
}
