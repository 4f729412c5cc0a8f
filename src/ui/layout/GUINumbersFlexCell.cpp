/*
 * Derives a text cell's size from its character count and lays it out, then does the same for an
 * optional outer cell that also holds a picture.
 */
#include "ui/layout/GUINumbersFlexCell.h"

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

void GUINumbersFlexCell::Describe(Fields<GUINumbersFlexCell>& fields) {
    fields.Add("textMesh", &GUINumbersFlexCell::textMesh).Required();
    fields.Add("charWidth", &GUINumbersFlexCell::charWidth);
    fields.Add("cell", &GUINumbersFlexCell::cell).Required();
    fields.Add("layouter", &GUINumbersFlexCell::layouter).Required();
    fields.Add("pictureCell", &GUINumbersFlexCell::pictureCell);
    fields.Add("generalLayouter", &GUINumbersFlexCell::generalLayouter);
    fields.Add("generalCell", &GUINumbersFlexCell::generalCell);
}

void GUINumbersFlexCell::RefreshCellSize() {
    InitializeCellSize(layouter, generalLayouter, cell, pictureCell, generalCell, textMesh->Text());
}

void GUINumbersFlexCell::InitializeCellSize(Ref<GUILayouter> textLayouter, Ref<GUILayouter> outerLayouter,
                                            Ref<GUILayoutCell> textCell, Ref<GUILayoutCell> iconCell,
                                            Ref<GUILayoutCell> outerCell, std::string_view text) const {
    // Decoding first makes a multi-byte character count once. With a charWidth of 21, "1250" gives
    // 84.
    textCell->SetSizeValue(DecodeUtf8(text).size() * charWidth);
    textLayouter->UpdateLayout();
    // The outer pair may be left unset, but iconCell is dereferenced once both are set, so it must
    // then be set too.
    if (!outerLayouter || !outerCell)
        return;
    // The picture's received width is multiplied by GUIMultiplier before it is added to the text
    // cell's size value.
    outerCell->SetSizeValue(textCell->SizeValue() + iconCell->ReceivedRect().width * GUIManager::GUIMultiplier());
    outerLayouter->UpdateLayout();
}
