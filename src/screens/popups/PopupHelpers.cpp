/*
 * Small steps shared by popups: starting a shine effect, checking the network and showing an
 * error.
 */
#include "screens/popups/PopupHelpers.h"

#include "core/effects/ParticleSystemManager.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "ui/popups/GUIPopupManager.h"

using namespace engine;

Ref<ParticleSystemHandler> PopupHelpers::PlayShine(std::string_view effectName, Ref<Transform> anchor) {
    const Ref<ParticleSystemHandler> shine =
        ParticleSystemManager::Instance()->CreateSystem(effectName, true, {}, {}, anchor, TransformMode::Local, true);
    // The manager may yield no effect; the empty reference is then passed on, so callers must test
    // the result before using it.
    if (shine)
        shine->Play();
    return shine;
}

bool PopupHelpers::RequireNetwork() {
    // Any kind of connection passes; this doesn't test whether a server answers.
    if (Application::NetworkReachability() != Reachability::NotReachable)
        return true;
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::NoInternet, {}, true);
    return false;
}

void PopupHelpers::ShowError() {
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::ErrorMessage, {}, true);
}
