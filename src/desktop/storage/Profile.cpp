#include "desktop/storage/Profile.h"

#include "engine/base/Log.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace desktop {

namespace {

// How long a write may wait for a file that another program (a backup, or a player looking in with a database tool)
// holds. Each write in play waits this long at most: the game stands still meanwhile, and a failed save is tried again
// a few seconds later.
constexpr std::chrono::milliseconds IN_PLAY_PATIENCE{100};
// From the moment the game begins to quit, all its saves and the last good copy as the profile closes share this one
// wait; once it is spent, each write that finds its file held gives up at once.
constexpr std::chrono::seconds ENDING_PATIENCE{5};
// Each read at the start may wait as long. A save held longer still stops the start, as one that cannot be read does;
// a last good copy held longer is left as it is, and brought up to date at a later save.
constexpr std::chrono::seconds STARTING_PATIENCE = ENDING_PATIENCE;

// For upkeep that the game can do without.
template <class Function>
void TryTo(std::string_view purpose, Function function) {
    try {
        function();
    } catch (const std::exception& error) {
        LogWarning(fmt::format("Could not {}: {}", purpose, error.what()));
    }
}

// What the file system or SQLite said of a write in the folder, in the terms of what the player can do about it.
SaveObstacle ObstacleOf(const std::exception& error, const std::string& folder) {
    if (dynamic_cast<const FolderTakenError*>(&error))
        return SaveObstacle::FolderTaken;
    int cause = 0;
    if (const auto* file = dynamic_cast<const FileAccessError*>(&error)) {
        cause = static_cast<int>(file->cause);
        // SQLite tries again to open a file for reading only, so that it is its error that SQLite keeps.
        if (cause == ENOENT && access(folder.c_str(), W_OK) != 0)
            cause = errno;
    } else if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        cause = system->code().value();
    switch (cause) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SaveObstacle::FullDisk;
    case EACCES:
    case EPERM:
    case EROFS: return SaveObstacle::NoPermission;
    case EBUSY: return SaveObstacle::InUse;
    case ENOENT:
    case ENOTDIR:
    case EEXIST:
    case ELOOP: return SaveObstacle::NoFolder;
    default: return SaveObstacle::Unknown;
    }
}

} // namespace

Profile::Profile(const std::string& profileFolder, std::function<void(std::string)> tell)
    : folder(fs::absolute(profileFolder)), current{folder + "/profile.db"}, lastGood{folder + "/last-good.db"},
      tellPlayer(tell ? std::move(tell) : [](const std::string& text) { LogWarning(text); }) {
    TryTo("make the profile folder", [this] { fs::create_directories(folder); });
    if (std::error_code unreachable; !fs::exists(folder, unreachable))
        return;
    lock.emplace(folder);
    Load();
    UpdateLastGoodCopy();
}

Profile::~Profile() {
    SetEnding(true);
    UpdateLastGoodCopy();
}

void Profile::Load() {
    const std::optional<ProfileContents> saved = current.Read();
    const bool isSaveWhole = saved && HoldsAGame(*saved);
    // Beside a whole save the copy is a spare, which never keeps the game from being played.
    const std::optional<ProfileContents> copy = lastGood.Read(isSaveWhole);
    if (isSaveWhole) {
        contents = *saved;
        isCopyOutOfDate = saved != copy;
        // Should the start fail to bring it up to date too, the next save tries again.
        isCopyOwed = lastGood.isHeld;
        if (lastGood.isDamaged)
            recoveryNotice = fmt::format(
                "The last good copy of your saved game {}, so it has been set aside, and a new one is made from your "
                "save.",
                lastGood.fault.empty() ? "was damaged" : fmt::format("could not be read ({})", lastGood.fault));
        return;
    }
    // A save that holds no game is as good as missing: played, it would overwrite the copy at once.
    const bool hasGoodCopy = copy && HoldsAGame(*copy);
    if (!hasGoodCopy && !current.isDamaged && !lastGood.isDamaged) {
        // No game has been saved yet, as on the first start; keep what the services have saved meanwhile.
        contents = saved ? *saved : copy.value_or(ProfileContents{});
        isCopyOutOfDate = contents != copy;
        return;
    }

    contents = hasGoodCopy ? *copy : saved ? *saved : copy.value_or(ProfileContents{});
    recoveryNotice = fmt::format(
        "Your saved game was {}. {}", current.isDamaged ? "damaged and has been set aside" : "missing",
        hasGoodCopy ? "The last good copy is used instead." : "There is no good copy, so the game starts afresh.");
    TryTo("restore the profile", [this] { Write(current, contents); });
}

void Profile::SetEnding(bool isEnding) {
    if (!isEnding)
        patientUntil.reset();
    else if (!patientUntil)
        patientUntil = std::chrono::steady_clock::now() + ENDING_PATIENCE;
}

std::chrono::milliseconds Profile::Patience() const {
    if (!patientUntil)
        return IN_PLAY_PATIENCE;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(*patientUntil - std::chrono::steady_clock::now());
    return std::max(left, std::chrono::milliseconds::zero());
}

