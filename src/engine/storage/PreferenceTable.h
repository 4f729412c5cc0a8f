#pragma once

#include "engine/storage/PreferenceStorage.h"

#include <optional>

namespace engine {

// The working copy of one storage's values.
class PreferenceTable {
public:
    explicit PreferenceTable(PreferenceStorage& storage) : storage(storage), values(storage.Load()) {}

    // T is int, float or std::string. A value of another kind gives the default.
    template <class T>
    T Get(std::string_view key, T defaultValue = {}) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }
    void Set(std::string_view key, PreferenceValue value);
    bool Has(std::string_view key) const { return values.contains(key); }
    void Delete(std::string_view key);
    void DeleteAll();

    // Does nothing when nothing has changed. The first of a run of failures becomes a notice to the player.
    void Save();
    void RetryIfDue();

private:
    PreferenceStorage& storage;
    PreferenceValues values;
    bool hasChanges = false;
    std::optional<double> retryTime; // real seconds; set while saves are failing
};

} // namespace engine
