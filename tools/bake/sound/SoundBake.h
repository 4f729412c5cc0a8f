#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct SoundBakeOptions {
    std::filesystem::path recipes; // a folder of YAML files
    std::filesystem::path clips;   // the folder for the Ogg files; anything else in it is removed
    std::filesystem::path soundFont;
    std::string toolVersion; // when this changes every sound is baked again
};

struct SoundBakeReport {
    int baked = 0;
    int unchanged = 0;
    std::vector<std::string> errors;
};

// Brings the clips up to date with the recipes, on all cores.
SoundBakeReport BakeSounds(const SoundBakeOptions& options);

} // namespace bake
