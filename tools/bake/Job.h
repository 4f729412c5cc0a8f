#pragma once

#include "engine/data/DataNode.h"

#include <functional>

namespace bake {

struct Source {
    std::string path; // below the content folder: "rigs/zebra.svg"
    std::string bytes;

    // As errors name it.
    std::string File() const { return "content/" + path; }
    engine::Location Line(int line = 1) const { return engine::Location::In(File(), line); }
};

struct Output {
    std::string path; // below the baked folder
    std::string bytes;

    static Output Resource(std::string_view resourcePath, const engine::DataNode& description);
};

using Outputs = std::vector<Output>;

// What is baked together, and again when one of its sources changes.
struct Job {
    std::string name; // the resource path, for most
    Outputs (*run)(const Job&) = nullptr;
    std::vector<Source> sources;
};

// Calls work(0) to work(count - 1) on all cores. Returns the messages of what they threw, in that order.
std::vector<std::string> RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
