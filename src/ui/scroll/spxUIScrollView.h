#pragma once

#include "engine/data/Enum.h"
#include "engine/scene/Component.h"

class spxUIItem;

ENGINE_ENUM(ScrollDirection, Horizontal = 0, Vertical = 1, ByZ = 2);

// Slides its content under a finger, with momentum, springy ends and, if asked, a snap to the nearest child.
// The offset runs from 0 up to the content's length, or down to minus that length when horizontal.
class spxUIScrollView : public engine::Component {
public:
    static void Describe(engine::Fields<spxUIScrollView>& fields);

    engine::Event<> OnContentPositionChange;
    engine::Event<engine::Ref<engine::Transform>> OnStartSnap;
    // With no item after a mere tap.
    engine::Event<engine::Ref<engine::Transform>> OnFinishedSnap;

    float ContentOffsetValue() const;
    void SetContentOffsetValue(float offset);
    void ResetContentPosition() { SetContentOffsetValue(0); }
    void ContentPositionChangedManually() { FireOnContentPositionChangedEvent(); }
    engine::Ref<engine::Transform> ContentContainer() const { return contentContainer; }
    // How far it scrolls: the content's size less the window's.
    float ContentLength() const { return contentLength; }
    void SetContentLength(float length) { contentLength = length; }

    void ScrollTo(engine::Ref<engine::Transform> scrollToItem, float velocity);
    void Stop();

    // The coordinate that the content moves in, and the one that fingers and children are measured in.
    int Axis() const { return static_cast<int>(scrollDirection); }
    int AxisZ() const { return scrollDirection == ScrollDirection::Horizontal ? 0 : 1; }
    static float Along(engine::Vector3 vector, int axis) {
        return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z;
    }
    bool IsInverse() const { return isInverse; }
    bool BackgroundBtnEnabled() const { return static_cast<bool>(backgroundBtn); }
    void SetBackgroundBtnEnabled(bool enabled);

    // In the scroll view's own space.
    engine::Vector3 CurrentTouchWorldPosition(engine::Ref<spxUIItem> btn) const;
    // Where a fling would come to rest.
    float CalculateDestinationValue(float velocity, float min, float max) const;
    static bool OutsideLimits(float min, float max, float value) { return value < min || value > max; }
    static float LerpToZero(float from, float factor) { return from * (1 - engine::Clamp01(factor)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Down(engine::Ref<spxUIItem> btn);
    virtual void Up(engine::Ref<spxUIItem> btn);
    // Once a frame, on the interface's clock.
    virtual void OverUpdate();
    // The limits that it springs back to.
    virtual float MinOffset() const { return scrollDirection == ScrollDirection::Horizontal ? -contentLength : 0; }
    virtual float MaxOffset() const { return MinOffset() + contentLength; }
    virtual float SwipeThreshold() const;
    virtual engine::Ref<engine::Transform> GetChildForSnap(float destination) const;
    virtual void FireOnContentPositionChangedEvent() { OnContentPositionChange.Raise(); }

    // Moves an offset towards the finger, and notes the finger's speed.
    float AddChangeInputValue(float source);
    void TrackSwipeVelocity();
    // Slows the swipe down by a frame; false once it has stopped.
    bool Decelerate(bool isOutside);
    // One frame of the spring back to a limit; on arriving it ends the movement.
    float SpringTowards(float limit, float offset);
    // Sets the snap going, towards snapItem; raises nothing.
    void BeginSnap(float toValue, float velocity);

    engine::Ref<engine::Transform> contentContainer;
    engine::Ref<spxUIItem> backgroundBtn;
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    float contentLength = 1;
    bool isInverse = false;
    bool isMapScroll = false; // the finger's travel is multiplied by speedCoof
    float speedCoof = 0;
    float leftLimitFactor = 1; // how far it gives past the lower limit
    float rightLimitFactor = 1;
    bool momentum = true;
    bool snap = false;
    bool snapFirstLast = false;
    int pageSize = -1; // from 1 up, the furthest that a fling carries
    float scrollSpeed = 40;
    float smoothTime = 0.1f;
    bool limitedMaxVelocity = false;
    float maxVelocity = 50;
    float SWIPE_THRESHOLD = 0.02f;
    float INPUT_CHANGE_APPLY_FACTOR = 0.5f;
    float SWIPE_VELOCITY_FACTOR = 1;
    float TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS = 5;
    float TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS = 30;
    float VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS = 1;
    float VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS = 1;
    float VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS = 5;

    bool isDown = false;
    bool resetChild = false; // the buttons under this drag have been let go
    bool isInProgress = false;
    bool isSnap = false;
    float swipeVelocity = 0;
    float snapToLimitsVelocity = 0;
    float startTouchValue = 0;
    float previousTouchWorldValue = 0;
    float cachedTouchWorldValue = 0;
    float beginContentOffsetValue = 0;
    float downOffsetValue = 0;
    float fromSnapValue = 0;
    float toSnapValue = 0;
    float startSnapVelocity = 0;
    float currentSnapVelocity = 0;
    engine::Ref<engine::Transform> snapItem;

private:
    float TouchTravel() const;
    float SlowedDown(float velocity, bool isOutside) const;
    float Resist(float offset);
    float Glide(float offset);
    void AdvanceSnap();
};
