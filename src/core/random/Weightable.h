#pragma once

#include "engine/data/Forward.h"
#include "engine/math/Random.h"

#include <concepts>
#include <span>

template <class T>
concept IRandomWeightable = requires(const T& item) {
    { item.Weight() } -> std::convertible_to<float>;
};

// The base of a record that is drawn by weight.
struct RandomWeightable {
    static void Describe(engine::Fields<RandomWeightable>& fields);

    float Weight() const { return weight; }

    float weight = 1;
};

template <IRandomWeightable T>
struct Weightable {
    // Null for an empty list.
    static const T* Random(std::span<const T> items, engine::RandomSource& random = engine::GameRandom()) {
        return At(items, random.Value());
    }

    // The first item at which the running total reaches this share of all the weights.
    static const T* At(std::span<const T> items, float share) {
        float sum = 0;
        for (const T& item : items)
            sum += item.Weight();
        float total = 0;
        for (const T& item : items) {
            total += item.Weight();
            if (sum * share <= total)
                return &item;
        }
        return nullptr;
    }
};
