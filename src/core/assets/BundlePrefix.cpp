/*
 * Splits the application's identifier at its second dot and builds the prefixes of leaderboard and
 * achievement names by appending to the whole identifier.
 */
#include "core/assets/BundlePrefix.h"

#include "engine/host/Application.h"

namespace BundlePrefix {
namespace {

constexpr const char* DOT_SUFFIX = ".";
constexpr const char* LEADERBOARD_SUFFIX = "gc.lb.";
constexpr const char* ACHIEVEMENT_SUFFIX = "gc.ach.";

std::pair<std::string, std::string> CompanyAndApp() {
    const std::string id = BundleID();
    const std::size_t first = id.find('.');
    // In "org.company.app" the dots are at 3 and 11, which gives "org.company" and "app". A
    // leading dot counts as having no second one, so both parts are empty.
    const std::size_t second = first == 0 || first == id.npos ? id.npos : id.find('.', first + 1);
    if (second == id.npos)
        return {};
    return {id.substr(0, second), id.substr(second + 1)};
}

} // namespace

std::string BundleID() {
    return engine::Application::Identifier();
}

std::string BundleCompanyID() {
    return CompanyAndApp().first;
}

std::string BundleAppID() {
    return CompanyAndApp().second;
}

std::string PrefixBundleID() {
    return BundleID() + DOT_SUFFIX;
}

std::string PrefixLeaderboardID() {
    return PrefixBundleID() + LEADERBOARD_SUFFIX;
}

std::string PrefixAchievementID() {
    return PrefixBundleID() + ACHIEVEMENT_SUFFIX;
}

} // namespace BundlePrefix
