/*
 * Parses colours from hex text and lists their fields by name for content. ReadShortForm passes a
 * scalar node to FromHex, and returns false for other nodes.
 */
#include "engine/math/Color.h"

#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so it must have reached the end.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: FFD23F becomes FFD23FFF.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    // The cast keeps only the lowest eight bits of the shifted value.
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)}.ToColor();
}

void Color::Describe(Fields<Color>& fields) {
    fields.Add("r", &Color::r);
    fields.Add("g", &Color::g);
    fields.Add("b", &Color::b);
    fields.Add("a", &Color::a);
}

bool Color::ReadShortForm(const DataNode& node, Color& value) {
    if (!node.IsScalar())
        return false;
    const std::optional<Color> color = FromHex(node.Text());
    if (!color)
        node.FailExpecting("a colour such as \"#FFD23F\"");
    value = *color;
    return true;
}

} // namespace engine
