#pragma once

// The local wall clock, in seconds.
namespace SystemTime {

double Time();
// Since either of these was first asked.
double TimeSinceLaunch();

} // namespace SystemTime
