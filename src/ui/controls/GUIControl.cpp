/*
 * Shows and hides a piece of interface by driving its tweens towards their end or begin state and
 * passing the same request to its child controls. Show and Hide start the movement, then leave a
 * StartAnimation routine polling until everything counted is at rest. That routine refreshes the
 * cover, calls back and, after a hide, switches objects off. No separate state records what is
 * shown: IsShown, IsHidden and IsAnimating are worked out from the tweens each time. Several
 * routines may overlap on one control, which is why they are counted.
 */
#include "ui/controls/GUIControl.h"

#include "core/tweens/Tweener.h"
#include "engine/assets/ContentCheck.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float POLL_INTERVAL = 0.1f;
constexpr float VANISHED_SCALE = 0.01f;

float Jittered(float delay, float variance) {
    // Half the variance falls on each side: a delay of 1 with a variance of 0.4 gives 0.8 to 1.2.
    // Without variance nothing is drawn from GameRandom, so its sequence does not move on.
    return variance == 0 ? delay : delay + GameRandom().Range(-variance / 2, variance / 2);
}

// Tweens left out here are still played, but nobody waits for them to finish.
bool IsCounted(const GUIControl::TweenData& entry) {
    return entry.tween && !entry.tween->notUsedForScreenAnimatingCondition;
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

void GUIControl::ShowableObject::Describe(Fields<ShowableObject>& fields) {
    fields.Add("showDelay", &ShowableObject::showDelay);
    fields.Add("hideDelay", &ShowableObject::hideDelay);
    fields.Add("showDelayVariance", &ShowableObject::showDelayVariance);
    fields.Add("hideDelayVariance", &ShowableObject::hideDelayVariance);
}

float GUIControl::ShowableObject::DrawShowDelay() const {
    return Jittered(showDelay, showDelayVariance);
}

float GUIControl::ShowableObject::DrawHideDelay() const {
    return Jittered(hideDelay, hideDelayVariance);
}

void GUIControl::TweenData::Describe(Fields<TweenData>& fields) {
    fields.Add("tween", &TweenData::tween);
    fields.Base<ShowableObject>();
    fields.Add("showDurationScale", &TweenData::showDurationScale);
    fields.Add("hideDurationScale", &TweenData::hideDurationScale);
}

void GUIControl::ControlData::Describe(Fields<ControlData>& fields) {
    fields.Add("control", &ControlData::control);
    fields.Base<ShowableObject>();
}

void GUIControl::Describe(Fields<GUIControl>& fields) {
    fields.Add("tweensData", &GUIControl::tweensData);
    fields.Add("controlsData", &GUIControl::controlsData);
    fields.Add("notUsedForScreenAnimatingCondition", &GUIControl::notUsedForScreenAnimatingCondition);
    fields.Add("isAnimatingIgnoreTimeScale", &GUIControl::isAnimatingIgnoreTimeScale);
    fields.Add("deactivateOnHideObjects", &GUIControl::deactivateOnHideObjects);
    fields.Add("coversScreen", &GUIControl::coversScreen);
}

void GUIControl::Validate(ContentCheck& check) const {
    for (const TweenData& entry : tweensData) {
        check.Require(static_cast<bool>(entry.tween), "an entry of tweensData has no tween");
        if (IsCounted(entry) && entry.tween->style != Style::Once)
            check.Fail("the control would wait for ever for the looping tween of " + entry.tween->Name());
    }
    // A control listed among its own children would make Show, Hide and RestsAt call themselves
    // without end.
    for (const ControlData& entry : controlsData)
        check.Require(entry.control && entry.control.Get() != this, "an entry of controlsData needs another control");
    // UpdateCover does nothing when the group is missing, so the mistake would otherwise go
    // unnoticed.
    if (coversScreen)
        check.Require(static_cast<bool>(Owner()->GetComponent<SortingGroup>()),
                      "a control that covers the screen needs a SortingGroup on its object");
}

void GUIControl::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // Cleared before UpdateCover below, which never covers the view while this is set.
    hasBegunToHide = false;
    Owner()->SetActive(true);
    SetAllActive(deactivateOnHideObjects, true);
    // Read after the object has been switched on, so only an inactive parent can still make the
    // control jump.
    immediately = immediately || !Owner()->IsActiveInHierarchy();

    ShowTweenData(immediately, delay);
    // Delays add up from parent to child: a call with a delay of 1 and an entry with 0.5 start the
    // child after 1.5 seconds. Children get an empty callback, as this control's own routine waits
    // for them too.
    for (const ControlData& entry : controlsData)
        if (entry.control)
            entry.control->Show({}, immediately, entry.DrawShowDelay() + delay, callInvokes);
    // An immediate show may cover the screen at once, while an animated one gets its cover from
    // StartAnimation when it comes to rest.
    UpdateCover();

    // An inactive object cannot run the routine. Everything has already jumped to its end, so the
    // callback is made directly.
    if (Owner()->IsActiveInHierarchy())
        StartRoutine(StartAnimation({std::move(onFinished), callInvokes}));
    else
        onFinished(this);
}

