/*
 * Converts parsed YAML into a tree of DataNodes that carry their file and line for error messages.
 * Convert picks the kind of node, and the map and list converters call it again for their
 * children, handing down the depth and a place to fall back on. Exceptions from the YAML library
 * leave as ContentError.
 */
#include "yaml/YamlData.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

using namespace engine;

namespace bake {
namespace {

constexpr int DEEPEST = 64; // an alias can make a value contain itself

Location LineOf(const YAML::Mark& mark, Location near) {
    return mark.is_null() ? near : Location{near.file, mark.line + 1};
}

DataNode Convert(const YAML::Node& yaml, Location where, int depth);

DataNode ConvertMap(const YAML::Node& yaml, Location where, int depth) {
    DataNode map(DataNode::Kind::Map, where);
    for (const auto& entry : yaml) {
        // The value is given its key's line too, even when it starts further down.
        const Location line = LineOf(entry.first.Mark(), where);
        if (!entry.first.IsScalar())
            throw ContentError(line, "expected a name or a number as a key");
        // Keys are compared as text, so 1 and "1" count as the same key.
        const std::string& key = entry.first.Scalar();
        if (const DataNode* first = map.Find(key))
            throw ContentError(
                line, fmt::format("expected each key once, found '{}' already on line {}", key, first->Where().line));
        map.Set(key, Convert(entry.second, line, depth + 1));
    }
    return map;
}

DataNode ConvertList(const YAML::Node& yaml, Location where, int depth) {
    DataNode list(DataNode::Kind::List, where);
    for (const YAML::Node& item : yaml)
        list.Append(Convert(item, LineOf(item.Mark(), where), depth + 1));
    return list;
}

DataNode Convert(const YAML::Node& yaml, Location where, int depth) {
    // The root has depth 0, so 64 still passes and 65 throws. Without the limit, an alias loop
    // would recurse until the stack ran out.
    if (depth > DEEPEST)
        throw ContentError(where, fmt::format("expected at most {} levels of nesting", DEEPEST));
    switch (yaml.Type()) {
    case YAML::NodeType::Scalar: return DataNode::Scalar(yaml.Scalar(), where);
    case YAML::NodeType::Sequence: return ConvertList(yaml, where, depth);
    case YAML::NodeType::Map: return ConvertMap(yaml, where, depth);
    default: return DataNode(DataNode::Kind::Null, where);
    }
}

} // namespace

DataNode ParseYaml(std::string_view text, std::string_view file) {
    const Location start = Location::In(file);
    try {
        // Load would read the first document and silently ignore the rest; LoadAll lets a second
        // one be reported.
        const std::vector<YAML::Node> documents = YAML::LoadAll(std::string(text));
        if (documents.empty())
            return DataNode(DataNode::Kind::Null, start);
        if (documents.size() > 1)
            throw ContentError(LineOf(documents[1].Mark(), start), "expected the end of the file, found more");
        return Convert(documents.front(), LineOf(documents.front().Mark(), start), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(LineOf(error.mark, start), "expected well-formed YAML: " + error.msg);
    }
}

} // namespace bake
