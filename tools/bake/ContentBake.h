#pragma once

#include <string>
#include <vector>

namespace bake {

struct BakeReport {
    int baked = 0;
    int unchanged = 0;
    std::vector<std::string> errors; // lines of "file:line: what was expected"
};

// Brings the baked folder up to date with the content folder, but for the sounds, which have a bake of their own.
// What a bad file last gave is kept, and the good files are baked all the same. A new tool version bakes everything.
BakeReport BakeContent(const std::string& contentFolder, const std::string& bakedFolder,
                       const std::string& toolVersion);

} // namespace bake
