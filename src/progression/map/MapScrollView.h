#pragma once

#include "engine/math/Rect.h"
#include "ui/scroll/spxUIScrollView.h"

// Lets the map be dragged sideways: past its soft borders against a spring, and never past its critical ones.
// Its template sets `backgroundBtn` and `scrollDirection: Horizontal`; the popup hands it the map's content.
class MapScrollView : public spxUIScrollView {
public:
    static void Describe(engine::Fields<MapScrollView>& fields);

    // Nothing moves until this is called.
    void Initialize(const engine::Bounds& mapBounds, const engine::Bounds& scrollWindowBounds);
    void SetContentContainer(engine::Ref<engine::Transform> content) { contentContainer = content; }

    float MinCriticalBorder() const { return minCriticalBorder; }
    float MaxCriticalBorder() const { return maxCriticalBorder; }
    float MinBorder() const { return minBorder; }
    float MaxBorder() const { return maxBorder; }
    // A map narrower than the window has borders that cross: it is held halfway between them, in the middle.
    float ClampDestination(float destination) const {
        if (minCriticalBorder > maxCriticalBorder)
            return (minCriticalBorder + maxCriticalBorder) / 2;
        return engine::Clamp(destination, minCriticalBorder, maxCriticalBorder);
    }

protected:
    void OverUpdate() override;
    float MinOffset() const override { return minBorder; }
    float MaxOffset() const override { return maxBorder; }

private:
    float leftBufferSpace = 0; // the depth of the springy zone at each end
    float rightBufferSpace = 0;

    float minBorder = -1;
    float minCriticalBorder = -1;
    float maxBorder = -1;
    float maxCriticalBorder = -1;
    bool isInitialized = false;
};
