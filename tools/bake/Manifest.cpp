/*
 * Keeps the record of which outputs each source made and under which stamp, so that unchanged
 * sources need not be baked again. Load reads the record from the baked folder, and EntryFor and
 * IsCurrent answer for a single source. RejectClashes clears stamps in memory only, so it has to
 * run before Replace, which deletes outputs that are no longer listed and saves the rest.
 */
#include "Manifest.h"

#include "Job.h"
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>

using namespace engine;

namespace bake {
namespace {

namespace fs = std::filesystem;

fs::path FileIn(const std::string& baked) {
    return fs::path(baked) / "manifest";
}

std::set<std::string> AllOutputs(const Manifest& manifest) {
    std::set<std::string> outputs;
    for (const auto& [source, entry] : manifest.entries)
        outputs.insert(entry.outputs.begin(), entry.outputs.end());
    return outputs;
}

void Save(const Manifest& manifest, const std::string& baked) {
    DataNode root(DataNode::Kind::Map);
    for (const auto& [source, entry] : manifest.entries) {
        DataNode& node = root.Set(source, DataNode(DataNode::Kind::Map));
        node.Set("stamp", DataNode::Scalar(entry.stamp));
        DataNode& outputs = node.Set("outputs", DataNode(DataNode::Kind::List));
        for (const std::string& output : entry.outputs)
            outputs.Append(DataNode::Scalar(output));
    }
    WriteFile(FileIn(baked), root.Encode());
}

} // namespace

bool Manifest::Entry::IsCurrent(const std::string& wantedStamp, const std::string& baked) const {
    // A matching stamp is not enough: one missing output makes the entry stale as well.
    return stamp == wantedStamp && std::ranges::all_of(outputs, [&](const std::string& output) {
               return fs::exists(fs::path(baked) / output);
           });
}

Manifest Manifest::Load(const std::string& baked) {
    try {
        const DataNode root = DataNode::Decode(ReadFile(FileIn(baked)).value_or(""));
        Manifest manifest;
        for (const DataNode& node : root.Children()) {
            Entry& entry = manifest.entries[node.Key()];
            entry.stamp = node.Get("stamp").Text();
            for (const DataNode& output : node.Get("outputs").Children())
                entry.outputs.push_back(output.Text());
        }
        return manifest;
    } catch (const ContentError&) {
        return {};
    }
}

Manifest::Entry Manifest::EntryFor(const std::string& source) const {
    const auto found = entries.find(source);
    // An unknown source gets a default entry, whose stamp matches no hash, so its job runs.
    return found != entries.end() ? found->second : Entry{};
}

std::vector<std::string> Manifest::RejectClashes() {
    std::vector<std::string> errors;
    std::map<std::string, std::string> makers;
    for (auto& [source, entry] : entries) {
        for (const std::string& output : entry.outputs) {
            // The first source in key order stays the maker. If a and b both make x, b gets the
            // error and both lose their stamps.
            const auto [maker, isFirst] = makers.try_emplace(output, source);
            if (isFirst)
                continue;
            errors.push_back(fmt::format("{}: expected a name of its own, found that {} makes {} too",
                                         Source{source}.Line().ToString(), Source{maker->second}.File(), output));
            entry.stamp.clear();
            entries.at(maker->second).stamp.clear();
        }
    }
    return errors;
}

void Manifest::Replace(const Manifest& old, const std::string& baked) const {
    if (entries == old.entries)
        return;
    // Gathered over all sources, so an output that moved from one source to another is kept.
    const std::set<std::string> wanted = AllOutputs(*this);
    for (const std::string& output : AllOutputs(old))
        if (!wanted.contains(output))
            fs::remove(fs::path(baked) / output);
    // Saved last: if a removal throws, the old manifest still lists the files that are left to
    // remove.
    Save(*this, baked);
}

} // namespace bake
