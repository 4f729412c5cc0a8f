/*
 * Prints the names of all views, one to a line.
 */
#include "engine/base/Log.h"
#include "playtest/commands/Commands.h"
#include "playtest/views/Views.h"

namespace playtest {
namespace {

class ListCommand final : public Command {
    void Run(Report&) override {
        for (const View& view : AllViews())
            engine::WriteLine(stdout, view.name);
    }

    // With no report the output holds names and nothing else, ready for a script to read.
    bool PrintsReport() const override { return false; }
};

} // namespace

std::unique_ptr<Command> MakeListCommand() {
    return std::make_unique<ListCommand>();
}

} // namespace playtest
