/*
 * Draws a strip of the track around the penguin, with icons for obstacles, a marker for the
 * penguin and the distance left to the hole. Awake derives the reach of the window and creates the
 * icons, and the generator's event supplies the hole and the target distance. Each LateUpdate
 * collects the obstacles in the window, hides departures, shows arrivals, then places everything
 * and updates the layout last. Icons circulate between freeIcons and shown, and come back only
 * through the callback given to Hide.
 */
#include "level/minimap/Minimap.h"

#include "core/Converter.h"
#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPool.h"
#include "core/text/LocalisationManager.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/ContentManager.h"
#include "level/LevelManager.h"
#include "level/definitions/BaseLevelInfo.h"
#include "level/generator/ObstacleGenerator.h"
#include "level/minimap/MinimapIcon.h"
#include "obstacles/ObstacleGeneral.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/text/spxTextMesh.h"

#include <fmt/core.h>

#include <cmath>

using namespace engine;

namespace {

constexpr int ICON_COUNT = 20;
constexpr float FULL_HASTE_SPEED = 3000; // the faster the penguin, the quicker icons come and go

// An obstacle without pool information counts as in use.
bool IsInPool(const ObstacleGeneral& obstacle) {
    const Ref<PoolableObjectInfo> info = obstacle.GetComponent<PoolableObjectInfo>();
    return info && info->InPool();
}

} // namespace

void Minimap::Describe(Fields<Minimap>& fields) {
    fields.Add("rootIconsCell", &Minimap::rootIconsCell).Required();
    fields.Add("iconsLayouter", &Minimap::iconsLayouter).Required();
    fields.Add("iconTemplate", &Minimap::iconTemplate).Required();
    fields.Add("obstaclesTransform", &Minimap::obstaclesTransform).Required();
    fields.Add("rightOffsetPinguin", &Minimap::rightOffsetPinguin).Required();
    fields.Add("leagueDistanceLabel", &Minimap::leagueDistanceLabel).Required();
    fields.Add("rightPenguinOffsetCell", &Minimap::rightPenguinOffsetCell).Required();
    fields.Add("leftPenguinOffsetCell", &Minimap::leftPenguinOffsetCell).Required();
    fields.Add("parentPenguinOffsetCell", &Minimap::parentPenguinOffsetCell).Required();
    fields.Add("leftCornerDistance", &Minimap::leftCornerDistance);
}

void Minimap::Validate(ContentCheck& check) const {
    check.Require(leftCornerDistance > 0, "it must show some of the track ahead");
    check.Require(rootIconsCell->SizeValue() > rightOffsetPinguin->SizeValue(), "the marker must rest on the strip");
}

void Minimap::Awake() {
    const float behind = rightOffsetPinguin->SizeValue();
    // Gives the part behind the penguin the same scale as the part ahead. On a strip of 500 with
    // 100 behind, a reach of 4000 ahead covers 400, so 1000 is shown behind. Validate keeps the
    // divisor above zero.
    rightCornerDistance = leftCornerDistance / (rootIconsCell->SizeValue() - behind) * behind;

    for (int i = 0; i < ICON_COUNT; ++i) {
        const Ref<SceneObject> icon = ObjectCreator::CreateObject(iconTemplate->Owner(), obstaclesTransform);
        rootIconsCell->LayoutHandlerObjects().push_back(icon);
        icon->SetActive(false);
        freeIcons.push_back(icon->GetComponent<MinimapIcon>());
    }

    const Ref<ObstacleGenerator> generator = ObstacleGenerator::Instance();
    excludeTypes = generator->ExcludeOnMapTypes();
    // Fake obstacles join the excluded types, so they never get an icon.
    std::ranges::copy(generator->FakeObstaclesTypes(), std::back_inserter(excludeTypes));
}

void Minimap::OnEnable() {
    Listen(ObstacleGenerator::OnQueueGenerated, &Minimap::ObstacleGenerator_OnQueueGenerated);
    // Called by hand as well, because a queue may have been generated while the map was disabled
    // and its event missed.
    ObstacleGenerator_OnQueueGenerated();
}

void Minimap::ObstacleGenerator_OnQueueGenerated() {
    const Ref<ObstacleGenerator> generator = ObstacleGenerator::Instance();
    const Ref<BaseLevelInfo> level = generator->CurrentLevelInfo();
    const Ref<ObstacleGeneral> hole = generator->CurrentHoleObstacle();
    // With no level or no hole, the distance falls back to zero and the position to the origin.
    targetHoleDistance = level ? static_cast<float>(level->DistanceToFinish()) : 0;
    endLevelPosition = hole ? hole->GetTransform()->Position() : Vector3();
}

