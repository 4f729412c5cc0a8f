/*
 * Turns fed events into the input state that one tick sees. InputFeed only appends to a queue;
 * BeginFrame first ages the frame, then applies events from the front until one is refused or none
 * is left. A refused event stays at the front and holds back those behind it, so the order of
 * input survives. The queries read the frame alone, and so change only with BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/base/WorldLocal.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <variant>
#include <vector>

namespace engine {

namespace {

constexpr int MOUSE_FINGER = 0;

struct FingerEvent {
    TouchPhase phase;
    int fingerId;
    Vector2 position;
};
struct CancelEvent {};
struct ScrollEvent {
    float notches;
};
struct KeyEvent {
    Key key;
    bool isPress;
};

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool HasJustBegunOrEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Began || IsOver(touch);
}

// What one tick sees. Apply refuses an event that would hide an earlier one of the same tick.
struct InputFrame {
    void Begin() {
        // Touches that ended or were canceled have been visible for one tick and go now. The rest
        // become stationary, which also lets a finger that has just begun accept events again.
        std::erase_if(touches, IsOver);
        for (Touch& touch : touches)
            touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};
        pressedKeys.reset();
        releasedKeys.reset();
        wheel = 0;
    }

    Touch* Find(int fingerId) {
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    bool Apply(const FingerEvent& event) {
        Touch* touch = Find(event.fingerId);
        // A finger that began or ended this tick takes nothing more until the next. A release
        // applied over Began would hide the press, and even a move has to wait.
        if (touch && HasJustBegunOrEnded(*touch))
            return false;
        // Set after the refusal above, so that the mouse does not run ahead of its touch. A move
        // without a press gets here too, and changes nothing else.
        if (event.fingerId == MOUSE_FINGER)
            mousePosition = event.position;
        if (touch) {
            // A second press of a finger that is already down counts as a move. If the position is
            // unchanged, the phase stays as it is.
            if (event.phase == TouchPhase::Ended)
                touch->phase = TouchPhase::Ended;
            else if (event.position != touch->position)
                touch->phase = TouchPhase::Moved;
            // Several moves in one tick add up: from x = 10 to 14 and then to 20 gives a delta of
            // 10.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
        } else if (event.phase == TouchPhase::Began) {
            touches.push_back({event.fingerId, TouchPhase::Began, event.position, {}});
        }
        return true;
    }

    bool Apply(CancelEvent) {
        // A single touch that has just begun or ended holds back the cancel for all of them, so
        // that its phase is seen first.
        if (std::ranges::any_of(touches, HasJustBegunOrEnded))
            return false;
        for (Touch& touch : touches)
            touch.phase = TouchPhase::Canceled;
        return true;
    }

    bool Apply(ScrollEvent event) {
        // Scrolling hides nothing, so it is never refused; the notches of a tick are summed.
        wheel += event.notches;
        return true;
    }

    bool Apply(KeyEvent event) {
        const auto index = static_cast<std::size_t>(event.key);
        // A key changes once per tick at most. The two events of TapKey thus show as a press in
        // one tick and a release in the next.
        if (pressedKeys[index] || releasedKeys[index])
            return false;
        (event.isPress ? pressedKeys : releasedKeys).set(index);
        return true;
    }

    std::vector<Touch> touches;
    Vector2 mousePosition;
    float wheel = 0;
    // Indexed by the numeric value of Key, which must stay below 64.
    std::bitset<64> pressedKeys;
    std::bitset<64> releasedKeys;
};

WorldLocal<InputFrame> frame;
WorldLocal<std::deque<std::variant<FingerEvent, CancelEvent, ScrollEvent, KeyEvent>>> fed;

} // namespace

void Input::BeginFrame() {
    frame->Begin();
    while (!fed->empty() && std::visit([](const auto& event) { return frame->Apply(event); }, fed->front()))
        fed->pop_front();
}

std::span<const Touch> Input::Touches() {
    return frame->touches;
}

Vector2 Input::MousePosition() {
    return frame->mousePosition;
}

bool Input::IsMouseDown() {
    const Touch* touch = frame->Find(MOUSE_FINGER);
    // A finger that was lifted this tick is still in the list, but no longer counts as down.
    return touch && !IsOver(*touch);
}

bool Input::WasMousePressed() {
    const Touch* touch = frame->Find(MOUSE_FINGER);
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::WasMouseReleased() {
    const Touch* touch = frame->Find(MOUSE_FINGER);
    return touch && IsOver(*touch);
}

float Input::MouseWheel() {
    return frame->wheel;
}

bool Input::WasKeyPressed(Key key) {
    return frame->pressedKeys[static_cast<std::size_t>(key)];
}

bool Input::WasKeyReleased(Key key) {
    return frame->releasedKeys[static_cast<std::size_t>(key)];
}

void InputFeed::Press(Vector2 position, int fingerId) {
    fed->push_back(FingerEvent{TouchPhase::Began, fingerId, position});
}

void InputFeed::Move(Vector2 position, int fingerId) {
    fed->push_back(FingerEvent{TouchPhase::Moved, fingerId, position});
}

void InputFeed::Release(Vector2 position, int fingerId) {
    fed->push_back(FingerEvent{TouchPhase::Ended, fingerId, position});
}

void InputFeed::CancelTouches() {
    fed->push_back(CancelEvent{});
}

void InputFeed::Scroll(float notches) {
    fed->push_back(ScrollEvent{notches});
}

void InputFeed::TapKey(Key key) {
    fed->push_back(KeyEvent{key, true});
    fed->push_back(KeyEvent{key, false});
}

} // namespace engine
