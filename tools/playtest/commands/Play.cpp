/*
 * Lets a Bot play the campaign from the menu on, and reports how it went. Every tick of the bot
 * passes through Tick, which advances the game, takes a picture if one is due, and lets the Diary
 * look at the result. The diary names whatever it sees for the first time, and that name is queued
 * in dueShots for a later tick. A stall is logged, and the matches and the summary are printed all
 * the same.
 */
#include "autoplay/Bot.h"
#include "autoplay/Diary.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "level/generator/ObstacleGenerator.h"
#include "playtest/commands/Commands.h"
#include "progression/stats/GameStatistics.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fmt/core.h>
#include <map>

using namespace engine;
using autoplay::Bot;
using autoplay::Diary;

namespace playtest {
namespace {

const std::map<std::string, autoplay::Habits> PLAYERS = {
    {"careful", {}},
    {"casual", {.missChance = 0.5f}},
    {"frugal", {.buysUpgrades = false}},
};

constexpr int TICKS_BEFORE_SHOT = 30; // for an entrance to play

// Gives 0 while there is no generator.
int LevelCount() {
    const Ref<ObstacleGenerator> generator = ObstacleGenerator::InstanceIfExist();
    return generator ? static_cast<int>(generator->LevelsInfos().size()) : 0;
}

// Capped, so that a saved level number past the last level still counts as the whole campaign won.
int LevelsWon() {
    return std::min(GameStatistics().CurrentGenerationLevel(), LevelCount());
}

// Letters, digits and single dashes, so that a name such as "dialog.No ads here!" needs no quotes in a shell.
std::string FileSafe(std::string_view name) {
    std::string safe;
    for (const char letter : name) {
        // The cast is needed because isalnum is undefined for negative values other than EOF,
        // which plain chars above 127 can be.
        if (std::isalnum(static_cast<unsigned char>(letter)) != 0)
            safe += letter;
        else if (!safe.empty() && safe.back() != '-')
            safe += '-';
    }
    // "dialog.No ads here!" has become "dialog-No-ads-here-" by now, and loses its last dash here.
    // Leading signs were already dropped above, so a name without letters or digits comes out
    // empty.
    while (safe.ends_with('-'))
        safe.pop_back();
    return safe;
}

// Turns the values into lines of key=value and hashes the whole, so two runs that end with the
// same values in the same order agree. std::hash may differ between standard libraries, so compare
// hashes from the same build.
std::string HashOf(const PreferenceValues& saved) {
    std::string text;
    for (const auto& [key, value] : saved)
        text += std::visit([&key = key](const auto& held) { return fmt::format("{}={}\n", key, held); }, value);
    return fmt::format("{:016x}", std::hash<std::string>()(text));
}

class PlayCommand final : public Command {
    void Declare(Arguments& arguments) override {
        arguments.Optional("--matches", maxMatches, "Stop after so many, even short of the last level");
        arguments.Choice("--player", playerName, {"careful", "casual", "frugal"},
                         "casual misses half of his kicks; frugal buys only the upgrades he must");
        arguments.Optional("--shots", shotsFolder, "A folder for a picture of everything that is seen, and of a stall");
        arguments.Optional("--every", everySeconds, "With --shots, also a picture every so many seconds of play");
        arguments.ForStage(settings);
    }

    void Run(Report& report) override {
        Stage stage(settings);
        if (!shotsFolder.empty()) {
            std::filesystem::create_directories(shotsFolder);
            // Added before the launch, so that the first things shown are caught too.
            diary.OnFirstSeen.Add(
                [this](const std::string& name) { dueShots.emplace(ticks + TICKS_BEFORE_SHOT, name); });
        }
        stage.Devices().platform.locale = "en_IE"; // where consent is asked for
        stage.Launch();
        try {
            Play(stage);
        } catch (const std::exception& stall) {
            LogError(stall.what());
            if (!shotsFolder.empty())
                Save(stage.Shoot(), "stall");
        }
        PrintMatches();
        Summarise(stage, report);
    }

    void Play(Stage& stage) {
        Bot bot([&] { Tick(stage); }, PLAYERS.at(playerName), settings.seed);
        // Stops in the menu and nowhere else, so that a match under way is finished even when the
        // limit is reached.
        bot.PlayUntil([this] {
            return Bot::IsInMenu() && (LevelsWon() == LevelCount() || std::ssize(diary.Matches()) >= maxMatches);
        });
        // Skipped when the match limit ended the run short of the last level.
        if (LevelsWon() == LevelCount())
            bot.HatchEggs();
    }

    // A picture takes the place of a tick, so that the game is the same with pictures as without.
    void Tick(Stage& stage) {
        ++ticks;
        if (!shotsFolder.empty() && everySeconds > 0 &&
            ticks % std::max(1, RoundToInt(everySeconds / World::TICK)) == 0)
            dueShots.emplace(ticks, fmt::format("level{:02}", GameStatistics().CurrentGenerationLevel()));
        // Takes at most one picture a tick; others that are due wait. Two names first seen at tick
        // 100 are both due at 130, so the second is taken at 131, which is why the test is <= and
        // not ==.
        if (!dueShots.empty() && dueShots.begin()->first <= ticks)
            Save(stage.Shoot(), dueShots.extract(dueShots.begin()).mapped());
        else
            stage.Tick();
        // Comes after the tick, so that the diary sees its outcome. Names found now are queued
        // from this tick's number.
        diary.Observe();
    }

    void Save(const Image& picture, const std::string& name) {
        // The running number keeps the files in order and apart even when names repeat: a first
        // picture named level03 becomes 001-level03.png.
        WriteFile(fmt::format("{}/{:03}-{}.png", shotsFolder, ++shotCount, FileSafe(name)), picture.EncodePng());
    }

    void PrintMatches() const {
        for (const Diary::Match& match : diary.Matches())
            WriteLine(stdout, fmt::format("level {:2}  {:4}  {} shots  {:4} ft  upgrades at {}", match.level,
                                          match.isWon ? "won" : "lost", match.shots, match.feet, match.upgradeLevel));
    }

    void Summarise(Stage& stage, Report& report) const {
        const std::vector<int> tries = diary.Tries();
        report.Add("levelsWon", LevelsWon());
        report.Add("levelCount", LevelCount());
        report.Add("matches", static_cast<double>(diary.Matches().size()));
        // The maximum of an empty range is undefined, so a run without tries reports 0.
        report.Add("mostTries", tries.empty() ? 0 : std::ranges::max(tries));
        // Minutes of game time, from the ticks, however long the run really took.
        report.Add("minutes", RoundToInt(static_cast<float>(ticks) * World::TICK / 60));
        report.Add("seen", std::vector(diary.Seen().begin(), diary.Seen().end()));
        // Saves first, so the hash covers the state at the very end.
        report.Add("stateHash", HashOf(stage.Save()));
    }

    StageSettings settings;
    int maxMatches = 400;
    std::string playerName = "careful";
    std::string shotsFolder;
    float everySeconds = 0;

    Diary diary;
    int ticks = 0;
    std::multimap<int, std::string> dueShots; // by tick
    int shotCount = 0;
};

} // namespace

std::unique_ptr<Command> MakePlayCommand() {
    return std::make_unique<PlayCommand>();
}

} // namespace playtest
