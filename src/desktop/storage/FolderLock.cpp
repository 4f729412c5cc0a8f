#include "desktop/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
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
        throw std::runtime_error("The game is already running with the profile in " + folder);
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

} // namespace desktop
