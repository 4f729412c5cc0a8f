/*
 * Turns touches on the background button into an offset, kept in one coordinate of the content's
 * local position. Down notes where finger and content are, OverUpdate then moves the content by
 * drag, snap or glide, as isDown, isSnap and isInProgress decide, and Up chooses what follows the
 * release. These moves go through SetContentOffsetValue, which tells the listeners. The finger's
 * travel is measured on the screen, but its swipe speed in the view's own space.
 */
#include "ui/scroll/spxUIScrollView.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "ui/input/spxUIItem.h"
#include "ui/input/spxUIManager.h"

#include <cmath>

using namespace engine;

namespace {

// Ends the simulated fling when friction alone would not bring it to rest.
constexpr int LONGEST_FLING = 10000; // frames

// One step of a critically damped spring that never passes its target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smoothTime of zero from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float gap = current - target;
    const float push = (velocity + stiffness * gap) * deltaTime;
    const float newGap = (gap + push) * decay;
    // The gap changes sign when the step crosses the target; the spring then stops dead on it.
    const bool hasPassed = gap * newGap < 0;
    velocity = hasPassed ? 0 : (velocity - stiffness * push) * decay;
    return hasPassed ? target : target + newGap;
}

} // namespace

void spxUIScrollView::Describe(Fields<spxUIScrollView>& fields) {
    using Self = spxUIScrollView;
    fields.Add("contentContainer", &Self::contentContainer).Required();
    fields.Add("backgroundBtn", &Self::backgroundBtn);
    fields.Add("scrollDirection", &Self::scrollDirection);
    fields.Add("contentLength", &Self::contentLength);
    fields.Add("isInverse", &Self::isInverse);
    fields.Add("isMapScroll", &Self::isMapScroll);
    fields.Add("speedCoof", &Self::speedCoof);
    fields.Add("leftLimitFactor", &Self::leftLimitFactor);
    fields.Add("rightLimitFactor", &Self::rightLimitFactor);
    fields.Add("momentum", &Self::momentum);
    fields.Add("snap", &Self::snap);
    fields.Add("snapFirstLast", &Self::snapFirstLast);
    fields.Add("pageSize", &Self::pageSize);
    fields.Add("scrollSpeed", &Self::scrollSpeed);
    fields.Add("smoothTime", &Self::smoothTime);
    fields.Add("limitedMaxVelocity", &Self::limitedMaxVelocity);
    fields.Add("maxVelocity", &Self::maxVelocity);
    fields.Add("SWIPE_THRESHOLD", &Self::SWIPE_THRESHOLD);
    fields.Add("INPUT_CHANGE_APPLY_FACTOR", &Self::INPUT_CHANGE_APPLY_FACTOR);
    fields.Add("SWIPE_VELOCITY_FACTOR", &Self::SWIPE_VELOCITY_FACTOR);
    fields.Add("TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS", &Self::TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS);
    fields.Add("TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS", &Self::TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS);
    fields.Add("VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS", &Self::VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS);
    fields.Add("VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS", &Self::VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS);
    fields.Add("VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS", &Self::VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS);
}

void spxUIScrollView::OnEnable() {
    if (backgroundBtn) {
        Listen(backgroundBtn->OnDownUIItem, &spxUIScrollView::Down);
        Listen(backgroundBtn->OnUpUIItem, &spxUIScrollView::Up);
    }
    Listen(spxUIManager::Instance()->OnInputUpdate, &spxUIScrollView::OverUpdate);
}

// Drops a drag or glide under way, so an Up that comes later finds isDown false and does nothing.
void spxUIScrollView::OnDisable() {
    isDown = isInProgress = false;
    swipeVelocity = snapToLimitsVelocity = 0;
}

float spxUIScrollView::ContentOffsetValue() const {
    const float coordinate = Along(contentContainer->LocalPosition(), Axis());
    return isInverse ? -coordinate : coordinate;
}

