#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace app {

// --profile DIR, for the game's command line and the playtest's. An empty folder, as from an unset variable in a
// script, is refused: taken as none, it would quietly play on another profile than the one meant.
inline CLI::Option* AddProfileOption(CLI::App& parser, std::string& folder, const std::string& help) {
    const auto check = [](const std::string& given) { return given.empty() ? "expected a folder, found ''" : ""; };
    return parser.add_option("--profile", folder, help)->type_name("DIR")->check(CLI::Validator(check, ""));
}

} // namespace app
