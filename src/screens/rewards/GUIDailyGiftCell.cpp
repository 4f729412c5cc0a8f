/*
 * Dresses one day of the gift calendar: it hangs the cell into its layout slot, takes the looks
 * for the kind of gift and of day from the gift manager, and shows the amount. Initialize does all
 * of this in one call and stops early when there are no looks or no amount to show. DayText and
 * ShowAmount use no state of the cell, so the daily gift screen shares them for its large picture
 * of today's gift.
 */
#include "screens/rewards/GUIDailyGiftCell.h"

#include "core/Constants.h"
#include "core/text/LocalisationManager.h"
#include "core/text/StringExtension.h"
#include "engine/scene/SceneObject.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/sprites/spxBaseSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

void GUIDailyGiftCell::Describe(Fields<GUIDailyGiftCell>& fields) {
    fields.Add("mainLayouter", &GUIDailyGiftCell::mainLayouter).Required();
    fields.Add("mainIconSprite", &GUIDailyGiftCell::mainIconSprite).Required();
    fields.Add("mainBackSprite", &GUIDailyGiftCell::mainBackSprite).Required();
    fields.Add("descriptionLabel", &GUIDailyGiftCell::descriptionLabel).Required();
    fields.Add("rewardCellRootSceneObject", &GUIDailyGiftCell::rewardCellRootSceneObject).Required();
    fields.Add("rewardLabels", &GUIDailyGiftCell::rewardLabels);
    fields.Add("labelSprite", &GUIDailyGiftCell::labelSprite).Required();
}

void GUIDailyGiftCell::Initialize(DailyGiftCellType cellType, DailyGiftCellDayType dayType, int dayNumber,
                                  Ref<GUILayoutCell> parentCell, int reward) {
    parentCell->LayoutHandlerObjects().push_back(mainLayouter->Owner());
    GetTransform()->SetParent(parentCell->GetTransform(), false);
    GetTransform()->SetLocalPosition({});
    currentInfo = GiftManager::Instance()->CellInfoByType(cellType, dayType);
    // The cell is already in its slot at this point, so without looks it keeps the template's
    // appearance there.
    if (!currentInfo)
        return;

    const Vector3 scale = currentInfo->mainIconSpriteScale;
    mainIconSprite->SetSprite(currentInfo->mainIconSpriteName);
    mainIconSprite->SetScale(scale);
    mainBackSprite->SetColor(currentInfo->mainBackColor);
    labelSprite->SetColor(currentInfo->secondaryColor);
    descriptionLabel->SetText(DayText(currentInfo->descriptionLabelTextKey, dayNumber));
    descriptionLabel->SetColor(currentInfo->descriptionLabelColor);

    const bool hasAmount = cellType != DailyGiftCellType::Chest && dayType != DailyGiftCellDayType::Previous;
    // A past day hides its amount even for coins, and a chest hides it on any day. A reward of 0
    // on another day leaves the root on, but ShowAmount turns the labels off.
    rewardCellRootSceneObject->SetActive(hasAmount);
    if (!hasAmount)
        return;
    ShowAmount(rewardLabels, reward);
    // Only today's amount grows with its icon; other days keep the template's scale.
    if (dayType == DailyGiftCellDayType::Current) {
        for (const Ref<spxTextMesh>& label : rewardLabels)
            label->GetTransform()->SetLocalScale(scale);
        labelSprite->GetTransform()->SetLocalScale(scale);
    }
}

std::string GUIDailyGiftCell::DayText(std::string_view key, int dayNumber) {
    return StringExtension::Replace(LocalisationManager::LocalizedStringOrSource(key),
                                    Constants::LocalizationTags::NUMBER, std::to_string(dayNumber));
}

void GUIDailyGiftCell::ShowAmount(const std::vector<Ref<spxTextMesh>>& labels, int amount) {
    for (const Ref<spxTextMesh>& label : labels) {
        label->Owner()->SetActive(amount > 0);
        label->SetText(std::to_string(amount));
    }
}