void Minimap::LateUpdate() {
    const Ref<LevelManager> level = LevelManager::Instance();
    const Ref<FlyingCharacter> penguin = level->CurrentFlyingCharacter();
    if (!penguin)
        return;

    // The window stops just short of passing the hole.
    const float penguinX = penguin->GetTransform()->Position().x;
    const float holeX = endLevelPosition.x;
    // With the hole at -10000 and a reach of 4000, the centre stops at -6000. From there on the
    // icons stand still and the marker moves instead.
    const float centre = std::max(penguinX, holeX + leftCornerDistance);
    // The extra unit keeps the hole in the list, since FindSuitableObstacles excludes an obstacle
    // exactly on the border.
    FindSuitableObstacles(std::max(penguinX - leftCornerDistance, holeX - 1), centre + rightCornerDistance);

    const float haste = std::abs(penguin->FlyingVelocity().x) / FULL_HASTE_SPEED;
    HideDepartures(haste);
    ShowArrivals(haste);
    for (const auto& [obstacle, icon] : shown) {
        // Offsets run from 0 at the right end to 1 at the left: in a window of 5000, an obstacle
        // 3000 from the right end sits at 0.6.
        const float fromRightEnd = centre + rightCornerDistance - obstacle->GetTransform()->Position().x;
        icon->SetOffset(Clamp01(fromRightEnd / (leftCornerDistance + rightCornerDistance)));
    }
    // Stays 0 until the hole is within reach and becomes 1 at the hole: with 2000 of 4000 left it
    // is 0.5.
    SetPenguinMinimapOffset(Clamp01(1 - (penguinX - holeX) / leftCornerDistance));
    // Both figures are in feet. Past the target the number grows again: 3010 flown of 3000 shows
    // 10.
    SetDistanceToHoleText(std::abs(TruncateToInt(targetHoleDistance - Converter::MetersToFoots(level->Distance()))));
    iconsLayouter->UpdateLayout();
}

void Minimap::FindSuitableObstacles(float left, float right) {
    suitableObstacles.clear();
    for (const Ref<ObstacleGeneral>& obstacle : ObstacleGenerator::Instance()->SpawnedObstacles()) {
        const float x = obstacle->GetTransform()->Position().x;
        // Obstacles already returned to their pool can still be in the spawned list, so they are
        // filtered out here.
        if (x > left && x < right && !ArrayExtention::ArrayContains(excludeTypes, obstacle->Type()) &&
            !IsInPool(*obstacle))
            suitableObstacles.push_back(obstacle);
    }
}

void Minimap::HideDepartures(float haste) {
    std::erase_if(shown, [&](const ObstacleOnMinimap& item) {
        if (ArrayExtention::ArrayContains(suitableObstacles, item.obstacle))
            return false;
        const Ref<MinimapIcon> icon = item.iconOnMap;
        // The icon is captured by itself because its entry in shown is erased at once. It becomes
        // free only when the callback runs, so it is not handed out while still hiding. A haste of
        // 0.5 gives 0.55.
        icon->Hide(Lerp(0.8f, 0.3f, haste), {this, [this, icon] { freeIcons.push_back(icon); }});
        return true;
    });
}

// An obstacle that finds no free icon tries again on the next frame.
void Minimap::ShowArrivals(float haste) {
    for (const Ref<ObstacleGeneral>& obstacle : suitableObstacles)
        if (!freeIcons.empty() && !ArrayExtention::FindBy(shown, &ObstacleOnMinimap::obstacle, obstacle))
            shown.emplace_back(CreateObstacleOnMap(obstacle)).iconOnMap->Show(Lerp(1, 0.3f, haste));
}

// The caller must make sure that freeIcons is not empty, as ShowArrivals does before each call.
Minimap::ObstacleOnMinimap Minimap::CreateObstacleOnMap(Ref<ObstacleGeneral> obstacle) {
    const Ref<ContentManager> content = ContentManager::Instance();
    const Ref<MinimapIcon> icon = ListQueueExtension::Dequeue(freeIcons);
    icon->SetIcon(content->MinimapIconsCollection(), content->TextureByMinimapItemType(obstacle->Type()),
                  obstacle->Type());
    return {obstacle, icon};
}

float Minimap::PenguinMinimapOffset() const {
    return rightPenguinOffsetCell->SizeValue();
}

// The two cells beside the marker always share a total of 1. An unchanged share returns early and
// saves a layout pass.
void Minimap::SetPenguinMinimapOffset(float share) {
    if (Approximately(share, PenguinMinimapOffset()))
        return;
    rightPenguinOffsetCell->SetSizeValue(share);
    leftPenguinOffsetCell->SetSizeValue(1 - share);
    parentPenguinOffsetCell->UpdateLayout();
}

void Minimap::SetDistanceToHoleText(int feet) {
    // Stores the new value and compares the old one in a single step, so the text is rebuilt only
    // when the whole number of feet changes.
    if (std::exchange(shownDistance, feet) != feet)
        leagueDistanceLabel->SetText(
            fmt::format("{} {}", feet, LocalisationManager::LocalizedStringOrSource("ft.key")));
}
