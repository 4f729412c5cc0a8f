#include "playtest/commands/Commands.h"

#include <csignal>

using namespace playtest;

namespace {

constexpr CommandEntry COMMANDS[] = {
    {"validate", "Check all content", &MakeValidateCommand},
    {"list", "Name every staged view", &MakeListCommand},
    {"shot", "Stage a view, a template or a scene, and save its picture", &MakeShotCommand},
    {"sheet", "Save a contact sheet of clips, effects or templates", &MakeSheetCommand},
    {"bench", "Time ticks in flight, and level builds", &MakeBenchCommand},
    {"monkey", "Play at random, with suspends, clock jumps and network faults", &MakeMonkeyCommand},
    {"kill", "Kill the game at random moments of play, and check its profile", &MakeKillCommand},
    {"play", "Let a bot play by touches, from where the profile stands to the last level", &MakePlayCommand},
};

} // namespace

int main(int count, char** arguments) {
    // As the game does, so that a report piped into a reader that stops early never cuts a run on a profile short.
    std::signal(SIGPIPE, SIG_IGN);
    return RunCommandLine(COMMANDS, count, arguments);
}
