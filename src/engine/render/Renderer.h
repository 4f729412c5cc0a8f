#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class DrawList;

// One of the named layers of settings/SortingLayers, which lists them from back to front. Content gives the name.
class SortingLayer {
public:
    // "Default".
    SortingLayer() = default;
    static std::optional<SortingLayer> Find(std::string_view name);

    static void Describe(Fields<SortingLayer>&) {}
    static bool ReadShortForm(const DataNode& node, SortingLayer& value);

    const std::string& Name() const;

    auto operator<=>(const SortingLayer&) const = default;

private:
    int distanceFromDefault = 0;
};

// Has a place in the draw order, which is camera, sorting layer, sorting order, z (far first), then tree order.
class Sorted : public Component {
public:
    static void Describe(Fields<Sorted>& fields);

    // Whether all that it draws is opaque and fills the view of a camera that sees it, so that nothing drawn before it
    // could show. Whoever knows that says so while it holds; it is taken at its word.
    bool CoversView() const { return coversView; }
    void SetCoversView(bool covers) { coversView = covers; }

    SortingLayer sortingLayer;
    int sortingOrder = 0;

private:
    bool coversView = false;
};

// Draws everything at and below its object as one unit, at its own place in the order. Groups nest.
class SortingGroup : public Sorted {};

// Something that is drawn while it is enabled.
class Renderer : public Sorted {
public:
    virtual Bounds WorldBounds() const = 0;
    virtual void Draw(DrawList& list) const = 0;
};

} // namespace engine
