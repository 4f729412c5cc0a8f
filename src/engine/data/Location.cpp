#include "engine/data/Location.h"

#include <mutex>
#include <set>

namespace engine {

Location Location::In(std::string_view file, int line) {
    static std::mutex mutex; // the bake reads files on several threads
    static std::set<std::string, std::less<>> files;
    const std::scoped_lock lock(mutex);
    return {&*files.emplace(file).first, line};
}

std::string Location::ToString() const {
    return file ? *file + ':' + std::to_string(line) : "(made at run time)";
}

ContentError::ContentError(Location location, std::string_view message)
    : std::runtime_error(location.ToString().append(": ").append(message)) {}

} // namespace engine