void Profile::Save(ProfileContents changed) {
    Write(current, changed);
    contents = std::move(changed);
    isCopyOutOfDate = true;
    if (isCopyOwed)
        UpdateLastGoodCopy();
}

// Every write goes through here, so that none can land in a folder that is no longer this instance's.
void Profile::Write(File& file, const ProfileContents& written) {
    HoldFolder();
    file.Write(written, Patience());
}

void Profile::HoldFolder() {
    if (lock && lock->IsStillAt(folder))
        return;
    if (!lock && !isFolderLost)
        return ClaimFolderLate(); // it could not be made at the start
    // Deleted or moved away under this game, most likely by a player starting again. Another game may have been
    // started on the folder since, and may have saved there and quit.
    lock.reset();
    isFolderLost = true;
    try {
        ClaimFolderLate();
    } catch (const FolderTakenError&) {
        throw FolderTakenError(fmt::format(
            "the profile folder {} was deleted while the game ran, and another game keeps its profile there now",
            folder));
    }
    isFolderLost = false;
    tellPlayer(fmt::format("The profile folder {} was deleted while the game ran, so the game has made it again to "
                           "keep your progress. To start afresh, quit the game first, then delete the folder.",
                           folder));
    current.Write(contents, Patience()); // the game as it was last saved, before whatever is written now
}

void Profile::ClaimFolderLate() {
    fs::create_directories(folder);
    lock.emplace(folder);
    try {
        // Looked for only once the folder is locked, so that no other instance can save there in between.
        if (fs::exists(current.path) || fs::exists(lastGood.path))
            throw FolderTakenError("another saved game has appeared in " + folder);
    } catch (...) {
        lock.reset();
        throw;
    }
}

void Profile::UpdateLastGoodCopy() {
    if (!isCopyOutOfDate)
        return;
    TryTo("copy the profile", [this] {
        Write(lastGood, contents);
        isCopyOutOfDate = false;
        isCopyOwed = false;
    });
}

bool Profile::HoldsAGame(const ProfileContents& contents) {
    const auto game = contents.find(GAME_SECTION);
    return game != contents.end() && !game->second.empty();
}

PreferenceValues Profile::Section::Load() const {
    const auto found = profile.contents.find(name);
    return found == profile.contents.end() ? PreferenceValues{} : found->second;
}

void Profile::Section::Save(const PreferenceValues& values) {
    ProfileContents changed = profile.contents;
    changed[name] = values;
    profile.Save(std::move(changed));
}

FailedSave Profile::Section::Explain(const std::exception& error) const {
    return {.reason = error.what(), .obstacle = ObstacleOf(error, profile.folder), .folder = profile.folder};
}

std::optional<ProfileContents> Profile::File::Read(bool isSpare) {
    try {
        if (fs::exists(path))
            return ReadProfileFile(path, STARTING_PATIENCE);
    } catch (const DamagedFileError& error) {
        LogWarning(fmt::format("{} is damaged: {}", path, error.what()));
        isDamaged = true;
    } catch (const std::exception& error) {
        const auto* refusal = dynamic_cast<const FileAccessError*>(&error);
        const bool isInUse = refusal && refusal->cause == std::errc::device_or_resource_busy;
        // Starting afresh here would sooner or later overwrite a game that may be perfectly good.
        if (!isSpare)
            throw UnreadableSave({.reason = fmt::format("Cannot read the saved game {}: {}", path, error.what()),
                                  .obstacle = isInUse ? SaveObstacle::InUse : SaveObstacle::Unknown,
                                  .folder = fs::path(path).parent_path()});
        // Held by another program past the wait, it may well be whole, and moving it would take it from under that
        // program.
        if (isInUse) {
            LogWarning(fmt::format("{} is held by another program, so it is brought up to date later: {}", path,
                                   error.what()));
            isHeld = true;
            return std::nullopt;
        }
        LogWarning(fmt::format("{} cannot be read: {}", path, error.what()));
        isDamaged = true;
        fault = error.what();
    }
    return std::nullopt;
}

void Profile::File::Write(const ProfileContents& contents, std::chrono::milliseconds patience) {
    if (isDamaged)
        SetAside();
    try {
        WriteProfileFile(path, contents, patience);
    } catch (const DamagedFileError&) {
        SetAside();
        WriteProfileFile(path, contents, patience);
    }
}

void Profile::File::SetAside() {
    const auto asideName = [this](int number) { return fmt::format("{}.damaged-{}", path, number); };
    int number = 1;
    while (fs::exists(asideName(number)))
        ++number;
    if (fs::exists(path)) {
        fs::rename(path, asideName(number));
        // The journal of a write cut short goes with its file: beside the new one, it would be played back into it.
        if (fs::exists(path + "-journal"))
            fs::rename(path + "-journal", asideName(number) + "-journal");
    }
    isDamaged = false;
    fault.clear();
}

} // namespace desktop
