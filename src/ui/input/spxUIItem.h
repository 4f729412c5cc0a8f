#pragma once

#include "engine/scene/Component.h"
#include "ui/input/UISoundType.h"
#include "ui/input/spxUITouch.h"

class spxUIItem;

// A component on an item's sendMessageTarget that wants the item's named messages.
class IUIMessageReceiver {
public:
    virtual void ReceiveMessage(std::string_view message, engine::Ref<spxUIItem> sender) = 0;

protected:
    ~IUIMessageReceiver() = default;
};

// Something that can be pressed, wherever the BoxCollider on its object is.
class spxUIItem : public engine::Component {
public:
    using ItemEvent = engine::Event<engine::Ref<spxUIItem>>;

    static void Describe(engine::Fields<spxUIItem>& fields);

    // Any item's click.
    static inline engine::Event<UISoundType> OnStaticClick;

    // Up also comes when the finger slides off; Click only when it lifts on the item; Release whenever it lifts.
    engine::Event<> OnDown, OnUp, OnClick, OnRelease, OnHoverOver, OnHoverOut;
    ItemEvent OnDownUIItem, OnUpUIItem, OnClickUIItem, OnReleaseUIItem, OnHoverOverUIItem, OnHoverOutUIItem;

    UISoundType SoundType() const { return soundType; }
    void SetSoundType(UISoundType type) { soundType = type; }
    const spxUITouch& GetTouch() const { return touch; }
    bool IsPressed() const { return isPressed; }

    // A child's presses are passed up to its parent item.
    engine::Ref<spxUIItem> ParentUIItem() const { return parentUIItem; }
    void UpdateParent();
    void ManuallySetParent(engine::Ref<spxUIItem> newParentUIItem) { parentUIItem = newParentUIItem; }
    void RemoveParent() { parentUIItem = nullptr; }
    bool CheckIsUIItemChildOfMe(engine::Ref<spxUIItem> uiItem) const;

    // The events of a tap, without a finger.
    void SimulateClick();

    // What the manager drives.
    bool Press(const spxUITouch& newTouch, engine::Ref<spxUIItem> sentFromChild = {});
    void UpdateTouch(const spxUITouch& newTouch);
    void Release();
    void CurrentOverUIItem(engine::Ref<spxUIItem> overUIItem);
    void Exit();
    bool HoverOver(engine::Ref<spxUIItem> prevHover);
    void HoverOut(engine::Ref<spxUIItem> currHoverButton);

protected:
    void Awake() override;
    void Start() override;

private:
    void Announce(engine::Event<>& plain, ItemEvent& withItem, const std::string& message = {});
    void AnnounceClick();
    void Send(const std::string& message);

    UISoundType soundType = UISoundType::Button;
    engine::Ref<engine::SceneObject> sendMessageTarget;
    std::string downMessage, upMessage, clickMessage, releaseMessage;
    bool isChildOfAnotherUIItem = false;
    bool registerPressFromChildren = false;
    bool isHoverEnabled = false;
    bool isOverTouchDisabled = false; // keeps its press when the finger slides off

    bool isPressed = false;
    bool isHoverOver = false;
    spxUITouch touch;
    engine::Ref<spxUIItem> parentUIItem;
};
