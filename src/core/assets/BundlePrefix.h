#pragma once

#include <string>

// The application's identifier, "org.company.app", and the names that are derived from it.
namespace BundlePrefix {

std::string BundleID();
// What comes before and after its second dot; both are empty when it has none.
std::string BundleCompanyID();
std::string BundleAppID();

std::string PrefixBundleID();
std::string PrefixLeaderboardID();
std::string PrefixAchievementID();

} // namespace BundlePrefix
