#include "playtest/monkey/Monkey.h"

#include "playtest/commands/Commands.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float SECONDS_BETWEEN_KICKS = 120;

class MonkeyCommand final : public Command {
    void Declare(Arguments& arguments) override {
        arguments.Optional("--minutes", minutes, "Of game time");
        arguments.Flag("--advanced", isAdvanced, "Begin somewhere in the campaign, as the seed decides");
        arguments.ForStage(settings);
    }

    void Run(Report& report) override {
        Stage stage(settings);
        Monkey monkey(stage, settings.seed);
        if (isAdvanced)
            monkey.InventProgress();
        stage.Launch();
        for (float left = minutes * 60; left > 0 && report.ErrorCount() == 0; left -= SECONDS_BETWEEN_KICKS) {
            monkey.PlayFor(std::min(left, SECONDS_BETWEEN_KICKS));
            monkey.Leave();
        }
        report.Add("ticks", monkey.Ticks());
    }

    StageSettings settings;
    float minutes = 20;
    bool isAdvanced = false;
};

} // namespace

std::unique_ptr<Command> MakeMonkeyCommand() {
    return std::make_unique<MonkeyCommand>();
}

} // namespace playtest
