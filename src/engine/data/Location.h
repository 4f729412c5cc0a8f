#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A line of a content file.
struct Location {
    const std::string* file = nullptr;
    int line = 0;

    // File names are kept once, for the life of the process.
    static Location In(std::string_view file, int line = 1);

    std::string ToString() const;
};

// Content that cannot be used; what() starts with the file and the line.
class ContentError : public std::runtime_error {
public:
    ContentError(Location location, std::string_view message);
};

} // namespace engine
