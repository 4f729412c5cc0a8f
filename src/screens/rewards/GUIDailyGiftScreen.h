#pragma once

#include "progression/rewards/GiftManager.h"
#include "ui/screens/GUIScreen.h"
#include "ui/screens/IGUIScreenBackButton.h"

class GUIDailyGiftCell;
class GUILayoutCell;
class spxBaseSprite;
class spxTextMesh;
class spxUIItem;

// The calendar of daily gifts. It pays today's whenever it is shown: the menu decides whether one is due.
class GUIDailyGiftScreen : public GUIScreen, public IGUIScreenBackButton {
public:
    static constexpr const char* DAY_NUMBER_LABEL_KEY = "ui.dailygift.next.description";

    static void Describe(engine::Fields<GUIDailyGiftScreen>& fields);

    // Before the gift is paid.
    static inline engine::Event<> OnGiftClaimed;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    // Leaves the gift for later. Once it is claimed, the screen leaves by itself.
    void ApplyBackAction() override;

    static DailyGiftCellDayType GetGiftCellTypeByDay(int dayNumber, int actualDayNumber);

protected:
    void OnEnable() override;
    void TouchManager_AndroidEscapeEvent() override { ApplyBackAction(); }

private:
    bool IsCoinsReward() const;
    bool IsChestReward() const { return currentGiftType == DailyGiftCellType::Chest; }

    void BuildCalendar();
    void FillLargeCell(int dayNumber);
    void ClaimButton_OnClick();
    void PayCoins();

    std::vector<engine::Ref<GUILayoutCell>> parentCells;
    engine::Ref<GUIDailyGiftCell> dailyGiftCellTemplate;
    engine::Ref<spxBaseSprite> mainRewardSprite;
    engine::Ref<spxBaseSprite> mainRewardLabelSprite;
    engine::Ref<spxTextMesh> mainRewardTopLabel;
    std::vector<engine::Ref<spxTextMesh>> mainRewardLabels;
    engine::Ref<spxUIItem> claimButton;
    float delayBeforeHide = 0.5f; // seconds

    // Today's gift as it was shown; the gift manager moves on at the claim.
    engine::Ref<GUIDailyGiftCell> currentDailyGiftCell;
    DailyGiftCellType currentGiftType = DailyGiftCellType::None;
    int currentReward = 0;
    bool isLeaving = false;
};
