/*
 * Formats a span once as "HH:MM:SS", with negative spans raised to zero, and cuts the shorter
 * forms out of that text.
 */
#include "core/text/TimeSpanExtension.h"

#include <algorithm>
#include <fmt/core.h>

using namespace engine;

std::string TimeSpanExtension::ToHHMMSS(TimeSpan span) {
    span = std::max(span, TimeSpan{});
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimeSpanExtension::ToHHMM(TimeSpan span) {
    return ToHHMMSS(span).substr(0, 5);
}

// Hours are cut off, not converted: "01:02:03" gives "02:03".
std::string TimeSpanExtension::ToMMSS(TimeSpan span) {
    return ToHHMMSS(span).substr(3);
}