// Writes just the scrolled coordinate and raises the change event even if the offset is the same.
// With isInverse an offset of 3 is stored as -3 and read back as 3, so the limits hold for both
// settings.
void spxUIScrollView::SetContentOffsetValue(float offset) {
    Vector3 position = contentContainer->LocalPosition();
    (Axis() == 0 ? position.x : Axis() == 1 ? position.y : position.z) = isInverse ? -offset : offset;
    contentContainer->SetLocalPosition(position);
    FireOnContentPositionChangedEvent();
}

void spxUIScrollView::SetBackgroundBtnEnabled(bool enabled) {
    if (!backgroundBtn)
        return;
    backgroundBtn->SetEnabled(enabled);
    if (const Ref<BoxCollider> collider = backgroundBtn->GetComponent<BoxCollider>())
        collider->SetEnabled(enabled);
}

Vector3 spxUIScrollView::CurrentTouchWorldPosition(Ref<spxUIItem> btn) const {
    const Ref<Camera> camera = spxUIManager::Instance()->UICamera();
    // The depth is the gap in world z between camera and view, which suits a camera looking along
    // z.
    const float distance = GetTransform()->Position().z - camera->GetTransform()->Position().z;
    return GetTransform()->InverseTransformPoint(camera->ScreenToWorldPoint({btn->GetTouch().position, distance}));
}

float spxUIScrollView::SwipeThreshold() const {
    return spxUIManager::SwipeThreshold();
}

float spxUIScrollView::TouchTravel() const {
    return Along(backgroundBtn->GetTouch().position, AxisZ()) - startTouchValue;
}

// Leaves the content where it is, even past a limit, and raises no OnFinishedSnap.
void spxUIScrollView::Stop() {
    isInProgress = isDown = isSnap = false;
}

void spxUIScrollView::Down(Ref<spxUIItem> btn) {
    // Content that fits its window does not scroll. As isDown stays false, the matching Up is
    // ignored too.
    if (contentLength <= 0)
        return;
    startTouchValue = Along(btn->GetTouch().position, AxisZ());
    previousTouchWorldValue = cachedTouchWorldValue = Along(CurrentTouchWorldPosition(btn), AxisZ());
    beginContentOffsetValue = downOffsetValue = ContentOffsetValue();
    swipeVelocity = snapToLimitsVelocity = 0;
    // The drag starts only when AddChangeInputValue sees enough travel, so a plain press moves
    // nothing.
    isInProgress = resetChild = false;
    isDown = true;
}

void spxUIScrollView::Up(Ref<spxUIItem>) {
    if (!std::exchange(isDown, false))
        return;
    // Set even for a tap, so that content left outside its limits still springs back.
    isInProgress = true;
    swipeVelocity *= SWIPE_VELOCITY_FACTOR;
    if (std::abs(TouchTravel()) <= SwipeThreshold()) {
        snapItem = GetChildForSnap(0);
        return OnFinishedSnap.Raise(nullptr);
    }
    if (!snap)
        return;

    const float destination = CalculateDestinationValue(swipeVelocity, MinOffset(), MaxOffset());
    // A child at 3 comes to the origin when the offset is -3, hence the minus signs: a fling bound
    // for -3.2 looks for the child nearest 3.2.
    snapItem = GetChildForSnap(-destination);
    if (!snapItem)
        return;
    // With limits -10 and 0, a destination of -12 overshoots by -2. Unless snapFirstLast is set,
    // no snap begins then: the glide runs on and SpringTowards raises OnFinishedSnap.
    const float overshoot = destination - Clamp(destination, MinOffset(), MaxOffset());
    if (overshoot == 0 || snapFirstLast)
        BeginSnap(-Along(snapItem->LocalPosition(), AxisZ()), overshoot == 0 ? swipeVelocity : overshoot);
    OnStartSnap.Raise(snapItem);
}

void spxUIScrollView::ScrollTo(Ref<Transform> scrollToItem, float velocity) {
    if (!scrollToItem)
        return;
    snapItem = scrollToItem;
    BeginSnap(-Along(snapItem->LocalPosition(), AxisZ()), velocity);
    OnStartSnap.Raise(snapItem);
}

