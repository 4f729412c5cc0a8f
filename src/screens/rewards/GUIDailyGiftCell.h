#pragma once

#include "progression/rewards/GiftManager.h"

class GUILayoutCell;
class GUILayouter;
class spxBaseSprite;
class spxTextMesh;

// One day of the calendar of gifts.
class GUIDailyGiftCell : public engine::Component {
public:
    static void Describe(engine::Fields<GUIDailyGiftCell>& fields);

    // The day is counted from 1.
    void Initialize(DailyGiftCellType cellType, DailyGiftCellDayType dayType, int dayNumber,
                    engine::Ref<GUILayoutCell> parentCell, int reward);
    // Null when the gift manager has no looks.
    const DailyGiftCellInfo* CellInfo() const { return currentInfo; }

    static std::string DayText(std::string_view key, int dayNumber);
    // The labels are off for an amount of 0.
    static void ShowAmount(const std::vector<engine::Ref<spxTextMesh>>& labels, int amount);

private:
    engine::Ref<GUILayouter> mainLayouter;
    engine::Ref<spxBaseSprite> mainIconSprite;
    engine::Ref<spxBaseSprite> mainBackSprite;
    engine::Ref<spxTextMesh> descriptionLabel;
    engine::Ref<engine::SceneObject> rewardCellRootSceneObject;
    std::vector<engine::Ref<spxTextMesh>> rewardLabels;
    engine::Ref<spxBaseSprite> labelSprite;

    const DailyGiftCellInfo* currentInfo = nullptr;
};
