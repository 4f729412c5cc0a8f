/*
 * Names a resource's output file and spreads numbered work over threads, keeping each error under
 * its index.
 */
#include "Job.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {

Output Output::Resource(std::string_view resourcePath, const engine::DataNode& description) {
    return {fmt::format("Resources/{}.data", resourcePath), description.Encode()};
}

std::vector<std::string> RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (const std::exception& error) {
                errors[i] = error.what();
            }
        }
    };
    std::vector<std::jthread> helpers;
    // The calling thread drains too, so helpers are one fewer than cores or items. An unknown core
    // count reads 0 and starts none.
    while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        helpers.emplace_back(drain);
    drain();
    // Joins the helpers, so errors is complete before it is read.
    helpers.clear();
    std::erase(errors, "");
    return errors;
}

} // namespace bake
