#pragma once

#include <cstdint>
#include <vector>

namespace playtest {

// What this thread has spent since the meter was made. Its time is processor time, which a busy machine disturbs less
// than it does the clock on the wall.
class Meter {
public:
    Meter();

    double Milliseconds() const;
    double Allocations() const;

private:
    double startMilliseconds;
    std::int64_t startAllocations;
};

// Measurements of one thing.
class Samples {
public:
    void Add(double value) { values.push_back(value); }

    int Count() const { return static_cast<int>(values.size()); }
    // Each is 0 while there are none.
    double Percentile(int percent) const;
    double Median() const { return Percentile(50); }
    double Max() const { return Percentile(100); }

private:
    std::vector<double> values;
};

// Of the whole process, once the allocator has given back the memory that it holds free.
double ResidentMegabytes();

} // namespace playtest
