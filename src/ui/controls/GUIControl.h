#pragma once

#include "core/tweens/Forward.h"
#include "engine/scene/Component.h"

namespace engine {
struct Curve;
}

// A piece of the interface that shows and hides itself by playing tweens and child controls. A tween's begin state is
// "hidden" and its end state "shown".
class GUIControl : public engine::Component {
public:
    using Callback = engine::Action<engine::Ref<GUIControl>>;

    // In seconds. A variance is the whole width of the jitter around its delay.
    struct ShowableObject {
        float showDelay = 0;
        float showDelayVariance = 0;
        float hideDelay = 0;
        float hideDelayVariance = 0;

        static void Describe(engine::Fields<ShowableObject>& fields);

        float DrawShowDelay() const;
        float DrawHideDelay() const;
    };

    struct TweenData : ShowableObject {
        engine::Ref<Tweener> tween;
        float showDurationScale = 1;
        float hideDurationScale = 1;

        static void Describe(engine::Fields<TweenData>& fields);
    };

    struct ControlData : ShowableObject {
        engine::Ref<GUIControl> control;

        static void Describe(engine::Fields<ControlData>& fields);
    };

    struct ActionWithInvokes {
        Callback onFinished;
        bool callInvokes = true;
    };

    static void Describe(engine::Fields<GUIControl>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // The callback comes once nothing moves any more, up to a tenth of a second late. A control that is inactive
    // cannot animate, and jumps. Overrides repeat these defaults.
    virtual void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true);
    virtual void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true);
    void ShowImmediately() { Show({}, true); }
    void HideImmediately() { Hide({}, true); }
    // Plays the hiding tweens and children, and reports nothing.
    virtual void HideControls(bool immediately = false, float delay = 0, bool callInvokes = true);

    bool IsShown() const;
    bool IsHidden() const;
    bool IsAnimating() const { return !IsHidden() && !IsShown(); }
    // From a Hide until the next Show.
    bool HasBegunToHide() const { return hasBegunToHide; }
    float ShowDuration() const;
    float HideDuration() const;

    // Switch this object, those of its tweens and those of its children.
    void ActivateControl() { SetControlActive(true); }
    void DeactivateControl() { SetControlActive(false); }
    void DeactivateObjectsToHide();

    std::vector<TweenData>& TweensData() { return tweensData; }
    std::vector<ControlData>& ControlsData() { return controlsData; }
    const std::vector<TweenData>& TweensData() const { return tweensData; }
    const std::vector<ControlData>& ControlsData() const { return controlsData; }
    // Gives all its own tweens one curve and one duration.
    void SetTweensCurve(const engine::Curve& curve, float duration);
    void SetTweensDuration(float duration);

    bool NotUsedForScreenAnimatingCondition() const { return notUsedForScreenAnimatingCondition; }
    void SetNotUsedForScreenAnimatingCondition(bool isNotUsed) { notUsedForScreenAnimatingCondition = isNotUsed; }

protected:
    // For a control that covers the screen: whether its picture is whole, beyond its own tweens and children.
    virtual bool IsPictureWhole() const { return true; }
    // Tells the drawing whether what lies behind the control can be left out. Call it again when IsPictureWhole
    // changes; showing and hiding call it themselves.
    void UpdateCover();

    virtual engine::Routine StartAnimation(ActionWithInvokes completion);
    virtual engine::Routine WaitForRealTimeSeconds(float time);
    virtual void ShowTweenData(bool immediately, float delay);
    virtual void HideTweenData(bool immediately, float delay);

    std::vector<TweenData> tweensData;
    std::vector<ControlData> controlsData;
    bool notUsedForScreenAnimatingCondition = false;
    bool isAnimatingIgnoreTimeScale = true; // as tweens do, so that it finishes in a paused game
    std::vector<engine::Ref<engine::SceneObject>> deactivateOnHideObjects;
    // Its picture is opaque over the whole screen from the end of a show to the start of the next hide, so nothing
    // behind it is drawn meanwhile. The SortingGroup on its object is where the covering begins.
    bool coversScreen = false;

private:
    class Waiter;

    bool RestsAt(bool isEnd) const;
    float LongestRun(float ShowableObject::*delay, float TweenData::*durationScale) const;
    void SetControlActive(bool active);

    bool hasBegunToHide = false;
    int waiterCount = 0; // shows and hides that have yet to call back
};
