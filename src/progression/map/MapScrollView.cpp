/*
 * Works out from the sizes of map and window how far the content may scroll, and holds it within
 * those limits after each scroll step.
 */
#include "progression/map/MapScrollView.h"

#include "engine/data/Fields.h"

using namespace engine;

namespace {

// The result may pass zero: 2 moved by 3 gives -1, which is how the borders of a narrow map come
// to cross.
float TowardsZero(float value, float amount) {
    return value < 0 ? value + amount : value - amount;
}

} // namespace

void MapScrollView::Describe(Fields<MapScrollView>& fields) {
    fields.Base<spxUIScrollView>();
    fields.Add("leftBufferSpace", &MapScrollView::leftBufferSpace);
    fields.Add("rightBufferSpace", &MapScrollView::rightBufferSpace);
}

void MapScrollView::Initialize(const Bounds& mapBounds, const Bounds& scrollWindowBounds) {
    const float center = Along(scrollWindowBounds.center, Axis());
    const float halfMap = Along(mapBounds.Extents(), Axis());
    const float halfWindow = Along(scrollWindowBounds.Extents(), Axis());
    // With the window centred on 0, a half map of 10, a half window of 3 and buffers of 2, the
    // critical borders are -7 and 7 and the soft ones -5 and 5.
    minCriticalBorder = TowardsZero(center - halfMap, halfWindow);
    maxCriticalBorder = TowardsZero(center + halfMap, halfWindow);
    minBorder = TowardsZero(minCriticalBorder, leftBufferSpace);
    maxBorder = TowardsZero(maxCriticalBorder, rightBufferSpace);
    isInitialized = true;
}

void MapScrollView::OverUpdate() {
    // Until Initialize both critical borders are -1, and clamping would pin the map there.
    if (!isInitialized)
        return;
    spxUIScrollView::OverUpdate();
    // Also at rest: the map may have been moved from outside, or be narrower than the window.
    SetContentOffsetValue(ClampDestination(ContentOffsetValue()));
}