void GUIControl::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // Set before UpdateCover, so that whatever lies behind is drawn again before the first hiding
    // tween moves.
    hasBegunToHide = true;
    UpdateCover();
    immediately = immediately || !Owner()->IsActiveInHierarchy();
    HideControls(immediately, delay, callInvokes);

    // An immediate hide reports before returning and starts no routine. It switches off the listed
    // objects but leaves the control's own object as it is.
    if (immediately) {
        DeactivateObjectsToHide();
        onFinished(this);
    } else if (Owner()->IsActiveInHierarchy()) {
        StartRoutine(StartAnimation({std::move(onFinished), callInvokes}));
    }
}

void GUIControl::HideControls(bool immediately, float delay, bool callInvokes) {
    HideTweenData(immediately, delay);
    for (const ControlData& entry : controlsData) {
        if (entry.control)
            entry.control->Hide({}, immediately, entry.DrawHideDelay() + delay, callInvokes);
        else
            LogError(Name() + ": Child control on GUIControl component not set!");
    }
}

void GUIControl::ShowTweenData(bool immediately, float delay) {
    for (const TweenData& entry : tweensData) {
        if (!entry.tween)
            continue;
        if (immediately) {
            entry.tween->SetEndStateImmediately();
            entry.tween->SetEnabled(false);
        } else {
            // Set on each run, because showing and hiding share one tween but may differ in speed.
            entry.tween->scaleDuration = entry.showDurationScale;
            // A show starts from the hidden state even if it interrupts a hide. HideTweenData
            // makes no such jump to the shown state first.
            entry.tween->SetBeginStateImmediately();
            entry.tween->SetEndState(entry.DrawShowDelay() + delay);
        }
    }
}

void GUIControl::HideTweenData(bool immediately, float delay) {
    for (const TweenData& entry : tweensData) {
        if (!entry.tween) {
            LogError(Name() + ": Tween on GUIControl component not set!");
        } else if (immediately) {
            // Jumping and then disabling leaves the tween at rest in the hidden state, with no
            // earlier run still moving it.
            entry.tween->SetBeginStateImmediately();
            entry.tween->SetEnabled(false);
        } else {
            entry.tween->scaleDuration = entry.hideDurationScale;
            entry.tween->SetBeginState(entry.DrawHideDelay() + delay);
        }
    }
}

// Counts a completion routine for as long as it lives, however it ends.
class GUIControl::Waiter {
public:
    // The count goes up in the constructor and down in the destructor, so it stays right even if
    // the routine is ended while waiting. Copying is forbidden because a copy would lower the
    // count twice.
    explicit Waiter(Ref<GUIControl> control) : control(control) { ++control->waiterCount; }
    Waiter(const Waiter&) = delete;
    ~Waiter() {
        // The control may be destroyed before the routine's frame is, hence the check.
        if (control)
            --control->waiterCount;
    }

private:
    Ref<GUIControl> control;
};

