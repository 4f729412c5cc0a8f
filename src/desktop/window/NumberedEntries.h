#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace desktop {

// Calls visit with the number of each entry of a folder of /proc that is named by a number, as the process's open
// descriptors or its threads, until it returns false; false when the folder cannot be read. Only system calls, so it
// serves in a crash handler and where another thread may be stuck holding a lock.
template <class Visit>
bool VisitNumberedEntries(const char* folderPath, Visit visit) {
    const int folder = open(folderPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    bool isGoingOn = true;
    alignas(dirent64) char entries[4096];
    for (ssize_t size; isGoingOn && (size = getdents64(folder, entries, sizeof entries)) > 0;) {
        for (ssize_t at = 0; at < size && isGoingOn;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            int number = 0;
            const char* digit = entry->d_name;
            for (; *digit >= '0' && *digit <= '9'; ++digit)
                number = number * 10 + (*digit - '0');
            isGoingOn = *digit != '\0' || digit == entry->d_name || visit(number);
        }
    }
    close(folder);
    return true;
}

} // namespace desktop
