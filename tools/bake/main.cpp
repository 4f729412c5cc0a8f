/*
 * Bakes a content directory into an output directory and prints what happened.
 */
#include "ContentBake.h"
#include "SourceHash.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    const bake::BakeReport report = bake::BakeContent(argv[1], argv[2], SOURCE_HASH);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    if (report.baked > 0)
        fmt::print("Baked {} files and atlases, {} unchanged\n", report.baked, report.unchanged);
    // Files may have been baked even when this reports failure; wrong arguments give 2 instead.
    return report.errors.empty() ? 0 : 1;
}
