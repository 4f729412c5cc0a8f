/*
 * Turns the command line into an Options value, or into the exit code with which the process
 * should end at once. The parser writes straight into one local Options, so a successful parse has
 * only to return it.
 */
#include "app/program/Options.h"

#include "app/program/ProfileOption.h"
#include "engine/host/Application.h"

#include <CLI/CLI.hpp>

namespace app {
namespace {

constexpr int EXIT_BAD_OPTION = 2;

} // namespace

std::variant<Options, int> Options::Parse(int count, const char* const* arguments) {
    Options options;
    const auto readSize = [&options](const std::string& text) {
        // Refusing the size as a validation error sends it through the same catch below as any
        // other bad option, so it exits with 2.
        if (!options.window.ReadSize(text))
            throw CLI::ValidationError("--size", "expected a size from 320x180 to 8192x8192, found '" + text + "'");
    };

    CLI::App parser("Flightless: bat a penguin across the savanna.", "flightless");
    // One line that says what is wrong, in the form of the program's other complaints, then the usage.
    parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return "flightless: " + std::string(error.what()) + "\n" + app->help();
    });
    parser.footer("The mouse is your finger, Escape goes back, and F11 switches to full screen and back.");
    parser.set_version_flag("--version", "Flightless " + engine::Application::Version());
    AddProfileOption(parser, options.profileFolder, "Where progress is kept; $XDG_DATA_HOME/flightless by default");
    parser.add_option_function<std::string>("--size", readSize, "The window's size; 1280x720 by default")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.window.isFullscreen, "Fill the display");
    try {
        parser.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version too: exit prints their text and returns 0. Its
        // various error codes all become 2.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : EXIT_BAD_OPTION;
    }
    return options;
}

} // namespace app
