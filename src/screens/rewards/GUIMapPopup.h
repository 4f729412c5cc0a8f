#pragma once

#include "progression/bats/BitType.h"
#include "ui/popups/GUIPopup.h"

class Map;
class MapScrollView;

// Shows the map of the levels, and opens the piñata that the cart finds on it.
class GUIMapPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIMapPopup>& fields);

    // True as it begins to show, false once it has hidden.
    static inline engine::Event<bool> OnMapNeedToShow;
    // With the bat inside, once the piñata's popup exists.
    static inline engine::Event<BitType> OnMapGiftPickedUp;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;
    // From the end of the map's own show to the first request to close.
    bool IsPictureWhole() const override { return isMapInPlace && !isClosing; }
    // The hint goes, then the map, then the popup. Refused while a piñata waits.
    void CloseButton_OnClick() override;
    void TouchManager_AndroidEscapeEvent() override;

private:
    void ShowMap();
    void SetUpScrolling();

    void ScrollButton_OnDown();
    void ScrollButton_OnUp();
    void Map_OnMapInitialized();
    void Map_OnNewLevelOpening(bool isOpening);
    void Map_OnGiftPickedUp(BitType bat);

    engine::Ref<Map> mapTemplate;
    engine::Ref<GUIControl> textControl;
    engine::Ref<spxUIItem> button; // in whose name input is unlocked for a piñata
    engine::Ref<spxUIItem> scrollButton;
    engine::Ref<MapScrollView> scrollView;
    float tapErrorMagnitude = 0.05f; // pixels

    engine::Ref<Map> mapObject;
    engine::Vector3 mapSwipeStartPosition;
    bool isMapInPlace = false;
    bool isClosing = false;
};
