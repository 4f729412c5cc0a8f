#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// Where a table of preferences is kept between runs.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    virtual PreferenceValues Load() const = 0;
    // Replaces everything that is kept, or throws and replaces nothing.
    virtual void Save(const PreferenceValues& values) = 0;
};

// Keeps what was saved for the next world of this process.
class MemoryStorage final : public PreferenceStorage {
public:
    PreferenceValues Load() const override { return saved; }
    void Save(const PreferenceValues& values) override;

    PreferenceValues saved;
    int saveCount = 0;
    bool isFull = false; // makes saves fail
};

} // namespace engine