Routine GUIControl::StartAnimation(ActionWithInvokes completion) {
    const Waiter waiter(this);
    // The condition is tested before the first wait, so a control that is already at rest calls
    // back without waiting for a poll.
    while (IsAnimating())
        co_await (isAnimatingIgnoreTimeScale ? Wait::RealSeconds(POLL_INTERVAL) : Wait::Seconds(POLL_INTERVAL));
    // The cover is brought up to date before the callback, which therefore sees the final state.
    UpdateCover();
    completion.onFinished(this);

    if (!IsHidden())
        co_return;
    DeactivateObjectsToHide();
    // The object is switched off only if hiding has shrunk it away: an x scale of 0.005 counts as
    // vanished, while a control that slid or faded out at scale 1 stays active.
    const Vector3 scale = GetTransform()->LocalScale();
    // Switching off ends every routine here, so it is left to the last of overlapping runs.
    if (waiterCount == 1 && (scale.x < VANISHED_SCALE || scale.y < VANISHED_SCALE))
        Owner()->SetActive(false);
}

Routine GUIControl::WaitForRealTimeSeconds(float time) {
    co_await Wait::RealSeconds(time);
}

bool GUIControl::IsShown() const {
    return RestsAt(true);
}

bool GUIControl::IsHidden() const {
    return RestsAt(false);
}

// True when each counted tween and child is at the requested end. With one tween at its begin and
// another at its end, both questions give false, which IsAnimating reads as moving. With nothing
// to count, both give true, so such a control is never animating.
bool GUIControl::RestsAt(bool isEnd) const {
    const auto tweenRests = [&](const TweenData& entry) {
        return !IsCounted(entry) || (isEnd ? entry.tween->IsEndStateSet() : entry.tween->IsBeginStateSet());
    };
    const auto childRests = [&](const ControlData& entry) {
        return !entry.control || entry.control->notUsedForScreenAnimatingCondition || entry.control->RestsAt(isEnd);
    };
    return std::ranges::all_of(tweensData, tweenRests) && std::ranges::all_of(controlsData, childRests);
}

float GUIControl::ShowDuration() const {
    return LongestRun(&ShowableObject::showDelay, &TweenData::showDurationScale);
}

float GUIControl::HideDuration() const {
    return LongestRun(&ShowableObject::hideDelay, &TweenData::hideDurationScale);
}

// The member pointers let one walk serve both showing and hiding. A tween with a delay of 0.2, a
// duration of 0.5 and a scale of 2 takes 1.2 seconds; a child with a delay of 0.5 whose own
// longest run is 1 takes 1.5, so the result is 1.5. Variance is left out, so a real run may be
// longer or shorter. Tweens that nobody waits for are included.
float GUIControl::LongestRun(float ShowableObject::*delay, float TweenData::*durationScale) const {
    float longest = 0;
    for (const TweenData& entry : tweensData)
        if (entry.tween)
            longest = std::max(longest, entry.*delay + entry.tween->duration * entry.*durationScale);
    for (const ControlData& entry : controlsData)
        if (entry.control)
            longest = std::max(longest, entry.*delay + entry.control->LongestRun(delay, durationScale));
    return longest;
}

void GUIControl::UpdateCover() {
    if (!coversScreen)
        return;
    if (const Ref<SortingGroup> group = Owner()->GetComponent<SortingGroup>())
        group->SetCoversView(!hasBegunToHide && IsShown() && IsPictureWhole());
}

void GUIControl::SetControlActive(bool active) {
    Owner()->SetActive(active);
    // Tweens may sit on objects other than the control's own, so each owner is switched as well.
    // Children do the same for theirs in turn.
    for (const TweenData& entry : tweensData)
        if (entry.tween)
            entry.tween->Owner()->SetActive(active);
    for (const ControlData& entry : controlsData)
        if (entry.control)
            entry.control->SetControlActive(active);
}

void GUIControl::DeactivateObjectsToHide() {
    SetAllActive(deactivateOnHideObjects, false);
}

void GUIControl::SetTweensCurve(const Curve& curve, float duration) {
    SetTweensDuration(duration);
    for (const TweenData& entry : tweensData) {
        if (entry.tween) {
            entry.tween->useCurve = true;
            entry.tween->animationCurve = curve;
        }
    }
}

void GUIControl::SetTweensDuration(float duration) {
    // Child controls keep their own durations. The show and hide scales still apply on top of this
    // value.
    for (const TweenData& entry : tweensData)
        if (entry.tween)
            entry.tween->duration = duration;
}
