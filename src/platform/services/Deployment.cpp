/*
 * Takes the first non-empty value: environment variable, then setting, then, for a service, its
 * local address.
 */
#include "platform/services/Deployment.h"

#include <cstdlib>

namespace Deployment {

std::string Service::Address(std::string_view setting) const {
    return Secret(variable, setting.empty() ? localAddress : setting);
}

std::string Secret(const char* variable, std::string_view setting) {
    // getenv gives null for an unset variable; an empty one counts as unset too.
    const char* value = std::getenv(variable);
    return std::string(value && *value ? value : setting);
}

} // namespace Deployment
