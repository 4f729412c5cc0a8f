#pragma once

#include "core/singletons/SingletonComponent.h"
#include "ui/input/TouchInfo.h"

// Follows one finger, the main touch, and reports the back key.
class TouchManager : public SingletonComponent<TouchManager> {
public:
    using TouchManagerEventHandler = engine::Event<SharedTouch>;
    using TouchManagerGestureHandler = engine::Event<>;

    static void Describe(engine::Fields<TouchManager>& fields);

    static inline TouchManagerEventHandler TouchBeganEvent;
    static inline TouchManagerEventHandler TouchEndedEvent;
    static inline TouchManagerEventHandler TouchMoveEvent;
    static inline TouchManagerEventHandler TouchHoldEvent;
    static inline TouchManagerGestureHandler MoveRightEvent;
    static inline TouchManagerGestureHandler MoveLeftEvent;
    static inline TouchManagerGestureHandler MoveUpEvent;
    static inline TouchManagerGestureHandler MoveDownEvent;
    static inline engine::Event<> QuadraTouchEvent;
    // The back key, unless the interface's input is locked.
    static inline engine::Event<> AndroidEscapeEvent;

    // The shell calls this once a frame, before the buttons hear the same input.
    static void UpdateTouches();
    // True when the mouse and the arrow keys are read, rather than fingers and the back key.
    static bool UsesMouse();

protected:
    void Start() override;

private:
    float touchStationaryDelta = 0; // pixels
    bool useMouse = false;
};
