#pragma once

#include "engine/data/DataNode.h"

#include <unordered_map>

namespace engine {

// The things of one kind that a rig's file can name, numbered as they were declared. The names must outlive this.
class NameTable {
public:
    explicit NameTable(std::string_view kind) : kind(kind) {}

    // Both blame the node: for a name that is taken, and for one that is not.
    void Add(std::string_view name, const DataNode& blamed);
    int Get(std::string_view name, const DataNode& blamed) const;

private:
    std::string_view kind;
    std::vector<std::string_view> names;
    std::unordered_map<std::string_view, int> indices;
};

struct RigNames {
    NameTable bones{"bone"};
    NameTable slots{"slot"};
    NameTable pieces{"piece"};

    // Rig::NONE for "none".
    int Piece(const DataNode& name) const;
};

// The entries of the map under a key, which may be left out.
const std::vector<DataNode>& SectionOf(const DataNode& parent, std::string_view key);
const std::vector<DataNode>& EntriesOf(const DataNode& map);

} // namespace engine
