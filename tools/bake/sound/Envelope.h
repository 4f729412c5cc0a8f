#pragma once

#include <utility>
#include <vector>

namespace bake {

// A value that changes as a sound goes from its start (0) to its end (1).
class Envelope {
public:
    struct Key {
        float position;
        float value;
    };

    Envelope(float value) : keys{{0, value}} {}
    // At least one key, in rising order of position.
    explicit Envelope(std::vector<Key> sortedKeys) : keys(std::move(sortedKeys)) {}

    float Linear(float position) const;
    // Moves by equal ratios, which is how pitch and speed are heard. All values must be positive.
    float Geometric(float position) const;

private:
    struct Span {
        float from;
        float to;
        float progress;
    };

    Span SpanAt(float position) const;

    std::vector<Key> keys;
};

} // namespace bake
