/*
 * Bakes a content folder into the game's resources and loose files, redoing just the work whose
 * sources or tool version changed. FindJobs groups the files into jobs, and Bake compares the
 * stamp of each with the manifest of the last run. Stale jobs run in parallel and report their
 * errors without stopping the others. The manifest is saved both before and after that work, and
 * the identifier map is rebuilt last from the files then on disk.
 */
#include "ContentBake.h"

#include "DataBake.h"
#include "Manifest.h"
#include "art/AtlasBake.h"
#include "art/FontBake.h"
#include "engine/assets/IdentifierMap.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

using namespace engine;

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view STREAMING = "streaming/";

// Relative to the folder and sorted, without editors' hidden and backup files.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::exists(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~'))
            files.push_back(entry.path().lexically_relative(folder));
    }
    // Directory iteration has no set order. Sorting keeps the stamps and the order of an atlas's
    // sources the same from run to run.
    std::ranges::sort(files);
    return files;
}

std::string WithoutExtension(fs::path path) {
    return path.replace_extension();
}

Outputs BakeLooseFile(const Job& job) {
    const Source& source = job.sources.front();
    const std::string file = source.path.substr(STREAMING.size());
    // The game takes a listed path through the resources' folder for a resource, even among the loose files, and would
    // look for this one where it is not.
    if (IdentifierMap::ResourceIn(IdentifierMap::LooseFilePath(file)))
        throw ContentError(source.Line(), "expected no folder named Resources, or ending in Resources, in the path of "
                                          "a loose file: the game would take the file for a resource");
    const std::string path = "StreamingAssets/" + file;
    if (path.ends_with(".svg"))
        return {{WithoutExtension(path) + ".png", RenderPng(source)}};
    // Other loose files are copied byte for byte, while "streaming/a/b.svg" becomes
    // "StreamingAssets/a/b.png".
    return {{path, source.bytes}};
}

Outputs RejectFile(const Job& job) {
    // The error is thrown when the job runs, not while files are being sorted into jobs, so a
    // stray file does not keep the others from being baked.
    throw ContentError(job.sources.front().Line(),
                       "expected a .yaml or .csv file, or an .svg file in art/NAME/, rigs/ or streaming/");
}

// The job that a file belongs to, still without sources.
Job JobFor(const std::string& path) {
    const std::string resource = WithoutExtension(path);
    const std::string folder = fs::path(path).parent_path();
    // This test comes first so that a .yaml or .svg among the loose files is not taken for data or
    // art.
    if (path.starts_with(STREAMING))
        return {path, BakeLooseFile};
    // The parent folder is tested, not the path: "art/birds/owl.svg" joins the atlas "art/birds",
    // while "art/owl.svg" has the folder "art" and ends up rejected.
    if (path.ends_with(".svg") && folder.starts_with("art/"))
        return {folder, BakeAtlas};
    if (path.ends_with(".svg") && path.starts_with("rigs/"))
        return {"art/" + resource, BakeRigAtlas};
    if (path.ends_with(".yaml"))
        return {resource, path.starts_with("rigs/") ? BakeRig : path.starts_with("fonts/") ? BakeFont : BakeData};
    return {resource, path.ends_with(".csv") ? BakeText : RejectFile};
}

// By the file or the folder that they bake.
std::map<std::string, Job> FindJobs(const fs::path& content) {
    if (!fs::is_directory(content))
        throw std::runtime_error(fmt::format("{}: expected a content folder", content.string()));
    std::map<std::string, Job> jobs;
    for (const std::string& path : FilesIn(content)) {
        if (path.starts_with("sounds/"))
            continue;
        std::optional<std::string> bytes = ReadFile(content / path);
        if (!bytes)
            throw ContentError(Source{path}.Line(), "expected a file that can be read");
        const Job job = JobFor(path);
        // Pictures of one atlas share its folder as their key and so become one job. Other files
        // keep their full path, extension included, so "a.yaml" and "a.csv" stay two jobs although
        // both bake the resource "a".
        const std::string& key = job.run == BakeAtlas ? job.name : path;
        // try_emplace leaves an existing job alone, so later pictures are added to the sources
        // already gathered.
        jobs.try_emplace(key, job).first->second.sources.push_back({path, std::move(*bytes)});
    }
    return jobs;
}

