/*
 * Opens popups from templates and keeps two lists: the popups open now and the requests that wait.
 * ShowPopup opens at once or queues, and Open builds, stacks and shows the copy. When an open
 * popup raises OnHide it is destroyed, and once none is left the queue is worked through until one
 * opens. An overlaid popup therefore holds the queue back as much as an ordinary one.
 */
#include "ui/popups/GUIPopupManager.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float POPUPS_MAX_Z_POSITION = 0;
constexpr float POPUPS_Z_POSITION_DIFFERENCE = 150;
constexpr int POPUPS_SORTING_GROUP_ORDER_DIFFERENCE = 10;

Ref<GUIPopup> FindByType(const std::vector<Ref<GUIPopup>>& popups, GUIPopupType type) {
    for (const Ref<GUIPopup>& popup : popups)
        if (popup && popup->PopupType() == type)
            return popup;
    return {};
}

} // namespace

void GUIPopupManager::GUIControlTweensSettings::Describe(Fields<GUIControlTweensSettings>& fields) {
    fields.Add("tweensCurve", &GUIControlTweensSettings::tweensCurve);
    fields.Add("tweensDuration", &GUIControlTweensSettings::tweensDuration);
}

void GUIPopupManager::Describe(Fields<GUIPopupManager>& fields) {
    fields.Add("popupsTemplates", &GUIPopupManager::popupsTemplates);
    fields.Add("popupsControlSettings", &GUIPopupManager::popupsControlSettings);
    fields.Add("popupsWithoutControlSettings", &GUIPopupManager::popupsWithoutControlSettings);
    fields.Add("debugPopupType", &GUIPopupManager::debugPopupType);
    fields.Add("debugShowButton", &GUIPopupManager::debugShowButton);
    fields.Add("debugHideButton", &GUIPopupManager::debugHideButton);
}

void GUIPopupManager::OnEnable() {
    Listen(GUIPopup::OnHide, &GUIPopupManager::GUIPopup_OnHide);
}

void GUIPopupManager::ShowPopup(GUIPopupType popupType, GUIControl::Callback onFinished, bool isOverlayedPopup,
                                bool isDuplicationAllowed, int queueWeight) {
    const bool isWaiting = std::ranges::count(popupsQueue, popupType, &GUIPopupInfo::popupType) > 0;
    // A kind counts as a duplicate whether it is open or still waiting.
    if (!isDuplicationAllowed && (isWaiting || IsPopupActive(popupType)))
        return;

    const GUIPopupInfo request{popupType, std::move(onFinished), queueWeight};
    if (isOverlayedPopup || activePopups.empty())
        return Open(request);
    // The queue stays sorted from heaviest to lightest, and a newcomer goes behind its equals: a 3
    // added to 5, 3, 1 becomes the third of 5, 3, 3, 1.
    popupsQueue.insert(std::ranges::upper_bound(popupsQueue, queueWeight, std::greater(), &GUIPopupInfo::weight),
                       request);
}

void GUIPopupManager::Open(const GUIPopupInfo& request) {
    const Ref<GUIPopup> popupTemplate = PopupTemplateByType(request.popupType);
    // The lookup has logged the error. The request ends here and its callback is never called.
    if (!popupTemplate)
        return;

    const Ref<GUIPopup> popup = Instantiate(popupTemplate, GetTransform());
    // Counted before the popup joins the list, while the depth below is counted after: the first
    // popup gets order 0 and z -150, the second 10 and -300.
    if (const Ref<SortingGroup> group = popup->GetComponent<SortingGroup>())
        group->sortingOrder = POPUPS_SORTING_GROUP_ORDER_DIFFERENCE * static_cast<int>(activePopups.size());
    activePopups.push_back(popup);
    popup->GetTransform()->SetLocalPosition(
        {0, 0, POPUPS_MAX_Z_POSITION - POPUPS_Z_POSITION_DIFFERENCE * activePopups.size()});

    // Kinds in this list keep the tween they came with.
    if (std::ranges::count(popupsWithoutControlSettings, request.popupType) == 0)
        popup->SetTweensCurve(popupsControlSettings.tweensCurve, popupsControlSettings.tweensDuration);
    popup->Show({this, [this, onShown = request.onShowCallback](Ref<GUIControl> control) {
                     GUIManager::InputEnable(this);
                     onShown(control);
                 }});
}

void GUIPopupManager::GUIPopup_OnHide(Ref<GUIPopup> popup) {
    if (!activePopups.empty()) {
        if (activePopups.back() != popup)
            LogInfo("You hiding not the last popup in popups queue. Is it right?");
        std::erase(activePopups, popup);
        Destroy(popup->Owner());
    }
    // A loop, since a request without a template opens nothing, and the next one must then get its
    // turn. The request is copied and removed first, so Open and its callbacks may change the
    // queue.
    while (activePopups.empty() && !popupsQueue.empty()) {
        const GUIPopupInfo next = popupsQueue.front();
        popupsQueue.erase(popupsQueue.begin());
        Open(next);
    }
}

Ref<GUIPopup> GUIPopupManager::PopupByType(GUIPopupType type) const {
    return FindByType(activePopups, type);
}

Ref<GUIPopup> GUIPopupManager::PopupTemplateByType(GUIPopupType type) const {
    const Ref<GUIPopup> popupTemplate = FindByType(popupsTemplates, type);
    if (!popupTemplate)
        LogError("No template for the popup " + EnumName(type));
    return popupTemplate;
}

void GUIPopupManager::ShowDebugPopup() {
    if (!debugShowButton.empty())
        ShowPopup(debugPopupType);
}

void GUIPopupManager::HideDebugPopup() {
    // Searches the children, not activePopups, so a popup that did not come through ShowPopup is
    // found too. GUIPopup_OnHide destroys nothing while no popup is active, which leaves that to
    // the callback.
    const Ref<GUIPopup> popup = FindByType(GetComponentsInChildren<GUIPopup>(true), debugPopupType);
    if (popup && !debugHideButton.empty())
        popup->Hide([](Ref<GUIControl> hidden) { Destroy(hidden->Owner()); });
}
