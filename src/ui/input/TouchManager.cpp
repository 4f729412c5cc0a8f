/*
 * Turns raw input into began, move, hold and ended events for one main touch, kept in
 * mainTouchInfo from Begin to End. UpdateTouches picks one source per frame: mouse and arrow keys,
 * or fingers and the escape key. Listeners receive the same shared object throughout a touch, with
 * its phase set before each event.
 */
#include "ui/input/TouchManager.h"

#include "engine/base/WorldLocal.h"
#include "engine/host/ImmediateGui.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"

using namespace engine;

namespace {

WorldLocal<std::shared_ptr<TouchInfo>> mainTouchInfo;
WorldLocal<bool> quadraTouchFired;

void Begin(const TouchInfo& touch) {
    *mainTouchInfo = std::make_shared<TouchInfo>(touch);
    TouchManager::TouchBeganEvent.Raise(*mainTouchInfo);
}

void Continue(bool isMoving) {
    (*mainTouchInfo)->phase = isMoving ? TouchPhase::Moved : TouchPhase::Stationary;
    (isMoving ? TouchManager::TouchMoveEvent : TouchManager::TouchHoldEvent).Raise(*mainTouchInfo);
}

void End() {
    // Cleared before the event goes out, so a second End is silent; the local pointer keeps the
    // touch alive for the listeners.
    if (const std::shared_ptr<TouchInfo> touch = std::exchange(*mainTouchInfo, nullptr)) {
        touch->phase = TouchPhase::Ended;
        TouchManager::TouchEndedEvent.Raise(touch);
    }
}

void CheckQuadraTouch(std::size_t touchCount) {
    // Fires once per four-finger hold: one to three fingers, or more than four, arm it again, and
    // none does not. Without listeners the flag stays unset, so one added during the hold is still
    // told.
    if (touchCount == 4 && !*quadraTouchFired && TouchManager::QuadraTouchEvent.HasListeners()) {
        *quadraTouchFired = true;
        TouchManager::QuadraTouchEvent.Raise();
    } else if (touchCount != 4 && touchCount != 0) {
        *quadraTouchFired = false;
    }
}

void ProcessTouches() {
    CheckQuadraTouch(Input::Touches().size());
    const Touch* beginning = nullptr;
    const Touch* followed = nullptr;
    for (const Touch& touch : Input::Touches()) {
        // If several fingers land in one frame, the last in the list is taken.
        if (touch.phase == TouchPhase::Began)
            beginning = &touch;
        else if (*mainTouchInfo && touch.fingerId == (*mainTouchInfo)->id)
            followed = &touch;
    }

    if (followed) {
        (*mainTouchInfo)->UpdatePosition(followed->position);
        followed->phase == TouchPhase::Ended ? End() : Continue(followed->phase == TouchPhase::Moved);
        // While the main finger is down new ones are ignored, and they can't take over later,
        // since only the Began phase starts a touch.
        return;
    }
    End();
    if (beginning)
        Begin(TouchInfo(*beginning));
}

void ProcessMouse() {
    if (Input::WasMousePressed()) {
        TouchInfo touch;
        touch.startPosition = touch.position = Input::MousePosition();
        Begin(touch);
    }
    // A press runs on into this part, so its first frame raises a hold or an ended event right
    // after the began event.
    if (!*mainTouchInfo)
        return;
    (*mainTouchInfo)->UpdatePosition(Input::MousePosition());
    Input::IsMouseDown() ? Continue(!(*mainTouchInfo)->IsStationary()) : End();
}

void ProcessArrowKeys() {
    const std::pair<Key, Event<>&> gestures[] = {{Key::Up, TouchManager::MoveUpEvent},
                                                 {Key::Down, TouchManager::MoveDownEvent},
                                                 {Key::Left, TouchManager::MoveLeftEvent},
                                                 {Key::Right, TouchManager::MoveRightEvent}};
    // At most one gesture goes out per frame; with several keys pressed, the first in the table
    // wins.
    for (const auto& [key, gesture] : gestures)
        if (Input::WasKeyPressed(key))
            return gesture.Raise();
}

} // namespace

void TouchManager::Describe(Fields<TouchManager>& fields) {
    fields.Add("touchStationaryDelta", &TouchManager::touchStationaryDelta);
    fields.Add("useMouse", &TouchManager::useMouse);
}

void TouchManager::Start() {
    TouchInfo::SetStationaryDelta(touchStationaryDelta);
}

bool TouchManager::UsesMouse() {
    const Ref<TouchManager> manager = InstanceIfExist();
    return manager && manager->useMouse;
}

void TouchManager::UpdateTouches() {
    if (ImmediateGui::HoldsInput())
        return;
    if (UsesMouse()) {
        ProcessMouse();
        ProcessArrowKeys();
        return;
    }
    ProcessTouches();
    if (Input::WasKeyPressed(Key::Escape) && !GUIManager::IsInputLocked())
        AndroidEscapeEvent.Raise();
}
