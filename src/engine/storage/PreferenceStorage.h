#pragma once

#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// What kept a save from being written, in the terms of what a player can do about it.
enum class SaveObstacle { Unknown, FullDisk, NoPermission, InUse, NoFolder, FolderTaken };

// Why a save failed: the storage's own words, what stood in the way, and the folder that the save goes to (empty for a
// storage without one).
struct FailedSave {
    std::string reason;
    SaveObstacle obstacle = SaveObstacle::Unknown;
    std::string folder;
};

// A saved game that is there but cannot be read, as the game starts: why, in the terms of a failed save, where the
// obstacle is one that the player can see to; the message is the reason.
class UnreadableSave : public std::runtime_error {
public:
    explicit UnreadableSave(FailedSave failure) : runtime_error(failure.reason), failure(std::move(failure)) {}

    FailedSave failure;
};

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
    // Reads what Save threw.
    virtual FailedSave Explain(const std::exception& error) const { return {.reason = error.what()}; }
};

// Keeps what was saved for the next world of this process.
class MemoryStorage final : public PreferenceStorage {
public:
    PreferenceValues Load() const override { return saved; }
    void Save(const PreferenceValues& values) override;
    FailedSave Explain(const std::exception& error) const override {
        return {.reason = error.what(), .obstacle = SaveObstacle::FullDisk};
    }

    PreferenceValues saved;
    int saveCount = 0;
    bool isFull = false; // makes saves fail
};

} // namespace engine
