/*
 * Measures how much of a cell a run of renderers fills and gives half of the rest to a spacer
 * cell. The spacer starts at zero, the run is measured a frame later, and the parent's layouter
 * then lays its cells out again.
 */
#include "ui/layout/GUIGroupAlignHelper.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/sizing/spxSystem.h"

using namespace engine;

void GUIGroupAlignHelper::Describe(Fields<GUIGroupAlignHelper>& fields) {
    fields.Add("alignType", &GUIGroupAlignHelper::alignType);
    fields.Add("contentCell", &GUIGroupAlignHelper::contentCell);
    fields.Add("groupFirstRenderer", &GUIGroupAlignHelper::groupFirstRenderer);
    fields.Add("groupLastRenderer", &GUIGroupAlignHelper::groupLastRenderer);
    fields.Add("groupAlignCell", &GUIGroupAlignHelper::groupAlignCell).Required();
    fields.Add("alignValueAdditionalSize", &GUIGroupAlignHelper::alignValueAdditionalSize);
}

void GUIGroupAlignHelper::Awake() {
    groupAlignCell->SetCellType(GUILayoutCellType::FixedSize);
    groupAlignCell->SetSizeValue(0);
}

void GUIGroupAlignHelper::Start() {
    StartRoutine(AlignNextFrame());
}

Routine GUIGroupAlignHelper::AlignNextFrame() {
    // The measurement needs received rects and placed renderers, so it waits for a frame in which
    // the first layout can happen.
    co_await Wait::NextFrame();
    const Ref<GUILayouter> layouter = groupAlignCell->GetTransform()->Parent()->GetComponent<GUILayouter>();
    const Ref<Renderer> first = groupFirstRenderer ? groupFirstRenderer->GetComponent<Renderer>() : nullptr;
    const Ref<Renderer> last = groupLastRenderer ? groupLastRenderer->GetComponent<Renderer>() : nullptr;
    if (!contentCell || !first || !last || !layouter)
        co_return;

    const auto along = [this](Vector3 v) { return alignType == GUIGroupAlignType::Horizontal ? v.x : v.y; };
    const float scale = along(contentCell->GetTransform()->WorldScale());
    const float room = along(contentCell->ReceivedRect().Size());
    // From the near edge of the first to the far edge of the last; if they stand in reverse order,
    // a negative run counts as 0.
    const float run = std::max(along(last->WorldBounds().Max() - first->WorldBounds().Min()), 0.0f);
    const float spare = room - (scale > 0 ? run / scale : 0);
    // SetSizeValue multiplies by the retina factor, so it is divided out first. Room 400, run 200
    // and scale 2 leave 300 spare; half is 150, passed as 75 at factor 2 and stored as 150. An
    // overfull cell gives 0, unless the additional size makes up for it.
    groupAlignCell->SetSizeValue(Clamp(spare / 2 / spxSystem::RetinaFactor() + alignValueAdditionalSize, 0, room / 2));
    // A new size value moves nothing by itself.
    layouter->UpdateLayout();
}
