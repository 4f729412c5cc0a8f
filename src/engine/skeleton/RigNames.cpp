/*
 * Turns the names in a rig's file into indices, and blames the node at hand for a name that is
 * doubled or unknown.
 */
#include "engine/skeleton/RigNames.h"

#include "engine/skeleton/Rig.h"

#include <fmt/format.h>

namespace engine {

void NameTable::Add(std::string_view name, const DataNode& blamed) {
    // Takes the index before the name is pushed, so both containers agree: the third name gets 2.
    if (!indices.emplace(name, static_cast<int>(names.size())).second)
        blamed.Fail(fmt::format("there are two of the {} '{}'", kind, name));
    names.push_back(name);
}

int NameTable::Get(std::string_view name, const DataNode& blamed) const {
    const auto found = indices.find(name);
    if (found == indices.end())
        blamed.Fail(fmt::format("there is no {} '{}'; expected one of {}", kind, name, fmt::join(names, ", ")));
    return found->second;
}

int RigNames::Piece(const DataNode& name) const {
    // Tested before the table, so a piece called "none" could not be named here.
    return name.Text() == "none" ? Rig::NONE : pieces.Get(name.Text(), name);
}

const std::vector<DataNode>& SectionOf(const DataNode& parent, std::string_view key) {
    // Static, because a reference to its children is returned.
    static const DataNode nothing;
    const DataNode* section = parent.Find(key);
    return EntriesOf(section ? *section : nothing);
}

const std::vector<DataNode>& EntriesOf(const DataNode& map) {
    if (!map.IsMap() && !map.IsNull())
        map.FailExpecting("a map");
    return map.Children();
}

} // namespace engine
