/*
 * Turns fingers, or the mouse, into presses, releases and hovers on interface items. Update checks
 * the locks, reads the touches once and pairs them with press slots, each holding an item and the
 * finger that pressed it. Route then finds the item under the finger, tells the held item, and
 * ends or starts a press. Handlers may call back in midway, so slots and flags are written before
 * the items are told.
 */
#include "ui/input/spxUIManager.h"

#include "core/scheduling/Scheduler.h"
#include "engine/host/ImmediateGui.h"
#include "engine/host/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "ui/input/TouchManager.h"
#include "ui/input/spxUIItem.h"

#include <algorithm>

using namespace engine;

namespace {

const spxUITouch* FindFinger(const std::vector<spxUITouch>& touches, int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &spxUITouch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool HasBegun(const spxUITouch& touch) {
    return touch.phase == TouchPhase::Began;
}

} // namespace

void spxUIManager::Describe(Fields<spxUIManager>& fields) {
    fields.Add("uiCamera", &spxUIManager::uiCamera);
    fields.Add("raycastLayerMask", &spxUIManager::raycastLayerMask);
    fields.Add("areHoverEventsTracked", &spxUIManager::areHoverEventsTracked);
    fields.Add("useMultiTouch", &spxUIManager::useMultiTouch);
}

Ref<spxUIManager> spxUIManager::Instance() {
    return instance ? instance : SceneObject::Create("spxUIManager")->AddComponent<spxUIManager>();
}

float spxUIManager::SwipeThreshold() {
    // On a 1080 by 1920 screen the shorter side gives 1080 * 0.05 = 54 pixels.
    return std::min(Screen::Width(), Screen::Height()) * SWIPE_THRESHOLD_PERCENT;
}

float spxUIManager::DeltaTime() {
    return Time::UnscaledDeltaTime();
}

void spxUIManager::Awake() {
    if (!instance) {
        instance = this;
        return;
    }
    if (uiCamera)
        instance->uiCamera = uiCamera;
    LogInfo("Discarding unnecessary spxUIManager instance.");
    Destroy(this);
}

// After the shell, which must have told the touch manager of a finger before a button hears of it.
int spxUIManager::UpdateOrder() const {
    return -100;
}

void spxUIManager::Update() {
    OnInputUpdate.Raise();
    if (!IsEnabledInputTouches())
        return;
    CheckInputs();
    if (const float wheel = Input::MouseWheel(); wheel != 0)
        OnScrollWheelChange.Raise(wheel);
}

// The locks only keep Update from reading touches; they release nothing. A held item stays in its
// slot until a later check cannot find its finger.
bool spxUIManager::IsEnabledInputTouches() const {
    return inputEnabled && !lockedForTransition && !lockedForPopupAnimations && !lockedForPlayAnimation;
}

void spxUIManager::SetInputEnabled(bool enabled) {
    if (const Ref<Scheduler> scheduler = Scheduler::InstanceIfExist())
        scheduler->UnscheduleAllMethodForTarget(this);
    // Only a change from on to off lets go. The flag is already off when the items hear of it, so
    // Route starts no new press meanwhile.
    if (std::exchange(inputEnabled, enabled) && !enabled)
        for (Press& press : presses)
            Route(press, nullptr);
}

Ref<Camera> spxUIManager::UICamera() const {
    return uiCamera ? uiCamera : Camera::ForLayer(Layer::Interface);
}

std::optional<spxUIManager::Sight> spxUIManager::SightAt(Vector2 screenPosition) const {
    const Ref<Camera> camera = UICamera();
    if (!camera)
        return std::nullopt;
    return Sight{camera->ScreenPointToRay(screenPosition), camera->farClip - camera->nearClip,
                 static_cast<Layer>(static_cast<int>(camera->cullingMask) & static_cast<int>(raycastLayerMask))};
}

// Asks only the one box that Pick returns: a box without an item gives null, not a search behind
// it. A forced item is matched exactly, so even its children give null.
Ref<spxUIItem> spxUIManager::RaycastForUIItem(Vector2 screenPosition) const {
    const std::optional<Sight> sight = SightAt(screenPosition);
    const Ref<BoxCollider> box = sight ? BoxCollider::Pick(sight->ray, sight->reach, sight->mask) : nullptr;
    const Ref<spxUIItem> item = box ? box->GetComponent<spxUIItem>() : nullptr;
    return !forcedUIItem || item == forcedUIItem ? item : nullptr;
}

// The first deciding box in PickAll's order wins. Button, backdrop, item means covered; button,
// item, backdrop does not, as other buttons are passed over.
bool spxUIManager::IsCoveredAt(Vector2 screenPosition, const spxUIItem& item) const {
    const std::optional<Sight> sight = SightAt(screenPosition);
    if (!sight)
        return false;
    for (const Ref<BoxCollider>& box : BoxCollider::PickAll(sight->ray, sight->reach, sight->mask)) {
        const Ref<spxUIItem> button = box->GetComponent<spxUIItem>();
        if (button == &item)
            return false;
        if (!button)
            return true;
    }
    return false;
}

// The mouse is a finger too, so with the mouse selected it is merely renamed.
std::vector<spxUITouch> spxUIManager::ReadTouches() const {
    std::vector<spxUITouch> touches;
    for (const Touch& touch : Input::Touches()) {
        touches.push_back({touch, DeltaTime()});
        // Renamed before slots are matched, because a slot keeps the id it was pressed with and
        // FindFinger looks for that id in later frames.
        if (touch.fingerId == 0 && TouchManager::UsesMouse())
            touches.back().fingerId = spxUITouch::MOUSE_POINTER_FINGER_ID;
    }
    return touches;
}

void spxUIManager::CheckInputs() {
    if (ImmediateGui::HoldsInput())
        return;
    const std::vector<spxUITouch> touches = ReadTouches();
    useMultiTouch ? CheckMultiTouch(touches) : CheckSingleTouch(touches);
    if (areHoverEventsTracked && TouchManager::UsesMouse())
        CheckHover();
    if (std::ranges::any_of(touches, HasBegun))
        OnAnyPress.Raise();
}

// A finger that begins goes before the one being held, whose item is let go unless the new finger
// lands on it too.
void spxUIManager::CheckSingleTouch(const std::vector<spxUITouch>& touches) {
    const auto beginning = std::ranges::find_if(touches, HasBegun);
    Route(presses[0], beginning != touches.end() ? &*beginning : FindFinger(touches, presses[0].fingerId));
}

void spxUIManager::CheckMultiTouch(const std::vector<spxUITouch>& touches) {
    for (Press& press : presses) {
        const spxUITouch* touch = FindFinger(touches, press.fingerId);
        // A finger that begins under an id still held by a slot is a new press, so the old one is
        // released before the loop below.
        Route(press, touch && !HasBegun(*touch) ? touch : nullptr);
    }
    for (const spxUITouch& touch : touches) {
        // Searched anew for each touch, since the Route before may have filled a slot. With all
        // five taken, a sixth finger is ignored.
        const auto free = std::ranges::find_if(presses, [](const Press& press) { return !press.item; });
        if (HasBegun(touch) && free != presses.end() && inputEnabled)
            Route(*free, &touch);
    }
}

// Any handler may lock the input, which comes back in here: a slot is emptied before its item hears of the release.
void spxUIManager::Route(Press& press, const spxUITouch* touch) {
    const bool isBeginning = touch && HasBegun(*touch);
    if (!press.item && !isBeginning)
        return;
    const Ref<spxUIItem> under = touch ? RaycastForUIItem(touch->position) : nullptr;

    if (const Ref<spxUIItem> pressed = press.item) {
        // A press ends when its finger is gone or lifts, or when a new one begins elsewhere. A
        // missing finger has nothing under it, and the item is told so before Release.
        const bool isOver = !touch || touch->phase == TouchPhase::Ended || (isBeginning && under != pressed);
        if (isOver)
            press.item = nullptr;
        if (touch && !isBeginning)
            pressed->UpdateTouch(*touch);
        pressed->CurrentOverUIItem(under);
        if (isOver)
            pressed->Release();
    }
    // Handlers of the release may have switched the input off, so the flag is read again. The slot
    // is filled before Press, so that handlers find the item among the pressed ones.
    if (isBeginning && under && inputEnabled) {
        press = {under, touch->fingerId};
        under->Press(*touch);
    }
}

void spxUIManager::CheckHover() {
    const Ref<spxUIItem> under = RaycastForUIItem(Input::MousePosition());
    // Stored before the events, so a handler that comes back in sees the new item; staying on one
    // item raises nothing.
    const Ref<spxUIItem> before = std::exchange(overUIItem, under);
    if (before && before != under)
        before->HoverOut(under);
    if (under && before != under)
        under->HoverOver(before);
}

void spxUIManager::OverrideClearAllChildrenPresses(Ref<spxUIItem> item) {
    // Goes over a copy, as handlers may change the slots. The slot itself is kept; the pressed
    // item only hears that the finger is over its parent item.
    for (const Ref<spxUIItem>& pressed : PressedUIItems())
        if (item->CheckIsUIItemChildOfMe(pressed))
            pressed->CurrentOverUIItem(item);
}

bool spxUIManager::ReplacePressedUIItem(Ref<spxUIItem> source, Ref<spxUIItem> target) {
    const auto press = std::ranges::find(presses, source, &Press::item);
    // Without the null check, a null source would match the first empty slot.
    if (!source || press == presses.end())
        return false;
    // The target inherits the finger, so later touches go to it, but it gets no Press from here.
    press->item = target;
    source->Release();
    return true;
}

Ref<spxUIItem> spxUIManager::PressedUIItem() const {
    const std::vector<Ref<spxUIItem>> items = PressedUIItems();
    // The highest occupied slot, not always the latest press: a new finger takes the first free
    // slot, so it may refill 0 while 1 is held.
    return items.empty() ? nullptr : items.back();
}

std::vector<Ref<spxUIItem>> spxUIManager::PressedUIItems() const {
    std::vector<Ref<spxUIItem>> items;
    for (const Press& press : presses)
        if (press.item)
            items.push_back(press.item);
    return items;
}
