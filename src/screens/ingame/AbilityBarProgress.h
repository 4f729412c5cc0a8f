#pragma once

#include "engine/scene/Component.h"

#include <vector>

class AbilityBarItem;
class GUILayoutCell;
class GUILayouter;

// The attempts bar: an item for each shot of a match.
class AbilityBarProgress : public engine::Component {
public:
    static void Describe(engine::Fields<AbilityBarProgress>& fields);

    // Builds it full.
    void Init(int lifeCount);

    int FillCount() const { return fillCount; }
    void SetFillCount(int count);

    // A glint runs along the lit items.
    void Shine(float delay);

private:
    engine::Ref<AbilityBarItem> itemTemplate;
    engine::Ref<engine::Transform> itemsParent;
    engine::Ref<GUILayoutCell> parentCell;
    engine::Ref<GUILayouter> parentCellLayouter;

    std::vector<engine::Ref<AbilityBarItem>> items;
    int fillCount = 0;
};
