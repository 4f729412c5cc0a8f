#pragma once

#include <stdexcept>
#include <string>

namespace desktop {

// Another instance has the folder, or has left its saved game there.
class FolderTakenError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Keeps other instances out of a folder for as long as it, or its process, lasts. Needs no right to write there.
class FolderLock {
public:
    // Throws a FolderTakenError when another instance holds the folder, and another error when it cannot be opened.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False once the folder at that path is another than the one locked: deleted, moved away, or made anew, perhaps
    // by another instance that now holds it.
    bool IsStillAt(const std::string& folder) const;

private:
    int descriptor;
};

} // namespace desktop
