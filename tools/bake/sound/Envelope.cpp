/*
 * Reads an envelope between its keys; both readings share one search, which holds the first or
 * last value outside the keys.
 */
#include "sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace bake {

float Envelope::Linear(float position) const {
    const Span span = SpanAt(position);
    return std::lerp(span.from, span.to, span.progress);
}

float Envelope::Geometric(float position) const {
    const Span span = SpanAt(position);
    return span.from == span.to ? span.from : span.from * std::pow(span.to / span.from, span.progress);
}

Envelope::Span Envelope::SpanAt(float position) const {
    // Finds the first key strictly after the position, so the divisor below stays above zero even
    // when two keys share a position.
    const auto next = std::ranges::upper_bound(keys, position, {}, &Key::position);
    if (next == keys.begin())
        return {next->value, next->value, 0};
    const Key& last = *(next - 1);
    if (next == keys.end())
        return {last.value, last.value, 0};
    return {last.value, next->value, (position - last.position) / (next->position - last.position)};
}

} // namespace bake
