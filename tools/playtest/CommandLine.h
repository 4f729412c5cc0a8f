#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace playtest {

class Report;
struct StageSettings;

// Where a command declares its arguments. A name without leading dashes is positional.
class Arguments {
public:
    explicit Arguments(CLI::App& parser) : parser(parser) {}

    // The value is an int, a float, a string or a vector of strings, and is left alone unless the argument is given.
    template <class T>
    void Optional(const char* name, T& value, const char* help);
    template <class T>
    void Required(const char* name, T& value, const char* help);
    void Choice(const char* name, std::string& value, const std::vector<std::string>& choices, const char* help);
    void Flag(const char* name, bool& value, const char* help);
    // --seed, --size and --profile.
    void ForStage(StageSettings& settings);

private:
    CLI::App& parser;
};

// One command of the tool. It has failed when it throws or when an error is logged.
class Command {
public:
    virtual ~Command() = default;

    virtual void Declare(Arguments&) {}
    virtual void Run(Report& report) = 0;
    virtual bool PrintsReport() const { return true; }
};

struct CommandEntry {
    const char* name;
    const char* summary;
    std::unique_ptr<Command> (*make)();
};

// Runs the command that the arguments name. The exit code is 1 when it failed, and 2 for a bad argument.
int RunCommandLine(std::span<const CommandEntry> entries, int count, const char* const* arguments);

} // namespace playtest
