/*
 * Measures what the game costs: the time to build each level, the time, allocations and drawing of
 * each tick in flight, and on request the memory over many matches. One stage builds all levels in
 * turn, then each level is flown on a new stage of its own. The measurements gather in Samples
 * members, which Run reports at the end. The memory watch comes last, on another stage, and is the
 * one part that uses the profile of the settings.
 */
#include "autoplay/Bot.h"
#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "engine/scene/Scene.h"
#include "level/LevelManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "playtest/bench/Coverage.h"
#include "playtest/bench/Meter.h"
#include "playtest/commands/Commands.h"
#include "progression/stats/StatsManager.h"

#include <fmt/core.h>

using namespace engine;

namespace playtest {
namespace {

constexpr int UPGRADES_PER_LEVEL = 2; // about what a player has bought by then
constexpr int TICKS_PER_PICTURE = 240;
constexpr int EARLY_MATCH = 20;

// Asks whether there is a level manager first, as ticks are also run before a level exists.
bool IsInFlight() {
    return LevelManager::InstanceIfExist() &&
           LevelManager::Instance()->CurrentLevelState() == LevelState::PenguinMoving;
}

class BenchCommand final : public Command {
    void Declare(Arguments& arguments) override {
        arguments.Optional("--matches", matches, "Then play so many matches, with pictures, and watch the memory");
        arguments.ForStage(settings);
    }

    void Run(Report& report) override {
        const int levelCount = BuildEveryLevel();
        for (int level = 0; level < levelCount; ++level)
            Fly(level);

        // The ticks counted are those that began in flight, over all levels together.
        report.Add("ticks", tickTimes.Count());
        report.Add("tickMsMedian", tickTimes.Median());
        report.Add("tickMsP99", tickTimes.Percentile(99));
        report.Add("tickMsMax", tickTimes.Max());
        report.Add("allocationsPerTick", allocations.Median());
        report.Add("allocationsP90", allocations.Percentile(90));
        report.Add("drawCallsMedian", drawCalls.Median());
        report.Add("drawCallsMax", drawCalls.Max());
        report.Add("screensCoveredMedian", screensCovered.Median());
        report.Add("screensCoveredMax", screensCovered.Max());
        report.Add("levelBuildMsMedian", buildTimes.Median());
        // The plain name holds the slowest build; the median has its own member.
        report.Add("levelBuildMs", buildTimes.Max());
        if (matches > 0)
            WatchMemory(report);
    }

    void WatchMemory(Report& report) const {
        Stage stage(settings);
        stage.Launch();
        Samples resident;
        int ticks = 0;
        // Every 240th tick is run by Shoot, which ticks once itself, so pictures add no game time.
        // The memory is sampled right after each picture.
        const auto tick = [&] {
            if (++ticks % TICKS_PER_PICTURE != 0)
                return stage.Tick();
            stage.Shoot();
            resident.Add(ResidentMegabytes());
        };
        autoplay::Bot bot(tick, {}, settings.seed);
        // The matches of this run: a profile may hold many already, or the most that it can.
        const auto played = [] { return StatsManager::GameStats().MatchesInCurrentSession; };
        // With 50 matches the figures are taken after 20 and 50, so growth between them shows.
        // With 10, min(20, 10) puts both at 10.
        for (const auto& [name, count] : {std::pair("Early", std::min(EARLY_MATCH, matches)), {"Late", matches}}) {
            // Waits for the menu as well, so that both readings are taken in the same place.
            bot.PlayUntil([&, count = count] { return autoplay::Bot::IsInMenu() && played() >= count; });
            report.Add(fmt::format("matches{}", name), played());
            report.Add(fmt::format("residentMb{}", name), ResidentMegabytes());
            report.Add(fmt::format("objects{}", name), Scene::Current().ObjectCount());
        }
        report.Add("residentMbMedian", resident.Median());
        report.Add("residentMbMax", resident.Max());
    }

    // In the order of the campaign, so that each pays for whatever it is the first to need. Returns how many there are.
    int BuildEveryLevel() {
        Stage stage(WithoutProfile());
        // Stored before the launch, so that the game starts from this saved game.
        autoplay::SavedGame().Store();
        stage.Launch();
        autoplay::Player([&stage] { stage.Tick(); }).WaitForMenu();
        const int levelCount = static_cast<int>(ObstacleGenerator::Instance()->LevelsInfos().size());
        for (int level = 0; level < levelCount; ++level) {
            StatsManager::GameStats().SetCurrentGenerationLevel(level);
            // Covers RestartLevel alone. The log line below reads the meter again, so its figure
            // can be slightly above the sample.
            const Meter meter;
            LevelManager::Instance()->RestartLevel();
            buildTimes.Add(meter.Milliseconds());
            LogInfo(fmt::format("Level {} was built in {:.1f} ms", level + 1, meter.Milliseconds()));
            // Lets the new level live for a second of game time, outside the measurement, before
            // the next replaces it.
            stage.RunFor(1);
        }
        return levelCount;
    }

    void Fly(int level) {
        Stage stage(WithoutProfile());
        // Upgrades grow with the level, which counts from 0: level 5 is flown with upgrade level
        // 10, and level 0 with none.
        autoplay::SavedGame{.level = level, .upgradeLevel = UPGRADES_PER_LEVEL * level}.Store();
        stage.Launch();
        autoplay::Player player([&] { Tick(stage); });
        player.StartMatch();
        const bool isFruitLevel = LevelManager::Instance()->CurrentLevelType() == LevelType::Fruits;
        // The aim depends on the type of level, which is known once the match has started.
        player.Kick(isFruitLevel ? player.FruitAim() : player.IdealAim());
        player.WaitForStop();
    }

    // The levels are built and flown on saved games of the bench's own, which would overwrite a profile's: only the
    // matches are played on it.
    StageSettings WithoutProfile() const {
        StageSettings fresh = settings;
        // Without a folder the stage falls back on the headless devices' own storage, which goes
        // when the stage does.
        fresh.profileFolder.clear();
        return fresh;
    }

    void Tick(Stage& stage) {
        // Asked before the tick, because the tick itself can end the flight. The last tick of a
        // flight is thus measured, and the one that starts it is not.
        const bool isMeasured = IsInFlight();
        const Meter meter;
        stage.TickWithDrawList();
        const double time = meter.Milliseconds();
        // Both readings are taken before the samples are stored, since a growing vector allocates,
        // and before the coverage is worked out, which takes time of its own.
        const double allocated = meter.Allocations();
        if (!isMeasured)
            return;
        tickTimes.Add(time);
        allocations.Add(allocated);
        drawCalls.Add(stage.LastDrawCallCount());
        screensCovered.Add(ScreensCovered(stage.LastDrawList()));
    }

    StageSettings settings;
    int matches = 0;

    Samples tickTimes;
    Samples allocations;
    Samples drawCalls;
    Samples screensCovered;
    Samples buildTimes;
};

} // namespace

std::unique_ptr<Command> MakeBenchCommand() {
    return std::make_unique<BenchCommand>();
}

} // namespace playtest
