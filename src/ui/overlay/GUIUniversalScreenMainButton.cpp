// The main button says that a touch began on nothing else; the touch manager says where it goes and when it ends.
// A touch on a popup or a lesson, whose backdrop stands between it and the main button, is none of the game's.

#include "ui/input/TouchManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/input/spxUIManager.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

void GUIUniversalScreen::ListenToMainButton() {
    Listen(TouchManager::TouchBeganEvent, &GUIUniversalScreen::TouchManager_TouchBeganEvent);
    Listen(TouchManager::TouchMoveEvent, &GUIUniversalScreen::TouchManager_TouchMoveEvent);
    Listen(TouchManager::TouchEndedEvent, &GUIUniversalScreen::TouchManager_TouchEndedEvent);
    Listen(mainButton->OnDown, &GUIUniversalScreen::MainButton_OnDown);
}

void GUIUniversalScreen::TouchManager_TouchBeganEvent(SharedTouch touch) {
    if (!cautchProlongedTouchesFromMainButton || isMapShowed || lastTouch ||
        spxUIManager::Instance()->IsCoveredAt(touch->position, *mainButton))
        return;
    isAllowedTouchDownFromTouchManager = true;
    lastTouch = std::move(touch);
}

void GUIUniversalScreen::MainButton_OnDown() {
    for (const GUIScreenType screen : {GUIScreenType::Game, GUIScreenType::Menu})
        if (GUIScreenManager::Instance()->ScreenByType(screen) &&
            std::exchange(isAllowedTouchDownFromTouchManager, false))
            return Interact(MainButtonInteractType::TouchDown, screen);
}

void GUIUniversalScreen::TouchManager_TouchMoveEvent(const SharedTouch& touch) {
    const bool isHeld =
        currentInteractType == MainButtonInteractType::TouchDown || currentInteractType == MainButtonInteractType::Move;
    if (IsFollowed(*touch) && isHeld)
        Interact(MainButtonInteractType::Move);
}

void GUIUniversalScreen::TouchManager_TouchEndedEvent(const SharedTouch& touch) {
    if (!IsFollowed(*touch))
        return;
    Interact(MainButtonInteractType::TouchUp);
    isAllowedTouchDownFromTouchManager = false;
    lastTouch = nullptr;
}

void GUIUniversalScreen::Interact(MainButtonInteractType kind, GUIScreenType screen) {
    currentInteractType = kind;
    if (!isMapShowed)
        OnMainButtonInteract.Raise(kind, lastTouch, screen);
}
