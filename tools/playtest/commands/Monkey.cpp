/*
 * Plays at random for a stretch of game time, and checks after every round that the game can still
 * be played. A round is up to two minutes of Monkey, after which a Bot has to find its way back to
 * a kick and make it. A bot that gets stuck logs an error, and any error that the report counts
 * ends the run.
 */
#include "playtest/monkey/Monkey.h"

#include "autoplay/Bot.h"
#include "engine/base/Files.h"
#include "playtest/commands/Commands.h"
#include "progression/stats/GameStatistics.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float SECONDS_BETWEEN_KICKS = 120;

class MonkeyCommand final : public Command {
    void Declare(Arguments& arguments) override {
        arguments.Optional("--minutes", minutes, "Of game time");
        arguments.Flag("--advanced", isAdvanced, "Begin somewhere in the campaign, as the seed decides");
        arguments.Optional("--out", pictureFile, "A PNG file for the picture of a stall");
        arguments.ForStage(settings);
    }

    void Run(Report& report) override {
        for (const std::string_view error : FaultyNetwork::EXPECTED_ERRORS)
            report.Expect(error);
        Stage stage(settings);
        Monkey monkey(stage, settings.seed);
        // Comes before the launch, so that the game starts with the invented progress.
        if (isAdvanced)
            monkey.InventProgress();
        stage.Launch();
        // Three minutes make rounds of 120 and 60 seconds, as left goes 180, 60, -60. Errors are
        // looked at between rounds, so a round that has begun is played out.
        for (float left = minutes * 60; left > 0 && report.ErrorCount() == 0; left -= SECONDS_BETWEEN_KICKS) {
            monkey.PlayFor(std::min(left, SECONDS_BETWEEN_KICKS));
            monkey.Leave();
            BringBackToKick(stage);
        }
        report.Add("ticks", monkey.Ticks());
        report.Add("level", GameStatistics().CurrentGenerationLevel() + 1);
    }

    void BringBackToKick(Stage& stage) const {
        const auto tick = [&stage] { stage.Tick(); };
        try {
            autoplay::Bot(tick, {.buysUpgrades = false}, settings.seed).PlayUntil(autoplay::Bot::IsAboutToKick);
            autoplay::Player(tick).KickIdeally();
        } catch (const std::exception& stall) {
            // Logged, not thrown on, so that the report is still filled in; the error count then
            // stops the loop in Run.
            LogError(stall.what());
            if (!pictureFile.empty())
                WriteFile(pictureFile, stage.Shoot().EncodePng());
        }
    }

    StageSettings settings;
    std::string pictureFile;
    float minutes = 20;
    bool isAdvanced = false;
};

} // namespace

std::unique_ptr<Command> MakeMonkeyCommand() {
    return std::make_unique<MonkeyCommand>();
}

} // namespace playtest
