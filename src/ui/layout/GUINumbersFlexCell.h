#pragma once

#include "engine/scene/Component.h"

class GUILayoutCell;
class GUILayouter;
class spxTextMesh;

// Sizes a number's cell by its count of characters, and the cell around the number and its picture with it.
class GUINumbersFlexCell : public engine::Component {
public:
    static void Describe(engine::Fields<GUINumbersFlexCell>& fields);

    void RefreshCellSize();
    void InitializeCellSize(engine::Ref<GUILayouter> textLayouter, engine::Ref<GUILayouter> outerLayouter,
                            engine::Ref<GUILayoutCell> textCell, engine::Ref<GUILayoutCell> iconCell,
                            engine::Ref<GUILayoutCell> outerCell, std::string_view text) const;

protected:
    void OnEnable() override { RefreshCellSize(); }

private:
    engine::Ref<spxTextMesh> textMesh;
    float charWidth = 21;
    engine::Ref<GUILayoutCell> cell;
    engine::Ref<GUILayouter> layouter;
    engine::Ref<GUILayoutCell> pictureCell;
    engine::Ref<GUILayouter> generalLayouter;
    engine::Ref<GUILayoutCell> generalCell;
};
