#include "playtest/bench/Meter.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

// The address sanitizer needs these operators for itself, and nothing is measured under it.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
#endif

namespace playtest {

Meter::Meter() : startMilliseconds(ThreadMilliseconds()), startAllocations(allocationCount) {}

double Meter::Milliseconds() const {
    return ThreadMilliseconds() - startMilliseconds;
}

double Meter::Allocations() const {
    return static_cast<double>(allocationCount - startAllocations);
}

double Samples::Percentile(int percent) const {
    if (values.empty())
        return 0;
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    return sorted[(sorted.size() - 1) * percent / 100];
}

double ResidentMegabytes() {
    // What the allocator holds free would count too, and how much that is depends on whatever ran before.
    malloc_trim(0);
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace playtest
