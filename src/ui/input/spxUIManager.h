#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "ui/input/spxUITouch.h"

#include <array>
#include <optional>

namespace engine {
class Camera;
}
class spxUIItem;

// Routes touches to the nearest item under them.
class spxUIManager : public engine::Component {
public:
    static constexpr int MAX_MULTI_TOUCH_COUNT = 5;
    static constexpr float SWIPE_THRESHOLD_PERCENT = 0.05f;

    static void Describe(engine::Fields<spxUIManager>& fields);

    // Created if there is none.
    static engine::Ref<spxUIManager> Instance();
    static engine::Ref<spxUIManager> InstanceIfExist() { return instance; }
    // How many pixels a finger travels before it is a swipe and no longer a tap.
    static float SwipeThreshold();
    // The interface's clock, which neither pauses nor slows down.
    static float DeltaTime();

    engine::Event<> OnAnyPress;
    // Every frame, locked or not.
    engine::Event<> OnInputUpdate;
    engine::Event<float> OnScrollWheelChange;

    bool InputEnabled() const { return inputEnabled; }
    // Switching off lets go of what is pressed.
    void SetInputEnabled(bool enabled);
    bool LockedForTransition() const { return lockedForTransition; }
    bool LockedForPopupAnimations() const { return lockedForPopupAnimations; }
    bool LockedForPlayAnimation() const { return lockedForPlayAnimation; }
    void SetLockedForTransition(bool locked) { lockedForTransition = locked; }
    void SetLockedForPopupAnimations(bool locked) { lockedForPopupAnimations = locked; }
    void SetLockedForPlayAnimation(bool locked) { lockedForPlayAnimation = locked; }
    void DisableTouchesForScreenTransition() { lockedForTransition = true; }
    bool IsEnabledInputTouches() const;

    // While one is forced, no other item is touched.
    void ForceUIItem(engine::Ref<spxUIItem> item) { forcedUIItem = item; }
    engine::Ref<spxUIItem> GetForcedItem() const { return forcedUIItem; }
    void ResetForcedUIItem() { forcedUIItem = nullptr; }

    // Lets go of what is pressed below an item, without a click.
    void OverrideClearAllChildrenPresses(engine::Ref<spxUIItem> item);
    bool ReplacePressedUIItem(engine::Ref<spxUIItem> source, engine::Ref<spxUIItem> target);

    engine::Ref<spxUIItem> PressedUIItem() const;
    std::vector<engine::Ref<spxUIItem>> PressedUIItems() const;
    bool UseMultiTouch() const { return useMultiTouch; }
    void SetUseMultiTouch(bool use) { useMultiTouch = use; }
    engine::Ref<engine::Camera> UICamera() const;
    // What a finger at this point of the screen would press.
    engine::Ref<spxUIItem> RaycastForUIItem(engine::Vector2 screenPosition) const;
    // Whether something that takes touches without being a button, such as a popup's backdrop, lies in front of the
    // item at this point: the item is covered there, and so is any button in front of that.
    bool IsCoveredAt(engine::Vector2 screenPosition, const spxUIItem& item) const;

protected:
    void Awake() override;
    void Update() override;
    int UpdateOrder() const override;

private:
    struct Press {
        engine::Ref<spxUIItem> item;
        int fingerId = 0;
    };

    // What a finger at a point of the screen would be looking through.
    struct Sight {
        engine::Ray ray;
        float reach = 0;
        engine::Layer mask = engine::Layer::All;
    };

    std::optional<Sight> SightAt(engine::Vector2 screenPosition) const;
    std::vector<spxUITouch> ReadTouches() const;
    void CheckInputs();
    void CheckSingleTouch(const std::vector<spxUITouch>& touches);
    void CheckMultiTouch(const std::vector<spxUITouch>& touches);
    void Route(Press& press, const spxUITouch* touch);
    void CheckHover();

    static inline engine::Ref<spxUIManager> instance;

    engine::Ref<engine::Camera> uiCamera;
    engine::Layer raycastLayerMask = engine::Layer::All;
    bool areHoverEventsTracked = true;
    bool useMultiTouch = false;

    bool inputEnabled = true;
    bool lockedForTransition = false;
    bool lockedForPopupAnimations = false;
    bool lockedForPlayAnimation = false;
    engine::Ref<spxUIItem> forcedUIItem;
    engine::Ref<spxUIItem> overUIItem;
    std::array<Press, MAX_MULTI_TOUCH_COUNT> presses; // a single touch uses the first
};
