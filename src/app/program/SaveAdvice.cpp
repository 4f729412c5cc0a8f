/*
 * Turns the obstacle behind a failed save into a problem and a remedy. The problem is a clause
 * without a capital or full stop, since callers set it inside sentences of their own; the remedy
 * is a whole sentence.
 */
#include "app/program/SaveAdvice.h"

#include <fmt/core.h>

using namespace engine;

namespace app {

SaveAdvice SaveAdvice::On(const FailedSave& failure) {
    // With the folder "/data/p", a full disk reads "the disk that holds the profile folder /data/p
    // is full"; with none, the path is simply left out.
    const std::string folder =
        failure.folder.empty() ? "the profile folder" : fmt::format("the profile folder {}", failure.folder);
    switch (failure.obstacle) {
    case SaveObstacle::FullDisk:
        return {fmt::format("the disk that holds {} is full", folder), "Make room on it, then try again."};
    case SaveObstacle::NoPermission:
        return {fmt::format("the game may not write in {}", folder), "Allow it to, then try again."};
    case SaveObstacle::InUse:
        return {fmt::format("another program, such as a backup, is using the saved game in {}", folder),
                "Wait until it is done, then try again."};
    case SaveObstacle::NoFolder:
        return {fmt::format("{} cannot be made, as a file stands in its place or in its path", folder),
                "Move that file away, then try again."};
    case SaveObstacle::FolderTaken:
        return {fmt::format("another saved game is in {} now, and the game will not write over it", folder),
                "Quit the game that plays it and move that folder away, then try again."};
    case SaveObstacle::Unknown: break;
    }
    // With no known obstacle, the raw reason is the problem.
    return {failure.reason, "Try again."};
}

// Trying again is starting the game again.
std::string SaveAdvice::AtTheStart(const FailedSave& failure) {
    // The raw reason stands alone here, without the "cannot start" opening or a remedy.
    if (failure.obstacle == SaveObstacle::Unknown)
        return failure.reason;
    const SaveAdvice advice = On(failure);
    return fmt::format("The game cannot start: {}. {}", advice.problem, advice.remedy);
}

} // namespace app
