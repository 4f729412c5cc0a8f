#include "playtest/commands/Commands.h"
#include "playtest/views/Views.h"

#include <fmt/core.h>

namespace playtest {
namespace {

class ListCommand final : public Command {
    void Run(Report&) override {
        for (const View& view : AllViews())
            fmt::print("{}\n", view.name);
    }

    bool PrintsReport() const override { return false; }
};

} // namespace

std::unique_ptr<Command> MakeListCommand() {
    return std::make_unique<ListCommand>();
}

} // namespace playtest
