/*
 * Makes a uniquely named folder with mkdtemp and deletes it again.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "flightless-test-XXXXXX") {
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A test may have taken the folder's permissions away, which would prevent emptying it.
    fs::permissions(path, fs::perms::owner_all, ignored);
    fs::remove_all(path, ignored);
}
