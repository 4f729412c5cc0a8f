#pragma once

#include "engine/math/Scalar.h"
#include "engine/storage/PreferenceStorage.h"

#include <cmath>
#include <optional>

namespace engine {

// The working copy of one storage's values.
class PreferenceTable {
public:
    explicit PreferenceTable(PreferenceStorage& storage) : storage(storage), values(storage.Load()) {}

    // T is int, float or std::string. A number stored as the other kind of number is read as its value (a float as the
    // nearest int, saturating); NaN, and a value of another kind, give the default.
    template <class T>
    T Get(std::string_view key, T defaultValue = {}) const {
        const auto found = values.find(key);
        if (found == values.end())
            return defaultValue;
        if constexpr (std::is_same_v<T, int>)
            if (const float* number = std::get_if<float>(&found->second))
                return std::isnan(*number) ? defaultValue : RoundToInt(*number);
        if constexpr (std::is_same_v<T, float>)
            if (const int* number = std::get_if<int>(&found->second))
                return static_cast<float>(*number);
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }
    void Set(std::string_view key, PreferenceValue value);
    bool Has(std::string_view key) const { return values.contains(key); }
    void Delete(std::string_view key);
    void DeleteAll();

    // Does nothing when nothing has changed. The first of a run of failures becomes a notice to the player.
    void Save();
    void RetryIfDue();
    // Why the last save failed, while what it held is still unsaved; null otherwise.
    const FailedSave* Failure() const { return failure ? &*failure : nullptr; }

private:
    PreferenceStorage& storage;
    PreferenceValues values;
    bool hasChanges = false;
    std::optional<double> retryTime; // real seconds; set while saves are failing
    std::optional<FailedSave> failure;
};

} // namespace engine
