/*
 * Parses the command line with CLI11 and runs the chosen command. Each entry makes a command,
 * which declares its arguments on a subcommand of its own. The arguments are bound by reference,
 * so parsing writes straight into the variables they were declared with. Commands must therefore
 * be made and declared before parsing, and stay alive until one has run.
 */
#include "playtest/CommandLine.h"

#include "app/program/ProfileOption.h"
#include "playtest/Report.h"
#include "playtest/StageSettings.h"

#include <CLI/CLI.hpp>

namespace playtest {
namespace {

constexpr int EXIT_BAD_ARGUMENT = 2;

int Run(Command& command, bool isVerbose) {
    Report report(isVerbose);
    engine::RunGuarded([&] { command.Run(report); });
    // A command may suppress the printout, but the errors still decide the exit code.
    if (command.PrintsReport())
        report.Print();
    return report.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

template <class T>
void Arguments::Optional(const char* name, T& value, const char* help) {
    // The default shown in the help is read here, so the value must be set before it is declared.
    parser.add_option(name, value, help)->capture_default_str();
}

template <class T>
void Arguments::Required(const char* name, T& value, const char* help) {
    parser.add_option(name, value, help)->required();
}

// The templates are defined here, out of sight of their callers, so only the types listed below
// will link. Another type needs another line.
template void Arguments::Optional(const char*, int&, const char*);
template void Arguments::Optional(const char*, float&, const char*);
template void Arguments::Optional(const char*, std::string&, const char*);
template void Arguments::Optional(const char*, std::vector<std::string>&, const char*);
template void Arguments::Required(const char*, int&, const char*);
template void Arguments::Required(const char*, float&, const char*);
template void Arguments::Required(const char*, std::string&, const char*);

void Arguments::Choice(const char* name, std::string& value, const std::vector<std::string>& choices,
                       const char* help) {
    parser.add_option(name, value, help)->check(CLI::IsMember(choices))->capture_default_str();
}

void Arguments::Flag(const char* name, bool& value, const char* help) {
    parser.add_flag(name, value, help);
}

void Arguments::ForStage(StageSettings& settings) {
    // Runs during parsing, so the settings must live until then. ValidationError is a ParseError,
    // so a bad size ends with exit code 2.
    const auto readSize = [&settings](const std::string& text) {
        if (!settings.window.ReadSize(text))
            throw CLI::ValidationError("--size", "expected a size such as 1280x720, found '" + text + "'");
    };
    Optional("--seed", settings.seed, "The same seed gives the same game");
    parser.add_option_function<std::string>("--size", readSize, "Of pictures; 1280x720 by default")->type_name("WxH");
    app::AddProfileOption(parser, settings.profileFolder, "Play on this profile instead of a fresh one");
}

int RunCommandLine(std::span<const CommandEntry> entries, int count, const char* const* arguments) {
    CLI::App parser("Runs Flightless without a window, to check it and to look at it.", "playtest");
    parser.failure_message(CLI::FailureMessage::help);
    // Exactly one subcommand must be given, which makes front() below valid.
    parser.require_subcommand(1);
    // Lets --verbose come after the subcommand's name as well. Subcommands inherit this when they
    // are added, so it has to be set before the loop.
    parser.fallthrough();
    bool isVerbose = false;
    parser.add_flag("--verbose", isVerbose, "Print the whole log, not only warnings and errors");

    // Keyed by subcommand, so that the one the parser reports leads back to its command.
    std::map<const CLI::App*, std::unique_ptr<Command>> commands;
    for (const CommandEntry& entry : entries) {
        CLI::App* subcommand = parser.add_subcommand(entry.name, entry.summary);
        Arguments declared(*subcommand);
        commands.emplace(subcommand, entry.make()).first->second->Declare(declared);
    }
    try {
        parser.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as an exception, with code 0. The library's various error
        // codes all become 2.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : EXIT_BAD_ARGUMENT;
    }
    return Run(*commands.at(parser.get_subcommands().front()), isVerbose);
}

} // namespace playtest
