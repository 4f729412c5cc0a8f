#include "playtest/commands/Commands.h"

using namespace playtest;

namespace {

constexpr CommandEntry COMMANDS[] = {
    {"validate", "Check all content", &MakeValidateCommand},
    {"list", "Name every staged view", &MakeListCommand},
    {"shot", "Stage a view, a template or a scene, and save its picture", &MakeShotCommand},
    {"sheet", "Save a contact sheet of clips, effects or templates", &MakeSheetCommand},
};

} // namespace

int main(int count, char** arguments) {
    return RunCommandLine(COMMANDS, count, arguments);
}
