/*
 * Moves whole files in and out of memory as raw bytes, without newline translation.
 */
#include "engine/base/Files.h"

#include <filesystem>
#include <fstream>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // Kept beside the target, so the rename stays within one file system.
    const std::string draft = path + ".writing";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below also catches a disk that fills up
    // only now, while the old file is intact.
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path);
    std::filesystem::rename(draft, path);
}

} // namespace engine
