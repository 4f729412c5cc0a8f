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
    // While the game ends, a save is the last chance to keep the progress: a storage that another program may hold
    // for a moment waits for it then. In play it waits only briefly, as the game stands still meanwhile and a failed
    // save is tried again later.
    virtual void SetEnding(bool /*isEnding*/) {}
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
