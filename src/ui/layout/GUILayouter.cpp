/*
 * Divides a span among child cells along one axis. The span comes from a parent cell through
 * RepositionForCell, or from Initialize, which does nothing once there is one. SetOccupiedPixels
 * stores it, collects the cells if there are none yet and runs UpdateLayout, whose calls to the
 * cells can reach nested layouters in turn. A change of orientation drops span and cells, so that
 * the next Initialize starts afresh.
 */
#include "ui/layout/GUILayouter.h"

#include "engine/scene/SceneObject.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/sizing/GUIOrientationManager.h"
#include "ui/sizing/ScreenDimensions.h"

#include <algorithm>

using namespace engine;

namespace {

// Flexible cells have none of their own.
float FixedExtent(const GUILayoutCell& cell, int total) {
    switch (cell.CellType()) {
    case GUILayoutCellType::FixedSize: return cell.SizeValue();
    // A share of 0.25 in a span of 800 takes 200.
    case GUILayoutCellType::RelativeFixedSize: return total * cell.SizeValue();
    case GUILayoutCellType::Flexible: break;
    }
    return 0;
}

bool IsFlexible(const Ref<GUILayoutCell>& cell) {
    return cell->CellType() == GUILayoutCellType::Flexible;
}

} // namespace

void GUILayouter::Describe(Fields<GUILayouter>& fields) {
    fields.Add("type", &GUILayouter::type);
    fields.Add("isInversed", &GUILayouter::isInversed);
    fields.Add("isCentered", &GUILayouter::isCentered);
    fields.Add("size", &GUILayouter::size);
    fields.Add("isRootLayouter", &GUILayouter::isRootLayouter);
    fields.Add("rotationType", &GUILayouter::rotationType);
}

void GUILayouter::Awake() {
    if (isRootLayouter)
        Listen(GUIOrientationManager::OnDeviceOrientationChanged,
               &GUILayouter::GUIOrientationManager_OnDeviceOrientationChanged);
}

void GUILayouter::OnEnable() {
    // The flag means that the orientation changed while this was inactive, so the layout put off
    // then is done now.
    if (std::exchange(isDirty, false))
        StartRoutine(RoutineInitialize());
    else if (isCentered && isRootLayouter)
        Initialize(); // early, so that whoever shows it finds everything in its place
}

void GUILayouter::Start() {
    if (isRootLayouter && rotationType != GUILayouterRotationType::Both)
        Owner()->SetActive(rotationType == GUIOrientationManager::CurrentRotationType());
    // Changes nothing if a parent cell or OnEnable has already supplied the span.
    Initialize();
}

void GUILayouter::GUIOrientationManager_OnDeviceOrientationChanged(GUILayouterRotationType rotation) {
    if (rotationType != GUILayouterRotationType::Both)
        Owner()->SetActive(rotationType == rotation);
    // Without the reset, Initialize would see the old span and return. An inactive layouter leaves
    // the work to OnEnable.
    ResetLayouter();
    if (IsActiveAndEnabled())
        StartRoutine(RoutineInitialize());
    else
        isDirty = true;
}

Routine GUILayouter::RoutineInitialize() {
    co_await Wait::EndOfFrame();
    Initialize();
}

void GUILayouter::Initialize() {
    if (occupiedPixels)
        return;
    const GUILayouterRotationType rotation =
        rotationType == GUILayouterRotationType::Both ? GUIOrientationManager::CurrentRotationType() : rotationType;
    Vector2 screen = ScreenDimensions::Size();
    // Makes the screen's sides agree with the wanted rotation: Landscape turns 768 by 1024 into
    // 1024 by 768. A size of its own is never swapped.
    if ((rotation == GUILayouterRotationType::Landscape) != (screen.x > screen.y))
        std::swap(screen.x, screen.y);
    const Vector2 span = size.value_or(screen);
    SetOccupiedPixels({0, 0, span.x, span.y});
}

void GUILayouter::ResetLayouter() {
    cells.clear();
    occupiedPixels.reset();
}

void GUILayouter::RepositionForCell(const LayoutCellInfo& info) {
    SetOccupiedPixels(info.cellRect);
    // The cells are placed relative to this object, so moving it to the anchor point carries them
    // along; its depth is kept.
    if (!isCentered)
        GetTransform()->SetLocalPosition({info.AnchorPoint(), GetTransform()->LocalPosition().z});
}

void GUILayouter::SetOccupiedPixels(Rect rect) {
    occupiedPixels = rect;
    // Children are collected only while the list is empty, in child order, which is the order of
    // the slices. One added later is missed until ResetLayouter.
    if (cells.empty())
        for (const Ref<Transform>& child : GetTransform()->Children())
            if (const Ref<GUILayoutCell> cell = child->GetComponent<GUILayoutCell>())
                cells.push_back(cell);
    UpdateLayout();
}

void GUILayouter::UpdateLayout() {
    std::erase_if(cells, [](const Ref<GUILayoutCell>& cell) { return !cell; });
    // This also guards the span: cells are collected only after it is set, and the reset clears
    // both.
    if (cells.empty())
        return;
    const bool isHorizontal = type == GUILayouterType::Horizontal;
    const Vector2 span = occupiedPixels->Size();
    const int total = TruncateToInt(isHorizontal ? span.x : span.y);

    int free = total;
    float weightSum = 0;
    for (const Ref<GUILayoutCell>& cell : cells) {
        // Fixed cells are served first. In a span of 1000, a fixed 200 and a share of 0.1 leave
        // 700, which weights 1 and 3 split into 175 and 525.
        free -= TruncateToInt(FixedExtent(*cell, total));
        weightSum += IsFlexible(cell) ? cell->SizeValue() : 0;
    }
    // Flexible cells then get an extent of 0, which is reported only if there was room to hand
    // out.
    if (weightSum <= 0 && free >= 1 && std::ranges::any_of(cells, IsFlexible))
        LogError(Name() + ": Weights for flexible cells is 0!");

    const int direction = isInversed ? -1 : 1;
    int cursor = isInversed ? total : 0;
    for (std::size_t i = 0; i < cells.size(); ++i) { // a handler may change the list
        const Ref<GUILayoutCell> cell = cells[i];
        const float extent =
            IsFlexible(cell) && weightSum > 0 ? free * cell->SizeValue() / weightSum : FixedExtent(*cell, total);
        // In a span of 1000 a first cell of 200 starts at 0, or at 800 when inversed; centring
        // takes 500 off either.
        const float start = (isInversed ? cursor - extent : cursor) - (isCentered ? total / 2.0f : 0);
        // The cursor moves in whole units while extents keep their fraction: three equal cells in
        // 100 are 33.33 long and start at 0, 33 and 66.
        cursor += direction * TruncateToInt(extent);
        // Across the layout each cell gets the full span, centred on the origin.
        cell->Reposition(type, isHorizontal ? Rect{start, -span.y / 2, extent, span.y}
                                            : Rect{-span.x / 2, start, span.x, extent});
    }
}
