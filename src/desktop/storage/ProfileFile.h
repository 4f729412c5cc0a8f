#pragma once

#include "engine/storage/PreferenceStorage.h"

#include <chrono>
#include <stdexcept>
#include <system_error>

namespace desktop {

// Tables of preferences, by name.
using ProfileContents = std::map<std::string, engine::PreferenceValues>;

// The file is there and can be read, but does not hold what was written to it.
class DamagedFileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// SQLite could not open, read or write the file for a reason of the system's, such as a full disk. The message is
// SQLite's; the cause is the error number that says why.
class FileAccessError : public std::runtime_error {
public:
    FileAccessError(const std::string& message, std::errc cause) : runtime_error(message), cause(cause) {}

    std::errc cause;
};

// A profile file is an SQLite database with a row, and a checksum, for each value. Both operations throw on failure,
// also when another program (a backup, say) holds the file for longer than the patience given.
// Reading first rolls back a write that was interrupted.
ProfileContents ReadProfileFile(const std::string& path, std::chrono::milliseconds patience = {});
// Replaces the contents in one transaction. A file that does not exist yet appears whole or not at all, and so does one
// that may not be written to in a folder that may: it is replaced by a new file, unless it is damaged.
void WriteProfileFile(const std::string& path, const ProfileContents& contents,
                      std::chrono::milliseconds patience = {});

} // namespace desktop
