#pragma once

#include "engine/math/Color.h"

#include <map>
#include <string>
#include <variant>

// The colours that a label's glyphs are being drawn in.
struct InlineStyler {
    engine::Color32 meshTopColor;
    engine::Color32 meshBottomColor;
    float meshGradientTexU = 0;
    int curGradientCount = 0;
};

// Visible characters, and the colour commands that take effect at some of them. The source may hold tags,
// "<color=rgb(255;0;0)>red</color>" (or hex, or flt), and caret commands: ^cRGBA, ^CRRGGBBAA, ^g and ^G for a top and a
// bottom colour, ^0 to ^9 for a gradient row, ^^ for a caret. No source is an error.
class spxColoredText {
public:
    struct SetColorCommand {
        static constexpr engine::Color32 ErrorColor{255, 0, 255, 255};

        engine::Color32 topColor;
        engine::Color32 bottomColor;

        void Apply(InlineStyler& styler) const;
    };

    struct SetTexUCommand {
        float texU = 0;

        void Apply(InlineStyler& styler) const;
    };

    using ColorCommand = std::variant<SetColorCommand, SetTexUCommand>;

    // At most one command for each character index.
    class ColorCommandSet {
    public:
        const ColorCommand* GetCommandAtIndex(int index) const;
        void Add(int index, const ColorCommand& command) { colorCommands.insert_or_assign(index, command); }
        void Remove(int index, int count);
        void MoveCommandsBy(int startIndex, int offset);

    private:
        std::map<int, ColorCommand> colorCommands;
    };

    // A closing tag goes back to the default colour.
    explicit spxColoredText(std::string_view source = {}, engine::Color defaultColor = {}) {
        Assign(source, defaultColor);
    }
    // Keeps its memory, so that a running counter allocates nothing.
    void Assign(std::string_view source, engine::Color defaultColor);

    int Length() const { return static_cast<int>(text.size()); }
    char32_t operator[](int index) const { return text.at(index); }
    char32_t& operator[](int index) { return text.at(index); }
    const std::u32string& Characters() const { return text; }
    std::string ToString() const;
    // -1 when it is not there.
    int IndexOf(char32_t charToFind, int startIdx = 0) const;

    void ApplyColorCommand(InlineStyler& styler, int index) const;

    // These two move the commands with their characters; the rest leave them where they are.
    void Insert(int idx, std::u32string_view toInsert);
    void Remove(int startIdx, int count);
    void Append(std::u32string_view strToAppend) { text += strToAppend; }
    void Replace(char32_t oldChar, char32_t newChar);
    void ApplyShortNumber();

private:
    void RemoveColorCommands();

    std::u32string text;
    ColorCommandSet commandSet;
};
