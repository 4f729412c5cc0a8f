#pragma once

#include "Job.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

// The XML parser's own names, declared here so that its headers stay out.
struct _xmlDoc;  // NOLINT(bugprone-reserved-identifier)
struct _xmlNode; // NOLINT(bugprone-reserved-identifier)

namespace bake {

// The part of an image, in pixels from its top-left corner, outside which all is clear. Empty for a blank one.
engine::Rect PaintedArea(const engine::Image& image);
engine::Image Crop(const engine::Image& image, const engine::Rect& area);

// An SVG file. Areas are in its own units, y down; pictures are premultiplied.
class Drawing {
public:
    // A top-level group of class "piece", or the root element for the whole drawing.
    using Element = _xmlNode*;

    explicit Drawing(const Source& source);

    Element Root() const;
    const std::vector<Element>& Pieces() const { return pieces; }
    const engine::Rect& ViewBox() const { return viewBox; }
    std::string Id(Element element) const;
    engine::Location Where(Element element) const;
    // The element's own attribute, or else the root's.
    std::optional<engine::DataNode> Setting(Element element, const char* name) const;
    // The same, as a list of as many numbers as the form ("x y") has words.
    std::optional<std::vector<float>> Numbers(Element element, const char* name, std::string_view form) const;

    // Around a piece's shapes and strokes. Clipping may leave less, and a blur may reach further.
    engine::Rect ShapeBounds(Element piece);
    // Stretches an area over a picture of the given size.
    engine::Image Render(Element element, const engine::Rect& area, int width, int height);

private:
    void FindPieces();
    std::string Reframed(const engine::Rect& area);

    engine::Location file;
    std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> document;
    engine::Rect viewBox;
    std::vector<Element> pieces;
};

} // namespace bake
