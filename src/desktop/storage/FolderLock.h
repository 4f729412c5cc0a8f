#pragma once

#include <string>

namespace desktop {

// Keeps other instances out of a folder for as long as it, or its process, lasts. Needs no right to write there.
class FolderLock {
public:
    // Throws when the folder is taken or cannot be opened.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

} // namespace desktop
