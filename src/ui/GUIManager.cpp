/*
 * Locks the interface's input for as long as at least one component asks for it, and converts
 * points through the interface camera. Senders are kept in a list, and ApplyLock passes on to
 * spxUIManager whether that list is empty. Update drops senders that have gone, so the lock cannot
 * outlive them. A debug button shows who holds the lock.
 */
#include "ui/GUIManager.h"

#include "core/shell/GameManager.h"
#include "engine/host/ImmediateGui.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "ui/CustomGUI.h"
#include "ui/input/spxUIManager.h"
#include "ui/sizing/spxSystem.h"

#include <algorithm>

using namespace engine;

void GUIManager::Describe(Fields<GUIManager>& fields) {
    fields.Add("guiCamera", &GUIManager::guiCamera).Required();
}

void GUIManager::Awake() {
    SingletonComponent::Awake();
    defaultGUICameraZoom = GameManager::DefaultCameraZoom();
    if (guiCamera)
        guiCamera->zoom = defaultGUICameraZoom;
}

void GUIManager::OnEnable() {
    Listen(CustomGUI::OnDebugGUI(), &GUIManager::CustomGUI_OnDebugGUI);
}

void GUIManager::Update() {
    // A destroyed sender can no longer call InputEnable, so its entry is removed here. The lock is
    // applied again only if something was removed.
    const auto isGone = [](const Ref<Component>& sender) { return !sender || sender->IsBeingDestroyed(); };
    if (std::erase_if(disablesInput, isGone) > 0)
        ApplyLock();
}

void GUIManager::InputDisable(Ref<Component> sender) {
    const Ref<GUIManager> manager = Instance();
    if (!manager || !sender)
        return;
    // A sender is listed once however often it disables input, so a single InputEnable releases
    // it.
    if (std::ranges::count(manager->disablesInput, sender) == 0)
        manager->disablesInput.push_back(sender);
    manager->ApplyLock();
}

void GUIManager::InputEnable(Ref<Component> sender) {
    const Ref<GUIManager> manager = Instance();
    if (!manager || !sender)
        return;
    std::erase(manager->disablesInput, sender);
    manager->ApplyLock();
}

void GUIManager::ApplyLock() {
    const Ref<spxUIManager> input = spxUIManager::Instance();
    // Both settings are derived from the list on each call, so they always change together.
    input->SetLockedForTransition(!disablesInput.empty());
    input->SetInputEnabled(disablesInput.empty());
}

bool GUIManager::IsInputLocked() {
    const Ref<spxUIManager> input = spxUIManager::InstanceIfExist();
    // Reads the input manager's own state rather than the list of senders. If there is no input
    // manager, input counts as unlocked.
    return input && !input->IsEnabledInputTouches();
}

float GUIManager::GUIMultiplier() {
    return spxSystem::RetinaFactor();
}

Vector3 GUIManager::ScreenToWorldPoint(Vector3 screenPosition) {
    return Instance()->guiCamera->ScreenToWorldPoint(screenPosition);
}

Vector3 GUIManager::WorldToScreenPoint(Vector3 worldPosition) {
    return Instance()->guiCamera->WorldToScreenPoint(worldPosition);
}

void GUIManager::CustomGUI_OnDebugGUI() {
    std::string label = isNeedShowDisableStack ? "" : "Input disable";
    for (const Ref<Component>& sender : disablesInput)
        if (isNeedShowDisableStack && sender)
            label += sender->Name() + '\n';

    const float size = isNeedShowDisableStack ? 400 : 100;
    // Subtracting the size keeps the button inside the screen's far corner: on a 1920 by 1080
    // screen the small button starts at (1820, 980) and the large one at (1520, 680).
    const Vector2 corner = Screen::Size() - Vector2(size, size);
    if (ImmediateGui::Button({corner.x, corner.y, size, size}, label, {.fontSize = 24}))
        isNeedShowDisableStack = !isNeedShowDisableStack;
}
