/*
 * Brings a folder of clips in line with the recipes. Each recipe gets a stamp hashed from the tool
 * version and its text; a clip that already carries the stamp is left alone, and the rest become
 * jobs that worker threads share. A failing job keeps its own error, and the report is put
 * together after the workers have ended.
 */
#include "sound/SoundBake.h"

#include "sound/OggFile.h"
#include "sound/RecipeBook.h"
#include "sound/Renderer.h"
#include "sound/Sampler.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

struct Job {
    // Points into the recipes passed to Bake, which must outlive the jobs.
    const Recipe* recipe;
    fs::path clip;
    std::string stamp;
    std::string error;
};

void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& wanted) {
    // The folder is listed in full first, because removing files while iterating may upset the
    // iteration.
    const std::vector<fs::path> present(fs::directory_iterator(folder), {});
    for (const fs::path& file : present)
        if (!wanted.contains(file))
            fs::remove(file);
}

void Run(Job& job, Sampler& sampler) {
    // An exception that left a worker thread would end the program, so it becomes this job's error
    // and the other jobs go on.
    try {
        WriteOgg(job.clip, Render(*job.recipe, sampler), job.recipe->isStereo, job.stamp);
    } catch (const std::exception& error) {
        job.error = error.what();
    }
}

void RunAll(std::vector<Job>& jobs, Sampler& sampler) {
    // The longest recipes are the themes: started last, they would keep one core busy after the rest are done.
    std::ranges::stable_sort(jobs, std::greater(), [](const Job& job) { return job.recipe->text.size(); });

    std::atomic<std::size_t> next = 0;
    // The core count may be reported as 0, hence at least one. Leaving the function joins the
    // threads, and `next` outlives them because it is declared earlier.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            // Each index goes to one worker. With three jobs, the workers take 0, 1 and 2, and
            // whoever draws 3 or more stops.
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                Run(jobs[i], sampler);
        });
}

SoundBakeReport Bake(const std::vector<Recipe>& recipes, const SoundBakeOptions& options) {
    SoundBakeReport report;
    std::vector<Job> jobs;
    std::set<fs::path> clips;
    for (const Recipe& recipe : recipes) {
        const fs::path clip = options.clips / (recipe.name + ".ogg");
        const std::string stamp = std::to_string(std::hash<std::string>()(options.toolVersion + recipe.text));
        clips.insert(clip);
        if (HasStamp(clip, stamp))
            ++report.unchanged;
        else
            jobs.push_back({&recipe, clip, stamp, {}});
    }
    // Listing a folder that does not exist throws, so it is created before the clean-up.
    fs::create_directories(options.clips);
    RemoveAllBut(options.clips, clips);

    Sampler sampler(options.soundFont);
    RunAll(jobs, sampler);
    for (const Job& job : jobs) {
        if (job.error.empty())
            ++report.baked;
        else
            report.errors.push_back(job.error);
    }
    return report;
}

} // namespace

SoundBakeReport BakeSounds(const SoundBakeOptions& options) {
    try {
        return Bake(ReadRecipes(options.recipes), options);
    } catch (const std::exception& error) {
        return {.errors = {error.what()}};
    }
}

} // namespace bake
