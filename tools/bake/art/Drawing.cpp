/*
 * Parses an SVG drawing, checks its ids, reads the settings in its attributes and renders all of
 * it or a single piece through librsvg. The XML document stays in memory: Reframed rewrites its
 * root for the area wanted, and ShapeBounds and Render open the resulting text as a new handle
 * each time. The constructor has to read the viewBox first, since Reframed overwrites that
 * attribute. As rendering changes the document, a Drawing must not be used by two threads at once.
 */
#include "art/Drawing.h"

#include "engine/base/Text.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace bake {
namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, void (*)(void*)>;

// libxml2 takes its text as unsigned char.
const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

std::optional<std::string> Attribute(const xmlNode* element, const char* name) {
    // xmlGetProp returns a copy that the caller has to free, or null when the attribute is
    // missing.
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(element, Xml(name)), xmlFree);
    return value ? std::optional<std::string>(reinterpret_cast<const char*>(value.get())) : std::nullopt;
}

std::vector<std::string> Words(std::string text) {
    // Commas count as spaces and empty words are dropped, so both "0,0,10,20" and "0, 0, 10, 20"
    // give four words.
    std::ranges::replace(text, ',', ' ');
    std::vector<std::string> words;
    for (const std::string_view word : Split(text, ' '))
        if (!word.empty())
            words.emplace_back(word);
    return words;
}

bool IsPiece(const xmlNode* element) {
    // Compares whole words: a class of "piece big" counts, one of "centerpiece" doesn't.
    return std::ranges::count(Words(Attribute(element, "class").value_or("")), "piece") > 0;
}

// Depth first, so in the order of the file. The parent itself is not visited.
void VisitBelow(xmlNode* parent, const std::function<void(xmlNode*)>& visit) {
    for (xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child)) {
        visit(child);
        VisitBelow(child, visit);
    }
}

// The caller owns the document and has to free it with xmlFreeDoc.
xmlDoc* ParseXml(const Source& source) {
    // A static is initialised once while other threads wait, so the library is set up before
    // drawings are parsed in parallel.
    [[maybe_unused]] static const bool isReady = (xmlInitParser(), true);
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // The first error is the one to mend; the rest follow from it.
    std::optional<ContentError> firstError;
    std::function<void(const xmlError&)> onError = [&](const xmlError& error) {
        // Warnings are passed over, as they don't keep the document from being read.
        if (!firstError && error.level >= XML_ERR_ERROR)
            firstError.emplace(source.Line(error.line),
                               fmt::format("expected well-formed XML: {}", Trim(error.message)));
    };
    // The handler points to a local of this call, so it has to be taken off again before the
    // function returns or throws. The auto parameter fits whether or not the library declares the
    // error const.
    xmlSetStructuredErrorFunc(&onError,
                              [](void* handler, auto* error) { (*static_cast<decltype(onError)*>(handler))(*error); });
    // Without the option to recover, malformed XML gives null. XML_PARSE_NONET keeps the parser
    // from fetching anything over the network.
    xmlDoc* document = xmlCtxtReadMemory(parser.get(), source.bytes.data(), static_cast<int>(source.bytes.size()),
                                         nullptr, nullptr, XML_PARSE_NONET);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document)
        throw firstError.value_or(ContentError(source.Line(), "expected an SVG drawing"));
    return document;
}

// Takes ownership of the error: the message is copied before the error is freed. Null means
// success, so this can follow each call without a test.
void ThrowOn(GError* error, Location where) {
    if (!error)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw ContentError(where, "expected SVG that can be drawn: " + message);
}

SvgHandle Open(const std::string& svg, Location where) {
    GError* error = nullptr;
    SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                     g_object_unref);
    // On failure the handle is null, and unique_ptr doesn't call its deleter for that, so throwing
    // here is fine.
    ThrowOn(error, where);
    return handle;
}

} // namespace

Rect PaintedArea(const Image& image) {
    // Right and bottom are one past the last painted pixel: a single pixel at 3, 5 gives a
    // rectangle at 3, 5 of size 1 x 1. If nothing is painted, right stays 0 and the result is
    // empty.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[y * image.width + x].a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Rect{} : Rect{float(left), float(top), float(right - left), float(bottom - top)};
}

// The area has to be in whole pixels and lie within the image, as rows are copied straight from
// its pixels.
Image Crop(const Image& image, const Rect& area) {
    Image part{static_cast<int>(area.width), static_cast<int>(area.height)};
    for (int y = 0; y < part.height; ++y) {
        const std::ptrdiff_t start =
            static_cast<std::ptrdiff_t>(static_cast<int>(area.y) + y) * image.width + static_cast<int>(area.x);
        const auto row = image.pixels.begin() + start;
        part.pixels.insert(part.pixels.end(), row, row + part.width);
    }
    return part;
}

Drawing::Drawing(const Source& source) : file(source.Line()), document(ParseXml(source), xmlFreeDoc) {
    const std::optional<std::vector<float>> box = Numbers(Root(), "viewBox", "x y width height");
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0)
        throw ContentError(Where(Root()), "expected a viewBox with a width and a height");
    viewBox = {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    FindPieces();
}

