#pragma once

#include "playtest/CommandLine.h"
#include "playtest/Report.h"
#include "playtest/Stage.h"

namespace playtest {

// Each is a file of commands/, and a row of the table in main.cpp.
std::unique_ptr<Command> MakeValidateCommand();
std::unique_ptr<Command> MakeListCommand();
std::unique_ptr<Command> MakeShotCommand();
std::unique_ptr<Command> MakeSheetCommand();
std::unique_ptr<Command> MakeBenchCommand();
std::unique_ptr<Command> MakeMonkeyCommand();
std::unique_ptr<Command> MakeKillCommand();
std::unique_ptr<Command> MakePlayCommand();

} // namespace playtest
