/*
 * Turns a label's source text into the text that is shown, and settles the scale it is drawn at.
 * FormattedText() does the work when first read: it translates, parses colours, groups digits,
 * then fits width and height, and keeps the result until DropFormattedText(). Fitting writes
 * lineBreakScale, which TotalScale() and so all measuring read; outside the formatting, that scale
 * is up to date only once FormattedText() has been called.
 */
#include "ui/text/spxTextMeshData.h"

#include "core/text/LocalisationManager.h"
#include "ui/sizing/spxSystem.h"
#include "ui/text/spxTextGeomGen.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using spxTextGeomGen::GetMeshDimensionsForString;

namespace {

constexpr char32_t GROUP_MARK = 0x11; // as wide as a space, but no place to wrap
constexpr std::u32string_view DOTS = U"...";

void GroupDigits(spxColoredText& text) {
    int run = 0;
    // Runs backwards, so that an insertion shifts only characters already seen. In 1234567 the 4
    // is the fourth digit from the end: a mark goes in after it, and it counts as the first of the
    // next group, which gives 1 234 567.
    for (int i = text.Length() - 1; i >= 0; --i) {
        run = text[i] >= '0' && text[i] <= '9' ? run + 1 : 0;
        if (run == 4) {
            text.Insert(i + 1, {&GROUP_MARK, 1});
            run = 1;
        }
    }
}

} // namespace

void spxTextMeshData::Describe(Fields<spxTextMeshData>& fields) {
    fields.Add("text", &spxTextMeshData::text);
    fields.Add("scale", &spxTextMeshData::scale);
    fields.Add("font", &spxTextMeshData::font);
    fields.Add("spacing", &spxTextMeshData::spacing);
    fields.Add("maxTextLength", &spxTextMeshData::maxTextLength);
    fields.Add("maxTextHeight", &spxTextMeshData::maxTextHeight);
    fields.Add("breakMode", &spxTextMeshData::breakMode);
    fields.Add("lineSpacing", &spxTextMeshData::lineSpacing);
    fields.Add("disableNumberGrouping", &spxTextMeshData::disableNumberGrouping);
    fields.Add("useShortNumbers", &spxTextMeshData::useShortNumbers);
    fields.Add("color", &spxTextMeshData::color);
    fields.Add("color2", &spxTextMeshData::color2);
    fields.Add("colorS", &spxTextMeshData::colorS);
    fields.Add("useGradient", &spxTextMeshData::useGradient);
    fields.Add("textureGradient", &spxTextMeshData::textureGradient);
    fields.Add("anchor", &spxTextMeshData::anchor);
    fields.Add("kerning", &spxTextMeshData::kerning);
    fields.Add("prewarmedCharactersCount", &spxTextMeshData::prewarmedCharactersCount);
    fields.Add("shouldScaleInCellSize", &spxTextMeshData::shouldScaleInCellSize);
}

Ref<spxFontData> spxTextMeshData::FontInst() const {
    static Ref<spxFontData> outlined;
    if (!font && !outlined)
        outlined = Resources::Load<spxFontData>("fonts/Outlined");
    return font ? font : outlined;
}

float spxTextMeshData::Spacing() const {
    return spacing * spxSystem::RetinaFactor();
}

float spxTextMeshData::ActualLineHeight() const {
    return FontInst()->LineHeight() * TotalScale().y;
}

int spxTextMeshData::VisibleCharactersCount() const {
    return FormattedText().Length() - static_cast<int>(std::ranges::count(FormattedText().Characters(), '\n'));
}

int spxTextMeshData::RequiredCharactersCount() const {
    return std::max(VisibleCharactersCount(), prewarmedCharactersCount);
}

const spxColoredText& spxTextMeshData::FormattedText() const {
    if (!isFormatted) {
        formattedText.Assign(LocalisationManager::LocalizedStringOrSource(text), colorS);
        // The flag is still false here, so nothing in the conversion may read FormattedText(): it
        // would start over without end.
        ConvertString(formattedText);
        isFormatted = true;
    }
    return formattedText;
}

