/*
 * Checks that a profile survives the death of its process at a bad moment. Each round forks a
 * child that plays on the profile, waits until the child has begun a random number of saves, and
 * kills it a short random time later. The child's storage notes a fingerprint before and after
 * each save in shared memory, which the parent can still read after the kill. The parent then
 * opens the profile and accepts either the last finished save or the one that was under way.
 */
#include "playtest/commands/Commands.h"
#include "playtest/monkey/Monkey.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fmt/core.h>
#include <thread>

using namespace engine;

namespace playtest {
namespace {

using Microseconds = std::chrono::microseconds;

constexpr int MOST_SAVES = 12;          // that a run lives to begin
constexpr int LONGEST_DELAY_POWER = 17; // the kill follows the start of that save by up to 2^17 microseconds

// What a run has saved, kept in memory that outlives it.
struct Testimony {
    std::atomic<std::size_t> finishedSave; // fingerprints; they differ during a save
    std::atomic<std::size_t> begunSave;
    std::atomic<int> saveCount;
};

// Depends on the order of the pairs as well as on their content. No values at all give 0, which
// matches a fresh Testimony: a first run killed before any save passes if the profile loads empty.
std::size_t Fingerprint(const PreferenceValues& values) {
    std::size_t hash = 0;
    for (const auto& [key, value] : values)
        hash = (hash * 31 + std::hash<std::string>()(key)) * 31 + std::hash<PreferenceValue>()(value);
    return hash;
}

class WitnessedStorage final : public PreferenceStorage {
public:
    WitnessedStorage(PreferenceStorage& storage, Testimony& testimony) : storage(storage), testimony(testimony) {}

    PreferenceValues Load() const override { return storage.Load(); }

    // The order matters. Were begunSave noted after the storage had started, a kill in between
    // could leave a new save on disk that the parent knows nothing of. Were finishedSave noted
    // sooner, a save cut short would pass for a complete one.
    void Save(const PreferenceValues& values) override {
        testimony.begunSave = Fingerprint(values);
        ++testimony.saveCount;
        storage.Save(values);
        testimony.finishedSave = Fingerprint(values);
    }
    void SetEnding(bool isEnding) override { storage.SetEnding(isEnding); }

private:
    PreferenceStorage& storage;
    Testimony& testimony;
};

// Every run goes on with the profile that the last one left.
class KillCommand final : public Command {
    void Declare(Arguments& arguments) override {
        arguments.Optional("--kills", kills, "How many runs to start and kill");
        arguments.Optional("--seed", seed, "Of the first run");
    }

    void Run(Report& report) override {
        for (const std::string_view error : FaultyNetwork::EXPECTED_ERRORS)
            report.Expect(error);
        // Shared, because after a fork the child's writes to private memory would stay in its own
        // copy and be lost with it.
        void* shared = mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        // mkdtemp writes the name that it chose over the X's in folder itself.
        if (shared == MAP_FAILED || !mkdtemp(folder.data()))
            throw std::runtime_error("Cannot make a profile to play on");
        testimony = new (shared) Testimony{};

        RandomSource random(seed);
        int killsInSave = 0;
        for (int run = 0; run < kills; ++run) {
            StartAndKill(seed + run, random);
            // Adds 1 when the kill fell between the two notes. A save of unchanged values has
            // equal fingerprints and is not counted.
            killsInSave += testimony->begunSave != testimony->finishedSave;
            CheckProfile();
        }
        std::filesystem::remove_all(folder); // a failure leaves it to be looked at
        report.Add("kills", kills);
        report.Add("killsInSave", killsInSave);
    }

    // Timed from a save, since a kill at a uniformly random moment would hardly ever meet one.
    void StartAndKill(int runSeed, RandomSource& random) {
        // Reset before the fork, so that no save of the new child can be wiped out.
        testimony->saveCount = 0;
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error("Cannot start a run");
        if (child == 0) {
            RunGuarded([&] { Play(runSeed); });
            // The child must not return into the parent's loop. _exit also skips the exit handlers
            // and stream buffers copied from the parent.
            _exit(EXIT_FAILURE);
        }
        // Drawing 0 skips the wait, so that a run can also be killed during its launch.
        for (const int saves = random.RangeInt(0, MOST_SAVES + 1); testimony->saveCount < saves;) {
            // With WNOHANG the result is 0 as long as the child runs. Any other means that it
            // ended before the kill, which counts as a failure.
            if (waitpid(child, nullptr, WNOHANG) != 0)
                throw std::runtime_error(fmt::format("Run {} ended by itself, on {}", runSeed, folder));
            std::this_thread::sleep_for(Microseconds(50));
        }
        // Draws the range first and then the delay in it, so that short delays stay common. A
        // power of 5 gives a range of 2 << 5 = 64 microseconds, and 16 gives 131072.
        std::this_thread::sleep_for(Microseconds(random.RangeInt(0, 2 << random.RangeInt(5, LONGEST_DELAY_POWER))));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it cannot touch the profile while it is
        // checked, and leaves no zombie.
        waitpid(child, nullptr, 0);
    }

    void Play(int runSeed) {
        desktop::Profile profile(folder);
        // Declared between the profile and the stage: it refers to the first, and the second still
        // saves through it when it is destroyed.
        WitnessedStorage storage(profile.Preferences(), *testimony);
        Stage stage({.seed = runSeed, .preferences = &storage});
        Monkey monkey(stage, runSeed);
        stage.Launch();
        monkey.PlayFor(3600);
    }

    void CheckProfile() {
        desktop::Profile profile(folder);
        // A profile that had to be recovered fails the check, whatever it holds now.
        if (!profile.RecoveryNotice().empty())
            throw std::runtime_error(fmt::format("{}: {}", folder, profile.RecoveryNotice()));
        const std::size_t found = Fingerprint(profile.Preferences().Load());
        if (found != testimony->finishedSave && found != testimony->begunSave)
            throw std::runtime_error(fmt::format("{} does not hold the last save", folder));
        // What was found is the starting point of the next run. Without this a cut save would be
        // counted again if the next run dies before saving.
        testimony->finishedSave = testimony->begunSave = found;
    }

    int kills = 200;
    int seed = 1;
    std::string folder = std::filesystem::temp_directory_path() / "flightless-kill-XXXXXX";
    Testimony* testimony = nullptr;
};

} // namespace

std::unique_ptr<Command> MakeKillCommand() {
    return std::make_unique<KillCommand>();
}

} // namespace playtest
