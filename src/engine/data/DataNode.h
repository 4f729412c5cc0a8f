#pragma once

#include "engine/data/Location.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

// A value of a content file: nothing, a scalar, a list or an ordered map. It remembers where it was written, and
// whatever finds it unsuitable throws a ContentError that says so.
class DataNode {
public:
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };

    explicit DataNode(Kind kind = Kind::Null, Location location = {}) : kind(kind), location(location) {}
    static DataNode Scalar(std::string text, Location location = {});
    static DataNode Number(double number, Location location = {});

    // The baked form, and back. Decoding damaged bytes throws.
    std::string Encode() const;
    static DataNode Decode(std::string_view bytes);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    Location Where() const { return location; }

    const std::string& Text() const;
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;

    // The items of a list or the values of a map.
    const std::vector<DataNode>& Children() const { return children; }
    std::vector<DataNode>& Children() { return children; }
    std::size_t Size() const { return children.size(); }
    const DataNode& operator[](std::size_t index) const;
    // What this node is called in its map; as a scalar, to be read as a number or blamed.
    const std::string& Key() const { return key; }
    void SetKey(std::string newKey) { key = std::move(newKey); }
    DataNode KeyNode() const { return Scalar(key, location); }

    // Null when the map has no such key.
    const DataNode* Find(std::string_view name) const;
    const DataNode& Get(std::string_view name) const;
    // Throws unless this is a map (or nothing) whose keys are all among these.
    void ExpectKeys(std::initializer_list<std::string_view> names) const;

    DataNode& Append(DataNode item);
    DataNode& Set(std::string name, DataNode value);
    // Takes another node's value and keeps its own key.
    void Assign(DataNode value);

    [[noreturn]] void Fail(std::string_view message) const;
    // "expected <what>, found <this>".
    [[noreturn]] void FailExpecting(std::string_view what) const;

private:
    class Decoder;

    template <class T>
    T AsNumber(std::string_view what) const;
    void EncodeInto(std::string& bytes) const;

    Kind kind;
    Location location;
    std::string key;
    std::string text;
    std::vector<DataNode> children;
};

} // namespace engine
