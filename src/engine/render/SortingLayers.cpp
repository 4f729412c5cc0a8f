/*
 * Turns the names of sorting layers into comparable positions and back. A SortingLayer holds no
 * name, only its distance from "Default" in the list, so comparing two layers compares two
 * integers. Find and Name both go through the current list.
 */
#include "engine/render/SortingLayers.h"

#include "engine/assets/ContentCheck.h"
#include "engine/data/DataNode.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view DEFAULT_LAYER = "Default";

// The number of layers when there is no such layer.
int IndexOf(std::string_view name) {
    const std::vector<std::string>& names = SortingLayers::Names();
    return static_cast<int>(std::ranges::find(names, name) - names.begin());
}

} // namespace

void SortingLayers::Describe(Fields<SortingLayers>& fields) {
    fields.Add("names", &SortingLayers::layers);
}

const std::vector<std::string>& SortingLayers::Names() {
    static const std::vector<std::string> onlyDefault{std::string(DEFAULT_LAYER)};
    // Asked for on each call, so the fallback applies only while there are no settings.
    const Ref<SortingLayers> settings = Resources::Load<SortingLayers>("settings/SortingLayers");
    return settings ? settings->layers : onlyDefault;
}

void SortingLayers::Validate(ContentCheck& check) const {
    // Distances are counted from this layer, so the list needs it as its zero point.
    check.Require(std::ranges::count(layers, DEFAULT_LAYER) > 0, "expected a layer called Default");
    // A lookup stops at the first match, so a second entry of the same name could never be found.
    for (const std::string& name : layers)
        check.Require(std::ranges::count(layers, name) == 1, fmt::format("the layer {} is listed twice", name));
}

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
    const int index = IndexOf(name);
    if (index == std::ssize(SortingLayers::Names()))
        return std::nullopt;
    SortingLayer layer;
    // In the list Back, Default, Front, Back becomes 0 - 1 = -1 and Front 2 - 1 = 1. Default is 0,
    // the same as a layer that was never set.
    layer.distanceFromDefault = index - IndexOf(DEFAULT_LAYER);
    return layer;
}

bool SortingLayer::ReadShortForm(const DataNode& node, SortingLayer& value) {
    const std::optional<SortingLayer> layer = node.IsScalar() ? Find(node.Text()) : std::nullopt;
    if (!layer)
        node.FailExpecting(fmt::format("a sorting layer ({})", fmt::join(SortingLayers::Names(), ", ")));
    value = *layer;
    return true;
}

const std::string& SortingLayer::Name() const {
    // A distance that points outside the current list throws here.
    return SortingLayers::Names().at(IndexOf(DEFAULT_LAYER) + distanceFromDefault);
}

} // namespace engine
