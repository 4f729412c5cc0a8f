#include "desktop/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace desktop {

FolderLock::FolderLock(const std::string& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open the profile folder " + folder);
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw FolderTakenError("The game is already running with the profile in " + folder);
    }
}

bool FolderLock::IsStillAt(const std::string& folder) const {
    // The open descriptor keeps the locked folder's inode, so its number cannot be given to a new folder meanwhile.
    struct stat locked {};
    struct stat there {};
    return fstat(descriptor, &locked) == 0 && stat(folder.c_str(), &there) == 0 && locked.st_dev == there.st_dev &&
           locked.st_ino == there.st_ino;
}

FolderLock::~FolderLock() {
    close(descriptor);
}

} // namespace desktop
