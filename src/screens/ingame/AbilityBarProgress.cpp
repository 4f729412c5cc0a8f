/*
 * Builds a row of pooled items, one for each life, and lights the first ones up to a count. Init
 * must come first, because SetFillCount and Shine work on the items it made.
 */
#include "screens/ingame/AbilityBarProgress.h"

#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "engine/scene/SceneObject.h"
#include "screens/ingame/AbilityBarItem.h"
#include "ui/GUIManager.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr float ITEM_SIZE = 120;
constexpr float TOP_OFFSET = 120;
constexpr float SHINE_INTERVAL = 0.05f;

} // namespace

void AbilityBarProgress::Describe(Fields<AbilityBarProgress>& fields) {
    fields.Add("itemTemplate", &AbilityBarProgress::itemTemplate).Required();
    fields.Add("itemsParent", &AbilityBarProgress::itemsParent).Required();
    fields.Add("parentCell", &AbilityBarProgress::parentCell).Required();
    fields.Add("parentCellLayouter", &AbilityBarProgress::parentCellLayouter).Required();
}

void AbilityBarProgress::Init(int lifeCount) {
    using Type = AbilityBarItem::AbilityBarItemType;
    // The old items go back to the pool, so Init may be called again for a new count.
    for (const Ref<AbilityBarItem>& item : std::exchange(items, {}))
        ObjectPoolHelper::ReturnToPool(item->Owner());
    for (int i = 0; i < lifeCount; ++i) {
        items.push_back(ObjectCreator::CreateObject(itemTemplate, itemsParent));
        // With three lives the row is Down, Up, Up.
        items.back()->Init(i == 0 ? Type::Down : Type::Up);
    }
    // The items start unlit and the count is clamped to their number, so this has to follow the
    // loop.
    SetFillCount(lifeCount);

    if (const Ref<GUILayouter> row = itemsParent->GetComponent<GUILayouter>())
        row->ResetLayouter();
    // Three lives give (3 * 120 + 120) * 0.5 = 240, before the division by the interface
    // multiplier.
    parentCell->SetSizeValue((static_cast<float>(lifeCount) * ITEM_SIZE + TOP_OFFSET) * 0.5f /
                             GUIManager::GUIMultiplier());
    parentCellLayouter->UpdateLayout();
}

void AbilityBarProgress::SetFillCount(int count) {
    const int lifeCount = static_cast<int>(items.size());
    // In a bar of three, 5 lights three items and -1 lights none.
    fillCount = std::clamp(count, 0, lifeCount);
    for (int i = 0; i < lifeCount; ++i)
        items[i]->SetIsActive(i < fillCount);
}

void AbilityBarProgress::Shine(float delay) {
    // A negative delay counts as zero. A delay of 0.3 starts three lit items at 0.3, 0.35 and 0.4
    // seconds.
    for (int i = 0; i < fillCount; ++i)
        items[i]->Shine(std::max(delay, 0.f) + static_cast<float>(i) * SHINE_INTERVAL);
}
