/*
 * Shows the map in a popup and closes it step by step. Show creates or refreshes the map and sets
 * up the scrolling once the popup has appeared. A tap or the end of the piñata popup asks for
 * closing: the hint hides first, then the map is told to hide, and its OnMapReadyToClose event
 * finally hides the popup.
 */
#include "screens/rewards/GUIMapPopup.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/map/Map.h"
#include "progression/map/MapScrollView.h"
#include "progression/rewards/PinataManager.h"
#include "progression/stats/AnalyticsStatistics.h"
#include "screens/rewards/GUIPinataPopup.h"
#include "ui/GUIManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/popups/GUIPopupManager.h"

using namespace engine;

void GUIMapPopup::Describe(Fields<GUIMapPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("mapTemplate", &GUIMapPopup::mapTemplate).Required();
    fields.Add("textControl", &GUIMapPopup::textControl).Required();
    fields.Add("button", &GUIMapPopup::button).Required();
    fields.Add("scrollButton", &GUIMapPopup::scrollButton).Required();
    fields.Add("scrollView", &GUIMapPopup::scrollView).Required();
    fields.Add("tapErrorMagnitude", &GUIMapPopup::tapErrorMagnitude);
}

void GUIMapPopup::OnEnable() {
    Listen(scrollButton->OnDown, &GUIMapPopup::ScrollButton_OnDown);
    Listen(scrollButton->OnUp, &GUIMapPopup::ScrollButton_OnUp);
    Listen(Map::OnMapInitialized, &GUIMapPopup::Map_OnMapInitialized);
    Listen(Map::OnNewLevelOpening, &GUIMapPopup::Map_OnNewLevelOpening);
    Listen(Map::OnGiftPickedUp, &GUIMapPopup::Map_OnGiftPickedUp);
    Listen(Map::OnMapReadyToClose, [this] { Hide(); });
    Listen(GUIPinataPopup::OnPinataPopupHide, &GUIMapPopup::CloseButton_OnClick);
    GUIPopup::OnEnable();
}

void GUIMapPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::MAP_ENTER);
    // The hint stays away until Map_OnMapInitialized brings it back.
    textControl->HideImmediately();
    isMapInPlace = false;
    ShowMap();
    OnMapNeedToShow.Raise(true);
    const auto onShown = [this, onFinished](Ref<GUIControl> control) {
        // The caller's callback runs first, and scrolling is set up only when the popup is fully
        // shown.
        onFinished(control);
        SetUpScrolling();
    };
    GUIPopup::Show({this, onShown}, immediately, delay, callInvokes);
}

void GUIMapPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    const auto onHidden = [onFinished](Ref<GUIControl> control) {
        onFinished(control);
        OnMapNeedToShow.Raise(false);
    };
    GUIPopup::Hide(onHidden, immediately, delay, callInvokes);
}

void GUIMapPopup::ShowMap() {
    // The map is created on the first showing and kept; later showings only initialize it again.
    if (!mapObject)
        mapObject = Instantiate(mapTemplate, GetTransform());
    mapObject->Initialize();
}

void GUIMapPopup::SetUpScrolling() {
    const Ref<Transform> content = mapObject->CahcedMapChildrensTransform();
    scrollView->Initialize({content->LocalPosition(), {mapObject->MapSize(), 0}},
                           {mapObject->ShowingMaskRootTransform()->LocalPosition(), mapObject->MaskSize()});
    scrollView->SetContentContainer(content);
    scrollView->SetContentLength(mapObject->MapSize().x);
}

void GUIMapPopup::CloseButton_OnClick() {
    // A second request would bring the vanishing map back to its full size.
    if (isClosing || PinataManager::Instance()->IsPinataPickAvailable())
        return;
    isClosing = true;
    UpdateCover();
    HideControls(); // the close button goes with the hint, rather than outliving the map that it closes
    // The map starts to hide only when the hint has gone.
    textControl->Hide({this, [this](Ref<GUIControl>) { mapObject->TryHide(); }});
}

void GUIMapPopup::TouchManager_AndroidEscapeEvent() {
    // While the piñata popup is open, the escape key must not close the map beneath it.
    if (!GUIPopupManager::Instance()->IsPopupActive(GUIPopupType::PinataPopup))
        GUIPopup::TouchManager_AndroidEscapeEvent();
}

void GUIMapPopup::ScrollButton_OnDown() {
    mapSwipeStartPosition = Input::MousePosition();
}

void GUIMapPopup::ScrollButton_OnUp() {
    // Only the two end points count, so a swipe that returns to its start is a tap. With a
    // threshold of 10, a move of (3, 4) has length 5 and closes the map, while (6, 8) has length
    // 10 and does not.
    if ((Vector3(Input::MousePosition()) - mapSwipeStartPosition).Length() < tapErrorMagnitude)
        CloseButton_OnClick();
}

void GUIMapPopup::Map_OnMapInitialized() {
    isMapInPlace = true;
    UpdateCover();
    // The map may report itself ready after closing has begun, and the hint must not come back
    // then.
    if (!isClosing)
        textControl->Show();
}

void GUIMapPopup::Map_OnNewLevelOpening(bool isOpening) {
    // With the button off, neither a tap nor a swipe on it can disturb a level that is opening.
    scrollButton->Owner()->SetActive(!isOpening);
}

void GUIMapPopup::Map_OnGiftPickedUp(BitType bat) {
    textControl->Hide(); // its promise of a way out would show through the piñata's dimmer
    GUIManager::InputEnable(button);
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::PinataPopup, {}, /*isOverlayedPopup*/ true);
    // Listeners hear of the gift only after the piñata popup has been requested.
    OnMapGiftPickedUp.Raise(bat);
}
