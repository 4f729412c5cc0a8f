/*
 * Builds curves of cubic Hermite segments and evaluates them. Content gives a list of keys, the
 * name of an easing or a plain number; missing slopes are computed from neighbouring keys, and
 * easings are sampled into keys. Evaluate finds its segment by binary search, so the keys must be
 * in order of time: ReadKeys checks this, AddKey maintains it, and code that edits the keys
 * directly has to respect it.
 */
#include "engine/math/Curve.h"

#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"

#include <algorithm>

namespace engine {

namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    // Keys at the same time give 0 instead of a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// The harmonic mean of the slopes on both sides, flat at a turning point: the curve never overshoots its keys.
float SmoothTangent(const std::vector<Curve::Key>& keys, std::size_t index) {
    // An end key stands in for its missing neighbour. Its slope to itself is 0, so the sum below
    // is just the slope of the one real side.
    const float before = Slope(keys[index == 0 ? 0 : index - 1], keys[index]);
    const float after = Slope(keys[index], keys[std::min(index + 1, keys.size() - 1)]);
    if (index == 0 || index + 1 == keys.size())
        return before + after;
    // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5, nearer to the gentler one. A positive product
    // also means that the sum cannot be 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Curve ReadKeys(const DataNode& list) {
    Curve curve;
    for (const DataNode& item : list.Children()) {
        if (!item.IsList() || (item.Size() != 2 && item.Size() != 4))
            item.FailExpecting("[time, value] or [time, value, inSlope, outSlope]");
        if (!curve.keys.empty() && item[0].AsFloat() <= curve.keys.back().time)
            item.FailExpecting("a time after the previous key's");
        curve.keys.push_back({item[0].AsFloat(), item[1].AsFloat()});
    }
    // A second pass, because a smooth tangent needs the following key as well as the previous one.
    for (std::size_t i = 0; i < curve.keys.size(); ++i) {
        const bool hasSlopes = list[i].Size() == 4;
        curve.keys[i].inTangent = hasSlopes ? list[i][2].AsFloat() : SmoothTangent(curve.keys, i);
        // Without given slopes both sides share one tangent, which leaves no corner at the key.
        curve.keys[i].outTangent = hasSlopes ? list[i][3].AsFloat() : curve.keys[i].inTangent;
    }
    return curve;
}

} // namespace

void Curve::Key::Describe(Fields<Key>& fields) {
    fields.Add("time", &Key::time);
    fields.Add("value", &Key::value);
    fields.Add("inTangent", &Key::inTangent);
    fields.Add("outTangent", &Key::outTangent);
}

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::FromEasing(Easing easing) {
    if (easing == Easing::Linear)
        return Linear();
    // The polynomial easings are cubics, which a few segments reproduce; the others need to be followed closely.
    const int segments = easing == Easing::Elastic || easing == Easing::Bounce || easing == Easing::Step ? 44 : 4;
    constexpr float PROBE = 1e-3f;
    Curve curve;
    // With 44 segments, keys 16, 32 and 40 fall on the contacts of Bounce, at 1, 2 and 2.5 out of
    // 2.75, so its corners lie on keys and not inside a segment.
    for (int i = 0; i <= segments; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(segments);
        const float value = Ease(easing, time);
        const auto slopeTowards = [&](float step) {
            // Step jumps at 1, where the backward probe would read a slope of 1 / 0.001 = 1000.
            // The others are probed on each side separately, which keeps their corners sharp.
            return easing == Easing::Step ? 0 : (Ease(easing, time + step) - value) / step;
        };
        curve.keys.push_back({time, value, slopeTowards(-PROBE), slopeTowards(PROBE)});
    }
    return curve;
}

void Curve::Describe(Fields<Curve>& fields) {
    fields.Add("keys", &Curve::keys);
}

bool Curve::ReadShortForm(const DataNode& node, Curve& value) {
    // A scalar is tried as the name of an easing before it is read as a number.
    if (node.IsList())
        value = ReadKeys(node);
    else if (!node.IsScalar())
        return false;
    else if (const std::optional<Easing> easing = EasingByName(node.Text()))
        value = FromEasing(*easing);
    else
        value = Constant(node.AsFloat());
    return true;
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Written as a negation so that a NaN time returns here too; the search below would find no
    // key for it.
    if (!(time > keys.front().time))
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;

    // The checks above guarantee a key after this time and one at or before it. Their times
    // therefore differ, and span is above 0.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& to = *after;
    const Key& from = *(after - 1);
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The first part eases between the values, the second bends the curve to the tangents, scaled
    // by span because they are slopes per unit of time. From (0, 0) with outTangent 2 to (2, 4)
    // with inTangent 0, time 1 gives 2 + 2 * 0.25 * 1 = 2.5.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

void Curve::AddKey(const Key& key) {
    // A key with the time of an existing one goes behind it, and the curve jumps there.
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key);
}

} // namespace engine
