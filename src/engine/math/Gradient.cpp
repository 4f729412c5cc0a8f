/*
 * Reads gradients from content and evaluates them. The short form is one colour, a list of evenly
 * spaced colours or a map from time to colour. Evaluate relies on the stops being sorted by time,
 * so code that fills them directly must keep that order.
 */
#include "engine/math/Gradient.h"

#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"

#include <algorithm>

namespace engine {

namespace {
Color ReadColor(const DataNode& node) {
    Color color;
    // A stop has no other form, so a node that is not a scalar is an error here.
    if (!Color::ReadShortForm(node, color))
        node.FailExpecting("a colour such as \"#FFD23F\"");
    return color;
}
} // namespace

void Gradient::Stop::Describe(Fields<Stop>& fields) {
    fields.Add("time", &Stop::time);
    fields.Add("color", &Stop::color);
}

void Gradient::Describe(Fields<Gradient>& fields) {
    fields.Add("stops", &Gradient::stops);
}

bool Gradient::ReadShortForm(const DataNode& node, Gradient& value) {
    value.stops.clear();
    if (node.IsScalar())
        value.stops.push_back({0, ReadColor(node)});
    // Three listed colours are 0.5 apart, at 0, 0.5 and 1; a single one sits at 0.
    const float spacing = node.Size() > 1 ? 1 / static_cast<float>(node.Size() - 1) : 0;
    for (const DataNode& stop : node.Children()) {
        const float time = node.IsMap() ? stop.KeyNode().AsFloat() : spacing * static_cast<float>(value.stops.size());
        value.stops.push_back({time, ReadColor(stop)});
    }
    // Stable, so that stops written with the same time keep their order and form a hard edge.
    std::ranges::stable_sort(value.stops, {}, &Stop::time);
    return true;
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty())
        return Color::White();
    const auto after = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (after == stops.begin())
        return after->color;
    const Stop& before = *(after - 1);
    if (after == stops.end())
        return before.color;
    // Here before.time <= time < after.time, so the two times differ.
    return Lerp(before.color, after->color, InverseLerp(before.time, after->time, time));
}

} // namespace engine
