#pragma once

#include <string>

// Where the online services are. A variable of the environment comes first, so that no address or secret need be
// committed or baked; then the setting; and a service that has no address is answered on this machine.
namespace Deployment {

struct Service {
    std::string Address(std::string_view setting = {}) const;

    const char* variable;
    const char* localAddress;
};

constexpr Service LEADERBOARD{"FLIGHTLESS_LEADERBOARD_URL", "https://leaderboard.invalid"};
constexpr Service USER_DATA{"FLIGHTLESS_USER_DATA_URL", "https://user-data.invalid/api"};
constexpr Service TIME{"FLIGHTLESS_TIME_URL", "https://time.invalid"};

std::string Secret(const char* variable, std::string_view setting);

} // namespace Deployment
