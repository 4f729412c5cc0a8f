/*
 * Splits marked-up text into plain characters and the style commands that stood between them.
 * Assign() first rewrites colour tags as caret commands, then RemoveColorCommands() takes all the
 * commands out and files each under the index of the character that follows it. A renderer can
 * then walk the text and call ApplyColorCommand() for each index. Insert() and Remove() must
 * change the text and the command indices together, or colours would start at the wrong character.
 */
#include "ui/text/spxColoredText.h"

#include "core/text/StringExtension.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

// The whole text has to be a number: "12x" and an empty text both give nothing.
template <class Number, class... Format>
std::optional<Number> ParseNumber(std::string_view text, Format... format) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// "rgb" is read as decimal, "hex" as base 16 and "flt" as a share of 255, cut down to a whole
// number, so 0.5 gives 127. Any other type gives nothing.
std::optional<unsigned> ParseChannel(std::string_view type, std::string_view value) {
    if (type == "rgb" || type == "hex")
        return ParseNumber<unsigned>(value, type == "hex" ? 16 : 10);
    const std::optional<float> share = type == "flt" ? ParseNumber<float>(value) : std::nullopt;
    return share ? std::optional<unsigned>(TruncateToInt(*share * 255)) : std::nullopt;
}

// "rgb(255;0;0)" as a caret command; nothing when it is malformed.
std::string ParceColor(std::string_view color) {
    const std::size_t open = color.find('(');
    // When there is no opening bracket, the search starts past the end and fails too, so the one
    // check below covers both.
    const std::size_t close = color.find(')', open);
    if (close == std::string_view::npos)
        return {};
    const std::vector<std::string_view> values = Split(color.substr(open + 1, close - open - 1), ';');
    std::string command = "^C";
    // Fewer than three values make the colour malformed, while values after the third are ignored.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto channel = i < values.size() ? ParseChannel(color.substr(0, open), Trim(values[i])) : std::nullopt;
        // This also stops negative shares: -0.5 becomes -127, which is a huge number once
        // unsigned.
        if (!channel || *channel > 255)
            return {};
        command += fmt::format("{:02X}", *channel);
    }
    // The alpha is always full, so "rgb(255;0;0)" ends as "^CFF0000FF".
    return command + "FF";
}

// Turns tags into caret commands.
std::string Colorize(std::string_view source, Color defaultColor) {
    constexpr std::string_view BRACKETS = "<>";
    constexpr std::string_view OPENING = "color=";
    // Text without brackets is returned untouched, without the default colour in front.
    if (source.find_first_of(BRACKETS) == std::string_view::npos)
        return std::string(source);

    // The channel is rounded to hundredths first: 0.502 becomes 0.5, then 127.5, then 127.
    const auto byte = [](float channel) { return TruncateToInt(std::round(Clamp01(channel) * 100) / 100 * 255); };
    const std::string reset =
        fmt::format("^C{:02X}{:02X}{:02X}FF", byte(defaultColor.r), byte(defaultColor.g), byte(defaultColor.b));
    std::string result = reset;
    // Both brackets split the text alike, so tags and plain text arrive as pieces in turn.
    // "a<color=rgb(255;0;0)>b</color>c" becomes the reset, "a", "^CFF0000FF", "b", the reset and
    // "c". An unknown tag loses its brackets but keeps its words: "<b>x" gives "bx".
    for (std::size_t start = 0; start <= source.size();) {
        const std::string_view piece = source.substr(start, source.find_first_of(BRACKETS, start) - start);
        if (piece.starts_with(OPENING))
            result += ParceColor(piece.substr(OPENING.size()));
        else
            result += piece == "/color" ? reset : piece;
        start += piece.size() + 1;
    }
    return result;
}

// Four channels, of one digit or of two.
std::optional<Color32> ParseHexColor(std::u32string_view digits, std::size_t length) {
    const auto bits = digits.size() == length ? ParseNumber<std::uint32_t>(EncodeUtf8(digits), 16) : std::nullopt;
    if (!bits)
        return std::nullopt;
    const auto channel = [&](int index) {
        // Multiplying by 17 repeats a single digit, so F becomes FF (255) and 8 becomes 88 (136).
        // In the long form the cast keeps the lowest byte. Channel 3 is the one written first.
        return static_cast<std::uint8_t>(length == 4 ? (*bits >> 4 * index & 0xF) * 17 : *bits >> 8 * index);
    };
    return Color32{channel(3), channel(2), channel(1), channel(0)};
}

