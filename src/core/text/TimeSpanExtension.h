#pragma once

#include "engine/time/DateTime.h"

// Countdowns as a clock shows them. Whole days are dropped, and a span that has run out is all zeros.
namespace TimeSpanExtension {

std::string ToHHMMSS(engine::TimeSpan span);
std::string ToHHMM(engine::TimeSpan span);
std::string ToMMSS(engine::TimeSpan span);

} // namespace TimeSpanExtension
