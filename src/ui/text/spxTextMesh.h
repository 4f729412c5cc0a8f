#pragma once

#include "ui/layout/ILayoutCellHandler.h"
#include "ui/sprites/spxBaseMesh.h"
#include "ui/text/spxTextMeshData.h"

#include <array>

// A label. In a layout cell it takes the cell as its box, and the cell's anchor as its own.
class spxTextMesh : public spxBaseMesh, public ILayoutCellHandler {
public:
    using LineBreakMode = spxTextMeshData::LineBreakMode;

    static void Describe(engine::Fields<spxTextMesh>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Everything that has a setter here is read from this.
    const spxTextMeshData& Data() const { return data; }

    // A key of the string table, or the words themselves.
    const std::string& Text() const { return data.text; }
    void SetText(const std::string& text) { Reformat(data.text, text); }
    engine::Color GetColor() const { return data.color; }
    void SetColor(engine::Color color) { Change(data.color, color); }
    engine::Vector3 Scale() const { return data.scale; }
    void SetScale(engine::Vector3 scale) { Reformat(data.scale, scale); }

    void SetFont(engine::Ref<spxFontData> font) { Reformat(data.font, font); }
    void SetColor2(engine::Color color) { Change(data.color2, color); }
    void SetColorS(engine::Color color) { Change(data.colorS, color); }
    void SetUseGradient(bool use) { Change(data.useGradient, use); }
    void SetKerning(bool use) { Change(data.kerning, use); }
    void SetTextureGradient(int row) { Change(data.textureGradient, row); }
    void SetAnchor(TextAnchor anchor) { Change(data.anchor, anchor); }
    void SetSpacing(float spacing);
    void SetLineSpacing(float percent) { Change(data.lineSpacing, percent); }
    void SetMaxTextLength(float length) { Reformat(data.maxTextLength, length); }
    void SetMaxTextHeight(float height) { Reformat(data.maxTextHeight, height); }
    void SetBreakMode(LineBreakMode mode) { Reformat(data.breakMode, mode); }
    void SetShouldScaleInCellSize(bool should) { Reformat(data.shouldScaleInCellSize, should); }
    void SetDisableNumberGrouping(bool disable) { Reformat(data.disableNumberGrouping, disable); }
    void SetUseShortNumbers(bool use) { Reformat(data.useShortNumbers, use); }

    engine::Ref<spxFontData> FontInst() const { return data.FontInst(); }
    // The font it woke with.
    engine::Ref<spxFontData> DefaultFontData() const { return defaultFontData; }
    // What the player reads.
    const spxColoredText& FormattedText() const { return data.FormattedText(); }

    // In the label's own space; neither waits for the mesh.
    engine::Bounds CurrentMeshBounds() const;
    engine::Bounds GetEstimatedMeshBoundsForString(std::string_view text) const;
    // Upper left, upper right, lower left, lower right.
    std::array<engine::Vector3, 4> LastLetterVertices();

    void RebuildAll() { Invalidate(); }
    // One pixel of the font to one of the screen.
    void MakePixelPerfect();
    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    void Awake() override;
    void Build(engine::Mesh& mesh) override;
    engine::Ref<engine::Material> WantedMaterial() override { return FontInst()->GetMaterial(); }

private:
    template <class T>
    void Reformat(T& field, const T& value) {
        if (Change(field, value))
            data.DropFormattedText();
    }

    spxTextMeshData data;

    engine::Ref<spxFontData> defaultFontData;
};
