#pragma once

#include "engine/sprites/BitmapFont.h"
#include "ui/text/spxColoredText.h"

using spxFontData = engine::BitmapFont;

ENGINE_ENUM(TextAnchor, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
            MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8);

// What a label says and how, and the formatting that fits it into its box.
struct spxTextMeshData {
    ENGINE_NESTED_ENUM(LineBreakMode, ScaleDown = 0, LineBreak = 1, ThreeDots = 2, DoNothing = 3);

    static void Describe(engine::Fields<spxTextMeshData>& fields);

    // The font, or the outlined one when none is named.
    engine::Ref<spxFontData> FontInst() const;
    engine::Vector3 TotalScale() const { return scale * lineBreakScale; }
    float Spacing() const;
    float ActualLineHeight() const;
    float ActualLineSpaceHeight() const { return ActualLineHeight() * (lineSpacing / 100 + 1); }

    // Translated, its digits grouped, and fitted.
    const spxColoredText& FormattedText() const;
    void DropFormattedText() { isFormatted = false; }
    int VisibleCharactersCount() const;
    int RequiredCharactersCount() const;

    std::string text; // a key of the string table, or the words themselves
    engine::Vector3 scale = engine::Vector3::One();
    engine::Ref<spxFontData> font;
    float spacing = 0;       // doubled on retina
    float maxTextLength = 0; // 0 is unlimited
    float maxTextHeight = 0;
    LineBreakMode breakMode = LineBreakMode::ScaleDown;
    float lineSpacing = 0; // percent of the line height
    bool disableNumberGrouping = false;
    bool useShortNumbers = false;
    engine::Color color;
    engine::Color color2; // the bottom of a gradient
    engine::Color colorS; // what a closing colour tag returns to
    bool useGradient = false;
    int textureGradient = 0;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool kerning = false;
    int prewarmedCharactersCount = 0;
    bool shouldScaleInCellSize = false; // also grows to fill the box

private:
    void ConvertString(spxColoredText& formatted) const;
    void FitWidth(spxColoredText& formatted, float width) const;
    void Abbreviate(spxColoredText& formatted) const;
    void Wrap(spxColoredText& formatted) const;

    mutable float lineBreakScale = 1;
    mutable spxColoredText formattedText;
    mutable bool isFormatted = false;
};