std::string Stamp(const Job& job, const std::string& toolVersion) {
    const std::hash<std::string> hash;
    std::string summary = toolVersion;
    // Paths count as well as bytes, so renaming a picture within an atlas makes the atlas stale.
    for (const Source& source : job.sources)
        summary += fmt::format("\n{} {}", source.path, hash(source.bytes));
    return std::to_string(hash(summary));
}

// Of all that is there, the sounds included.
void WriteIdentifierMap(const fs::path& baked) {
    std::string map;
    for (const std::string& file : FilesIn(baked / "Resources")) {
        const std::string resource = WithoutExtension(file);
        map += IdentifierMap::Write(Resources::Identifier(resource), IdentifierMap::ResourcePath(resource));
    }
    const fs::path streaming = baked / "StreamingAssets";
    for (const std::string& file : FilesIn(streaming))
        if (file != IdentifierMap::FILE_NAME)
            map += IdentifierMap::Write(Resources::Identifier(std::string(STREAMING) + file),
                                        IdentifierMap::LooseFilePath(file));
    // A missing map reads as an empty optional, which differs from any string and so gets written.
    // An unchanged map is left untouched on disk.
    if (ReadFile(streaming / IdentifierMap::FILE_NAME) != map)
        WriteFile(streaming / IdentifierMap::FILE_NAME, map);
}

BakeReport Bake(const std::map<std::string, Job>& jobs, const fs::path& baked, const std::string& toolVersion) {
    // The references point into the job map and into the new manifest, so neither may lose or move
    // its entries until the parallel run is over.
    struct Work {
        const Job& job;
        Manifest::Entry& entry;
        std::string stamp;
    };
    const Manifest before = Manifest::Load(baked);
    Manifest after;
    BakeReport report;
    std::vector<Work> work;
    for (const auto& [key, job] : jobs) {
        Manifest::Entry& entry = after.entries[key] = before.EntryFor(key);
        const std::string stamp = Stamp(job, toolVersion);
        if (entry.IsCurrent(stamp, baked)) {
            ++report.unchanged;
        } else {
            // Clearing the stamp but keeping the outputs means that a job that fails still lists
            // what it last gave, and is tried again on the next run. A real stamp is a number in
            // text and never empty.
            entry.stamp.clear();
            work.push_back({job, entry, stamp});
        }
    }
    // Saved now too: after an interruption, what was being replaced must not pass for current.
    after.Replace(before, baked);
    // A copy, because the jobs are about to change the entries of the other one; the final Replace
    // needs the state as it was last saved.
    const Manifest pending = after;

    std::mutex writing; // two jobs may claim one output, which is only found out afterwards
    report.errors = RunInParallel(work.size(), [&](std::size_t i) {
        // The baking itself runs outside the lock, so just the writing is serialised. A job that
        // throws here never reaches its entry, which keeps the cleared stamp.
        const Outputs outputs = work[i].job.run(work[i].job);
        const std::scoped_lock lock(writing);
        Manifest::Entry entry{work[i].stamp};
        for (const Output& output : outputs) {
            WriteFile(baked / output.path, output.bytes);
            entry.outputs.push_back(output.path);
        }
        work[i].entry = std::move(entry);
    });
    // Counted before the clashes join the list: 10 stale jobs with 2 failures give 8, and a clash
    // added earlier would lower that further.
    report.baked = static_cast<int>(work.size() - report.errors.size());

    std::ranges::move(after.RejectClashes(), std::back_inserter(report.errors));
    after.Replace(pending, baked);
    WriteIdentifierMap(baked);
    return report;
}

} // namespace

BakeReport BakeContent(const std::string& contentFolder, const std::string& bakedFolder,
                       const std::string& toolVersion) {
    try {
        return Bake(FindJobs(contentFolder), bakedFolder, toolVersion);
    } catch (const std::exception& error) {
        // Failures outside the single jobs, such as a missing content folder or an unreadable
        // file, end the whole bake and come back as one error with both counts at zero.
        return {.errors = {error.what()}};
    }
}

} // namespace bake
