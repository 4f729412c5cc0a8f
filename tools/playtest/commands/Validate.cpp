#include "core/effects/ParticleSystemKeys.h"
#include "engine/assets/ContentCheck.h"
#include "playtest/commands/Commands.h"

using namespace engine;

namespace playtest {
namespace {

// The code names content too, and no data field vouches for those names.
void CheckNamesInCode(ContentCheck& check) {
    for (const char* name : ParticleSystemKeys::All())
        check.RequireName("effects", name);
}

class ValidateCommand final : public Command {
    void Declare(Arguments& arguments) override {
        arguments.Optional("prefix", prefix, "Check only the resources whose paths start so");
    }

    void Run(Report& report) override {
        const Stage stage;
        ContentCheck check;
        const std::vector<std::string> paths = Resources::List(prefix);
        if (paths.empty())
            LogError("No resource's path starts with '" + prefix + "'");
        for (const std::string& path : paths)
            check.CheckResource(path);
        if (prefix.empty())
            CheckNamesInCode(check);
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
