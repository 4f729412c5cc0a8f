/*
 * Carries presses, hovers and releases from one item up through its parentUIItem links, announcing
 * them as events and, except for hovers, as named messages. Press marks the item,
 * CurrentOverUIItem takes the mark away when the touch slides off, and Release gives a click only
 * if the mark is still there.
 */
#include "ui/input/spxUIItem.h"

#include "engine/scene/SceneObject.h"
#include "ui/input/spxUIManager.h"

using namespace engine;

void spxUIItem::Describe(Fields<spxUIItem>& fields) {
    fields.Add("soundType", &spxUIItem::soundType);
    fields.Add("isChildOfAnotherUIItem", &spxUIItem::isChildOfAnotherUIItem);
    fields.Add("registerPressFromChildren", &spxUIItem::registerPressFromChildren);
    fields.Add("isHoverEnabled", &spxUIItem::isHoverEnabled);
    fields.Add("isOverTouchDisabled", &spxUIItem::isOverTouchDisabled);
    fields.Add("sendMessageTarget", &spxUIItem::sendMessageTarget);
    fields.Add("downMessage", &spxUIItem::downMessage);
    fields.Add("upMessage", &spxUIItem::upMessage);
    fields.Add("clickMessage", &spxUIItem::clickMessage);
    fields.Add("releaseMessage", &spxUIItem::releaseMessage);
}

void spxUIItem::Awake() {
    if (isChildOfAnotherUIItem)
        UpdateParent();
}

void spxUIItem::Start() {
    if (!spxUIManager::InstanceIfExist())
        LogError("Unable to find spxUIManager. Please create a spxUIManager in the scene before proceeding.");
    if (isChildOfAnotherUIItem && !parentUIItem) // it was put into its list after it woke
        UpdateParent();
}

void spxUIItem::UpdateParent() {
    // Starting above this object keeps an item from becoming its own parent, which would make the
    // upward walks endless.
    const Ref<Transform> parent = GetTransform()->Parent();
    parentUIItem = parent ? parent->GetComponentInParent<spxUIItem>() : nullptr;
}

bool spxUIItem::CheckIsUIItemChildOfMe(Ref<spxUIItem> uiItem) const {
    // Follows parentUIItem links rather than transforms, so an item without such a link isn't
    // found, and no item counts as its own child.
    for (Ref<spxUIItem> above = uiItem ? uiItem->parentUIItem : nullptr; above; above = above->parentUIItem)
        if (above.Get() == this)
            return true;
    return false;
}

bool spxUIItem::Press(const spxUITouch& newTouch, Ref<spxUIItem> sentFromChild) {
    if (isPressed)
        return false;
    touch = newTouch;
    // A disabled item, or a parent that ignores its children's presses, stays unpressed but still
    // passes the press up.
    if ((registerPressFromChildren || !sentFromChild) && IsEnabled()) {
        isPressed = true;
        Announce(OnDown, OnDownUIItem, downMessage);
    }
    if (parentUIItem)
        parentUIItem->Press(newTouch, this);
    return true;
}

void spxUIItem::UpdateTouch(const spxUITouch& newTouch) {
    touch = newTouch;
    if (parentUIItem)
        parentUIItem->UpdateTouch(newTouch);
}

void spxUIItem::Release() {
    if (isPressed) {
        Exit();
        AnnounceClick();
    }
    // Sent even if the item was never pressed or the touch has left it, unlike the click.
    Announce(OnRelease, OnReleaseUIItem, releaseMessage);
    if (parentUIItem)
        parentUIItem->Release();
}

void spxUIItem::CurrentOverUIItem(Ref<spxUIItem> overUIItem) {
    // Sliding from a child onto its parent releases the child, while the parent finds itself under
    // the touch and stays pressed.
    if (overUIItem.Get() == this || (isPressed && (isOverTouchDisabled || CheckIsUIItemChildOfMe(overUIItem))))
        return;
    Exit();
    if (parentUIItem)
        parentUIItem->CurrentOverUIItem(overUIItem);
}

void spxUIItem::Exit() {
    if (std::exchange(isPressed, false))
        Announce(OnUp, OnUpUIItem, upMessage);
}

bool spxUIItem::HoverOver(Ref<spxUIItem> prevHover) {
    // The state is tracked even when hover events are off.
    if (!std::exchange(isHoverOver, true) && isHoverEnabled)
        Announce(OnHoverOver, OnHoverOverUIItem);
    const bool isStillOverParent = parentUIItem && parentUIItem->HoverOver(prevHover);
    // True when prevHover is this item or one of those above it.
    return isStillOverParent || prevHover.Get() == this;
}

void spxUIItem::HoverOut(Ref<spxUIItem> currHoverButton) {
    // Moving onto a child keeps this item and those above it hovered.
    if (currHoverButton.Get() == this || CheckIsUIItemChildOfMe(currHoverButton))
        return;
    if (std::exchange(isHoverOver, false) && isHoverEnabled)
        Announce(OnHoverOut, OnHoverOutUIItem);
    if (parentUIItem)
        parentUIItem->HoverOut(currHoverButton);
}

void spxUIItem::SimulateClick() {
    // Raises the events of a full click in their usual order, without touching isPressed, the
    // parents or the enabled check.
    Announce(OnDown, OnDownUIItem, downMessage);
    Announce(OnUp, OnUpUIItem, upMessage);
    AnnounceClick();
    Announce(OnRelease, OnReleaseUIItem, releaseMessage);
}

void spxUIItem::Announce(Event<>& plain, ItemEvent& withItem, const std::string& message) {
    plain.Raise();
    withItem.Raise(this);
    Send(message);
}

void spxUIItem::AnnounceClick() {
    OnClick.Raise();
    OnStaticClick.Raise(soundType);
    OnClickUIItem.Raise(this);
    Send(clickMessage);
}

void spxUIItem::Send(const std::string& message) {
    if (!sendMessageTarget || message.empty())
        return;
    for (const Ref<IUIMessageReceiver>& receiver : sendMessageTarget->GetComponents<IUIMessageReceiver>())
        receiver->ReceiveMessage(message, this);
}