void Drawing::FindPieces() {
    std::map<std::string, Element> named;
    VisitBelow(Root(), [&](Element element) {
        const std::string id = Id(element);
        // Elements without an id share one key, so they are exempt from the check for duplicates.
        if (const auto [first, isFirst] = named.try_emplace(id, element); !isFirst && !id.empty())
            throw ContentError(Where(element), fmt::format("expected each id once, found '{}' already on line {}", id,
                                                           Where(first->second).line));
        if (!IsPiece(element))
            return;
        if (id.empty() || element->parent != Root())
            throw ContentError(Where(element),
                               "expected a piece to have an id, and to lie directly in the root element");
        pieces.push_back(element);
    });
    // The renderer would quietly leave these out.
    VisitBelow(Root(), [&](Element element) {
        // xmlGetProp ignores namespaces, so this finds xlink:href too.
        const std::string target = Attribute(element, "href").value_or("");
        if (target.starts_with('#') && !named.contains(target.substr(1)))
            DataNode::Scalar(target, Where(element)).FailExpecting("an id of this file");
    });
}

Drawing::Element Drawing::Root() const {
    return xmlDocGetRootElement(document.get());
}

std::string Drawing::Id(Element element) const {
    return Attribute(element, "id").value_or("");
}

Location Drawing::Where(Element element) const {
    return {file.file, static_cast<int>(xmlGetLineNo(element))};
}

std::optional<DataNode> Drawing::Setting(Element element, const char* name) const {
    // The element's own attribute wins, and the root's is the default for its pieces. The location
    // is that of the element the value came from, so errors point to the right line.
    for (const Element owner : {element, Root()})
        if (const std::optional<std::string> value = Attribute(owner, name))
            return DataNode::Scalar(*value, Where(owner));
    return std::nullopt;
}

std::optional<std::vector<float>> Drawing::Numbers(Element element, const char* name, std::string_view form) const {
    const std::optional<DataNode> setting = Setting(element, name);
    if (!setting)
        return std::nullopt;
    std::vector<float> numbers;
    for (const std::string& word : Words(setting->Text()))
        numbers.push_back(DataNode::Scalar(word, setting->Where()).AsFloat());
    // The form gives the count as well as the error's wording: "x y" asks for two numbers. Callers
    // index the result without checking its size.
    if (numbers.size() != Split(form, ' ').size() ||
        !std::ranges::all_of(numbers, [](float n) { return std::isfinite(n); }))
        setting->FailExpecting(fmt::format("{}=\"{}\"", name, form));
    return numbers;
}

// The renderer's scratch surfaces cover only the viewBox, so it is moved to what is wanted.
std::string Drawing::Reframed(const Rect& area) {
    const std::string box = fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height);
    xmlSetProp(Root(), Xml("viewBox"), Xml(box.c_str()));
    // With free proportions and no size of its own, the area fills the viewport exactly, even
    // where rounding to whole pixels has changed its proportions a little.
    xmlSetProp(Root(), Xml("preserveAspectRatio"), Xml("none"));
    xmlUnsetProp(Root(), Xml("width"));
    xmlUnsetProp(Root(), Xml("height"));
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemory(document.get(), &bytes, &size);
    // Frees the dump only after the returned string has copied it.
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(bytes, xmlFree);
    return {bytes, bytes + size};
}

Rect Drawing::ShapeBounds(Element piece) {
    // As large as the viewBox, so that one pixel is one unit and the result needs no scaling.
    const RsvgRectangle viewport{0, 0, viewBox.width, viewBox.height};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Open(Reframed(viewBox), file).get(), ("#" + Id(piece)).c_str(), &viewport, &ink,
                                       nullptr, &error);
    ThrowOn(error, Where(piece));
    // The renderer measures from the viewport's corner, so the viewBox's corner is added: with a
    // viewBox from -50, ink at 20 lies at -30.
    return {float(ink.x + viewBox.x), float(ink.y + viewBox.y), float(ink.width), float(ink.height)};
}

Image Drawing::Render(Element element, const Rect& area, int width, int height) {
    constexpr int LONGEST_SIDE = 8192;
    // Checked before the pixels are allocated.
    if (width > LONGEST_SIDE || height > LONGEST_SIDE)
        throw ContentError(Where(element),
                           fmt::format("expected a smaller picture than {} x {} pixels", width, height));

    const SvgHandle handle = Open(Reframed(area), file);
    // Cairo draws straight into this buffer, so it has to outlive the surface. It starts out
    // clear, and its rows follow each other without gaps, as the image's do.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    const std::string layer = "#" + Id(element);
    GError* error = nullptr;
    // Null draws the whole document, a layer only the element with that id.
    rsvg_handle_render_layer(handle.get(), canvas, element == Root() ? nullptr : layer.c_str(), &viewport, &error);
    // Both are released before ThrowOn can throw, and destroying the surface completes the drawing
    // before the pixels are read.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    ThrowOn(error, Where(element));

    Image image{width, height, std::vector<Color32>(argb.size())};
    // Cairo packs a pixel into one native integer with alpha on top, so shifts work in either byte
    // order: 0x80402010 gives red 64, green 32, blue 16 and alpha 128. The colours stay multiplied
    // by alpha.
    std::ranges::transform(argb, image.pixels.begin(), [](std::uint32_t pixel) {
        return Color32{std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel),
                       std::uint8_t(pixel >> 24)};
    });
    return image;
}

} // namespace bake

// Text in a drawing is laid out through the system's font configuration, which keeps its caches until the process
// ends and never frees them. The leak checker of a sanitized build is told to expect that.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker finds this function by its name, which is why it has C linkage.
    return "leak:libfontconfig.so\n";
}
