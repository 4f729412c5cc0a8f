#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

// What a baked folder holds, and what it was made from.
struct Manifest {
    struct Entry {
        std::string stamp; // a hash of the sources and the tool; empty when the job has to run again
        std::vector<std::string> outputs;

        bool IsCurrent(const std::string& wantedStamp, const std::string& baked) const;
        bool operator==(const Entry&) const = default;
    };

    // Empty when there is none, or it is damaged.
    static Manifest Load(const std::string& baked);

    Entry EntryFor(const std::string& source) const;
    // An error for each output that two sources claim. Both will be baked again.
    std::vector<std::string> RejectClashes();
    // Takes the place of the folder's manifest, and removes the outputs that only that one lists.
    void Replace(const Manifest& old, const std::string& baked) const;

    std::map<std::string, Entry> entries; // by source file or folder
};

} // namespace bake
