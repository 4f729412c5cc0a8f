/*
 * Bakes the sounds of a content folder into an output folder, and exits with 0 on success, 1 if
 * there were errors and 2 for a wrong number of arguments.
 */
#include "sound/SoundBake.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace {

// A hash of this very program, so that a change to the synthesis bakes every sound again.
std::string ToolVersion() {
    // Linux links this path to the running executable, wherever it was started from.
    std::ostringstream program;
    program << std::ifstream("/proc/self/exe", std::ios::binary).rdbuf();
    return std::to_string(std::hash<std::string>()(program.str()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake-sounds CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    const bake::SoundBakeReport report = bake::BakeSounds({
        .recipes = std::filesystem::path(argv[1]) / "sounds",
        .clips = std::filesystem::path(argv[2]) / "Resources" / "sounds",
        .soundFont = FLIGHTLESS_SOUND_FONT,
        .toolVersion = ToolVersion(),
    });
    for (const std::string& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    // A run that bakes nothing prints no summary. One failed sound does not stop the others, so
    // errors and this line can appear together.
    if (report.baked > 0)
        fmt::print("Baked {} sounds, {} unchanged\n", report.baked, report.unchanged);
    return report.errors.empty() ? 0 : 1;
}