// The sign of the velocity is dropped, and its floor of 1 keeps the division in AdvanceSnap valid.
// Clearing isDown takes the content from a finger still on it, whose Up is then ignored.
void spxUIScrollView::BeginSnap(float toValue, float velocity) {
    startSnapVelocity = currentSnapVelocity = std::max(std::abs(velocity), 1.0f);
    fromSnapValue = ContentOffsetValue();
    toSnapValue = toValue;
    swipeVelocity = snapToLimitsVelocity = 0;
    isInProgress = isDown = false;
    isSnap = true;
}

// Takes a child's coordinate, which is the negated offset. Inactive children are skipped, the
// earlier child wins a tie, and the result is empty when no child is active.
Ref<Transform> spxUIScrollView::GetChildForSnap(float destination) const {
    const auto distance = [&](Ref<Transform> child) {
        return std::abs(Along(child->LocalPosition(), AxisZ()) - destination);
    };
    Ref<Transform> nearest;
    for (const Ref<Transform>& child : contentContainer->Children())
        if (child->Owner()->IsActiveSelf() && (!nearest || distance(child) < distance(nearest)))
            nearest = child;
    return nearest;
}

// Plays the glide ahead, using the current frame's time for every step. A zero stride returns the
// present offset.
float spxUIScrollView::CalculateDestinationValue(float velocity, float min, float max) const {
    const float stride = spxUIManager::DeltaTime() * scrollSpeed;
    float position = ContentOffsetValue();
    for (int frame = 0; frame < LONGEST_FLING && stride != 0 && velocity != 0; ++frame) {
        const bool isOutside = OutsideLimits(min, max, position);
        position += velocity * stride;
        velocity = SlowedDown(velocity, isOutside);
        // Paging steps back once the fling goes too far, but by the already slowed speed. From 0
        // with a stride of 0.8, speed 10 and pageSize 5, the first step reaches 8, the speed falls
        // to 9, and 8 - 7.2 = 0.8 is returned.
        if (pageSize >= 1 && (isOutside || std::abs(position - downOffsetValue) > pageSize))
            return position - velocity * stride;
    }
    return position;
}

float spxUIScrollView::SlowedDown(float velocity, bool isOutside) const {
    const float friction =
        isOutside ? TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS : TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS;
    const float least =
        isOutside ? VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS : VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS;
    // With a friction of 5, a frame of 0.02 s keeps 90% of the speed, so 10 becomes 9; a frame of
    // 0.2 s or more stops it outright.
    velocity = LerpToZero(velocity, spxUIManager::DeltaTime() * friction);
    // Without this cut-off the speed would shrink for ever and the movement would not end.
    return std::abs(velocity) < least ? 0 : velocity;
}

bool spxUIScrollView::Decelerate(bool isOutside) {
    swipeVelocity = SlowedDown(swipeVelocity, isOutside);
    return swipeVelocity != 0;
}

void spxUIScrollView::OverUpdate() {
    // Tested first, so a finger on the view takes precedence over a snap.
    if (isDown) {
        // This call may itself set isInProgress, so the flag is read after it.
        const float offset = AddChangeInputValue(ContentOffsetValue());
        if (isInProgress)
            SetContentOffsetValue(Resist(offset));
    } else if (isSnap) {
        AdvanceSnap();
    } else if (isInProgress) {
        SetContentOffsetValue(Glide(ContentOffsetValue()));
    }
}

void spxUIScrollView::TrackSwipeVelocity() {
    if (!momentum)
        return;
    const float now = Along(CurrentTouchWorldPosition(backgroundBtn), AxisZ());
    // The older sample moves on only when the finger does, so a still frame keeps the last speed:
    // samples 1, 1.5 and 1.5 give 0.5 twice. This lets a swipe survive a frame without movement
    // just before release.
    if (now != previousTouchWorldValue)
        cachedTouchWorldValue = std::exchange(previousTouchWorldValue, now);
    swipeVelocity = now - cachedTouchWorldValue;
    if (limitedMaxVelocity)
        swipeVelocity = Clamp(swipeVelocity, -maxVelocity, maxVelocity);
}

