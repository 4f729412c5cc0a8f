/*
 * Checks the content's resources, all of them or those under a prefix, and logs what is wrong. The
 * errors gather in one ContentCheck and are logged together at the end.
 */
#include "core/shell/ContentNames.h"
#include "engine/assets/ContentCheck.h"
#include "playtest/commands/Commands.h"

using namespace engine;

namespace playtest {
namespace {

class ValidateCommand final : public Command {
    void Declare(Arguments& arguments) override {
        arguments.Optional("prefix", prefix, "Check only the resources whose paths start so");
    }

    void Run(Report& report) override {
        const Stage stage;
        ContentCheck check;
        // The name tests are set before any resource is checked, so that they apply to the first
        // as well.
        ContentNames::SetNameTests(check);
        // These two look at the content as a whole, so a run narrowed by a prefix leaves them out.
        if (prefix.empty()) {
            ContentNames::RequireKeysOfCode(check);
            ContentNames::CheckStringTables(check);
        }
        const std::vector<std::string> paths = Resources::List(prefix);
        // A mistyped prefix would otherwise pass with nothing checked.
        if (paths.empty())
            LogError("No resource's path starts with '" + prefix + "'");
        for (const std::string& path : paths)
            check.CheckResource(path);
        for (const std::string& error : check.Errors())
            LogError(error);
        report.Add("resources", paths.size());
    }

    std::string prefix;
};

} // namespace

std::unique_ptr<Command> MakeValidateCommand() {
    return std::make_unique<ValidateCommand>();
}

} // namespace playtest