// Reads what follows a caret, and takes it off the input if it is a command.
std::optional<spxColoredText::ColorCommand> ParseCommand(std::u32string_view& input) {
    using SetColorCommand = spxColoredText::SetColorCommand;
    const auto take = [&](std::size_t count) {
        const std::u32string_view taken = input.substr(0, count);
        input.remove_prefix(taken.size());
        return taken;
    };
    const char32_t kind = input.empty() ? 0 : input.front();
    if (kind >= '0' && kind <= '9')
        return spxColoredText::SetTexUCommand{static_cast<float>(take(1).front() - '0')};
    // Nothing is taken off the input here, so the caller drops the caret and keeps the character
    // after it: "^x" reads as "x". An empty input has kind 0 and ends here too.
    if (std::u32string_view(U"cCgG").find(kind) == std::u32string_view::npos)
        return std::nullopt;

    take(1);
    // The case of the letter sets the length: "c" reads 4 digits and "C" 8, while "g" and "G" read
    // that many twice, first for the top and then for the bottom.
    const std::size_t length = kind == 'c' || kind == 'g' ? 4 : 8;
    const std::optional<Color32> top = ParseHexColor(take(length), length);
    const std::optional<Color32> bottom = kind == 'g' || kind == 'G' ? ParseHexColor(take(length), length) : top;
    // The bad digits have been taken already, so they do not show in the text; the error colour
    // marks the place instead.
    if (!top || !bottom)
        return SetColorCommand{SetColorCommand::ErrorColor, SetColorCommand::ErrorColor};
    return SetColorCommand{*top, *bottom};
}

} // namespace

void spxColoredText::SetColorCommand::Apply(InlineStyler& styler) const {
    styler.meshTopColor = topColor;
    styler.meshBottomColor = bottomColor;
}

void spxColoredText::SetTexUCommand::Apply(InlineStyler& styler) const {
    // Turns the digit into a share of the gradients: 3 of 4 gives 0.75. The lower limit of 1
    // avoids a division by zero.
    styler.meshGradientTexU = texU / std::max(styler.curGradientCount, 1);
}

// The pointer leads into the set itself, so it must not be kept across a change of the commands.
const spxColoredText::ColorCommand* spxColoredText::ColorCommandSet::GetCommandAtIndex(int index) const {
    const auto found = colorCommands.find(index);
    return found == colorCommands.end() ? nullptr : &found->second;
}

// Clears from index up to, but not including, index + count.
void spxColoredText::ColorCommandSet::Remove(int index, int count) {
    colorCommands.erase(colorCommands.lower_bound(index), colorCommands.lower_bound(index + count));
}

void spxColoredText::ColorCommandSet::MoveCommandsBy(int startIndex, int offset) {
    // The set is emptied first and filled again, so a moved command cannot meet one that has not
    // moved yet.
    for (const auto& [index, command] : std::exchange(colorCommands, {}))
        Add(index >= startIndex ? index + offset : index, command);
}

void spxColoredText::Assign(std::string_view source, Color defaultColor) {
    // The old commands belong to the indices of the old text.
    commandSet = {};
    DecodeUtf8(Colorize(source, defaultColor), text);
    RemoveColorCommands();
}

// In place: what is kept never overtakes what is still to be read.
void spxColoredText::RemoveColorCommands() {
    int kept = 0;
    for (std::u32string_view source = text; !source.empty();) {
        const char32_t character = source.front();
        // A doubled caret stands for one plain caret and is never read as a command.
        const bool isEscapedCaret = source.starts_with(U"^^");
        source.remove_prefix(isEscapedCaret ? 2 : 1);
        if (character != '^' || isEscapedCaret)
            text[kept++] = character;
        else if (const std::optional<ColorCommand> command = ParseCommand(source))
            commandSet.Add(kept, *command);
    }
    text.resize(kept);
}

std::string spxColoredText::ToString() const {
    return EncodeUtf8(text);
}

// Gives -1 when the character is not found, also for a start beyond the end.
int spxColoredText::IndexOf(char32_t charToFind, int startIdx) const {
    const std::size_t index = text.find(charToFind, startIdx);
    return index == std::u32string::npos ? -1 : static_cast<int>(index);
}

void spxColoredText::ApplyColorCommand(InlineStyler& styler, int index) const {
    if (const ColorCommand* command = commandSet.GetCommandAtIndex(index))
        std::visit([&](const auto& kind) { kind.Apply(styler); }, *command);
}

void spxColoredText::Insert(int idx, std::u32string_view toInsert) {
    text.insert(idx, toInsert);
    // A command at idx moves along with its character, so the inserted text takes the style that
    // was in force before it.
    commandSet.MoveCommandsBy(idx, static_cast<int>(toInsert.size()));
}

void spxColoredText::Remove(int startIdx, int count) {
    text.erase(startIdx, count);
    // The removed range is cleared before the rest moves down. After Remove(2, 3) the command at 5
    // belongs at 2, where clearing later would delete it.
    commandSet.Remove(startIdx, count);
    commandSet.MoveCommandsBy(startIdx + count, -count);
}

// One character takes the place of one, so the command indices still hold.
void spxColoredText::Replace(char32_t oldChar, char32_t newChar) {
    std::ranges::replace(text, oldChar, newChar);
}

void spxColoredText::ApplyShortNumber() {
    text = DecodeUtf8(StringExtension::GetShortNumberForm(ToString()));
}