void spxTextMeshData::ConvertString(spxColoredText& formatted) const {
    if (useShortNumbers)
        formatted.ApplyShortNumber();
    if (!disableNumberGrouping)
        GroupDigits(formatted);

    // Measuring multiplies by this scale, so what the last text left must go first.
    lineBreakScale = 1;
    const Vector2 natural = GetMeshDimensionsForString(*this, formatted.Characters());
    if (maxTextLength > 0 && natural.x > maxTextLength)
        FitWidth(formatted, natural.x);

    // Measured again, since fitting the width may have added lines or a scale. That scale is
    // already in the height, hence the product: 0.5 from the width, then a height of 30 for a
    // limit of 20, give 0.33.
    const float height = std::abs(GetMeshDimensionsForString(*this, formatted.Characters()).y);
    if (maxTextHeight > 0 && height > maxTextHeight)
        lineBreakScale *= maxTextHeight / height;

    if (shouldScaleInCellSize) {
        // A missing limit counts as infinite, so the other decides; with neither, the scale found
        // above stays. The natural size is at scale 1, so the result replaces that scale: 50 by 20
        // in a box of 200 by 40 gives 2.
        const auto fit = [](float limit, float size) { return limit > 0 && size > 0 ? limit / size : INFINITY; };
        const float filling = std::min(fit(maxTextLength, natural.x), fit(maxTextHeight, std::abs(natural.y)));
        lineBreakScale = std::isfinite(filling) ? filling : lineBreakScale;
    }
    // Comes last, since Wrap would break a number at a plain space.
    formatted.Replace(GROUP_MARK, ' ');
}

void spxTextMeshData::FitWidth(spxColoredText& formatted, float width) const {
    switch (breakMode) {
    case LineBreakMode::ScaleDown: lineBreakScale = maxTextLength / width; break;
    case LineBreakMode::ThreeDots: Abbreviate(formatted); break;
    case LineBreakMode::LineBreak: Wrap(formatted); break;
    case LineBreakMode::DoNothing: break;
    }
}

// Searches by halves, since the text may be a stranger's name of any length.
void spxTextMeshData::Abbreviate(spxColoredText& formatted) const {
    // The count kept fits or is 0, and tooMany does not fit, as the whole text is known to be too
    // wide. Of 10 characters with room for 6, it tries 5, 7 and 6.
    int kept = 0;
    for (int tooMany = formatted.Length(); tooMany - kept > 1;) {
        const int count = (kept + tooMany) / 2;
        const std::u32string shortened = formatted.Characters().substr(0, count).append(DOTS);
        (GetMeshDimensionsForString(*this, shortened).x > maxTextLength ? tooMany : kept) = count;
    }
    formatted.Remove(kept, formatted.Length() - kept);
    formatted.Append(DOTS);
}

void spxTextMeshData::Wrap(spxColoredText& formatted) const {
    const int last = formatted.Length() - 1;
    // The index accepted is the furthest one known to fit in the line, or lineStart when there is
    // none yet. With room for 5 characters of equal width, "aa bb cc" breaks at index 2 and leaves
    // "bb cc".
    for (int lineStart = 0, accepted = 0; accepted < last;) {
        const int space = formatted.IndexOf(' ', accepted + 1);
        const int candidate = space < 0 ? last : space;
        const auto line = std::u32string_view(formatted.Characters()).substr(lineStart, candidate - lineStart + 1);
        if (GetMeshDimensionsForString(*this, line).x <= maxTextLength) {
            accepted = candidate;
            continue;
        }
        // A word too wide for the box has no accepted space before it, so the break goes behind it
        // and it sticks out; with no space left, the rest stays as it is.
        const int breakAt = accepted > lineStart ? accepted : space;
        if (breakAt < 0)
            return;
        // The feed takes the place of a space, so the indices of the colour commands still hold.
        formatted[breakAt] = '\n';
        lineStart = accepted = breakAt + 1;
    }
}