float spxUIScrollView::AddChangeInputValue(float source) {
    TrackSwipeVelocity();
    float travel = TouchTravel();
    // Takes the press from the other buttons once per drag, judged by the unscaled travel;
    // resetChild remembers that it was done.
    if (std::abs(travel) > SwipeThreshold() && !std::exchange(resetChild, true))
        spxUIManager::Instance()->OverrideClearAllChildrenPresses(backgroundBtn);
    if (isMapScroll)
        travel *= speedCoof;

    if (!isInProgress) {
        if (std::abs(travel) <= SWIPE_THRESHOLD)
            return source;
        isInProgress = true;
        // Absorbs the travel used up by the threshold, so the content does not jump. From offset
        // 5, starting at a travel of 0.5 makes the base 4.5 and the target 5; a travel of 2 then
        // aims at 6.5.
        beginContentOffsetValue -= travel;
    }
    // Closes a fixed share of the gap per update, whatever the frame's length.
    return Lerp(source, beginContentOffsetValue + travel, INPUT_CHANGE_APPLY_FACTOR);
}

float spxUIScrollView::Resist(float offset) {
    if (!OutsideLimits(MinOffset(), MaxOffset(), offset))
        return offset;
    // Leaves nothing to glide with, so a release out here goes straight to the spring.
    swipeVelocity = 0;
    // At a lower limit of -10 with a factor of 1, -12 is eased to -11. A small factor would carry
    // it past the limit, so the result is held at -10.
    if (offset < MinOffset())
        return std::min(offset - (offset - MinOffset()) / leftLimitFactor / 2, MinOffset());
    return offset - (offset - MaxOffset()) / rightLimitFactor / 2;
}

float spxUIScrollView::Glide(float offset) {
    const bool isOutside = OutsideLimits(MinOffset(), MaxOffset(), offset);
    if (isOutside && swipeVelocity == 0)
        return SpringTowards(Clamp(offset, MinOffset(), MaxOffset()), offset);
    offset += swipeVelocity * spxUIManager::DeltaTime() * scrollSpeed;
    // A swipe that dies in a frame begun outside the limits keeps isInProgress set, and the next
    // frame springs back.
    if (!Decelerate(isOutside) && !isOutside)
        isInProgress = false;
    return offset;
}

float spxUIScrollView::SpringTowards(float limit, float offset) {
    offset = SmoothDamp(offset, limit, snapToLimitsVelocity, smoothTime, spxUIManager::DeltaTime());
    // Arrival is judged by speed, not distance. With the default settings and a frame of 0.02 s,
    // content 0.5 past a limit reaches a speed of only about 2.7, below 5, and is put on the limit
    // at once.
    if (std::abs(snapToLimitsVelocity) >= VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS)
        return offset;
    snapToLimitsVelocity = 0;
    isInProgress = false;
    if (snap && !snapFirstLast)
        OnFinishedSnap.Raise(snapItem);
    return limit;
}

void spxUIScrollView::AdvanceSnap() {
    currentSnapVelocity = SlowedDown(currentSnapVelocity, false);
    // Progress is the share of the starting speed already lost: from 10 down to 2.5 gives 0.75.
    // When SlowedDown cuts the speed to zero it becomes exactly 1, so the content lands on
    // toSnapValue.
    const float progress = Clamp01(1 - currentSnapVelocity / startSnapVelocity);
    SetContentOffsetValue(toSnapValue * progress + fromSnapValue * (1 - progress));
    if (progress < 1)
        return;
    // Cleared before the event, so that a listener can call ScrollTo and have its new snap stand.
    isSnap = isInProgress = false;
    swipeVelocity = 0;
    OnFinishedSnap.Raise(snapItem);
}
