#pragma once

#include "engine/data/Forward.h"
#include "engine/math/Easing.h"

#include <vector>

namespace engine {

// A Hermite curve through keys. Outside them it holds the end values; without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        static void Describe(Fields<Key>& fields);
        bool operator==(const Key&) const = default;
    };

    static Curve Constant(float value);
    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    // From (0, 0) to (1, 1).
    static Curve FromEasing(Easing easing);

    static void Describe(Fields<Curve>& fields);
    static bool ReadShortForm(const DataNode& node, Curve& value);

    float Evaluate(float time) const;
    // Keeps the keys in order of time.
    void AddKey(const Key& key);

    bool operator==(const Curve&) const = default;

    std::vector<Key> keys;
};

} // namespace engine
