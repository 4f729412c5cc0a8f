/*
 * Wraps YAML nodes so that a value of the wrong kind or range throws a RecipeError with its file
 * and line. RecipeValue reads one node, and RecipeFields holds the fields of a map by name. Find,
 * Require and Read record the names they are asked for, which RejectUnknown later compares with
 * the names present. The pointers and references handed out lead into the RecipeFields object, so
 * they must not outlive it.
 */
#include "sound/RecipeValue.h"

#include "sound/Audio.h"

#include <cmath>

namespace bake {

std::string RecipeValue::Place() const {
    return fmt::format("{}:{}", file, node.Mark().line + 1);
}

std::string RecipeValue::Dump() const {
    return YAML::Dump(node);
}

std::string RecipeValue::Text() const {
    if (!node.IsScalar() || node.Scalar().empty())
        Reject("a text");
    return node.Scalar();
}

bool RecipeValue::Flag() const {
    bool flag = false;
    // A failed decode returns false instead of throwing, so the error can go through Reject and
    // carry the place.
    if (!YAML::convert<bool>::decode(node, flag))
        Reject("true or false");
    return flag;
}

float RecipeValue::Number(Bounds bounds) const {
    float number = 0;
    // NaN fails both comparisons, so the negated test refuses it along with numbers out of range.
    if (!YAML::convert<float>::decode(node, number) || !(number >= bounds.least && number <= bounds.most))
        Reject(fmt::format("a number from {} to {}", bounds.least, bounds.most));
    return number;
}

int RecipeValue::WholeNumber(Bounds bounds) const {
    const float number = Number(bounds);
    if (number != std::floor(number))
        Reject("a whole number");
    return static_cast<int>(number);
}

Envelope RecipeValue::ToEnvelope(Bounds bounds) const {
    if (node.IsScalar())
        return Number(bounds);
    // An empty envelope would break the promise of at least one key.
    if (node.size() == 0)
        Reject("a number, a list of numbers or a map from positions to numbers");

    std::vector<Envelope::Key> keys;
    if (node.IsSequence()) {
        // The count of keys so far is the index of the item, which sets its position.
        for (const RecipeValue& item : Items())
            keys.push_back({Progress(keys.size(), node.size()), item.Number(bounds)});
    } else {
        // The previous position is the least allowed for the next, which keeps the rising order
        // that Envelope needs: after 0.5, a position of 0.3 is refused as not from 0.5 to 1.
        for (const auto& [position, value] : Entries())
            keys.push_back({position.Number({keys.empty() ? 0 : keys.back().position, 1}), value.Number(bounds)});
    }
    return Envelope(std::move(keys));
}

std::vector<RecipeValue> RecipeValue::Items() const {
    if (!node.IsSequence())
        Reject("a list");
    std::vector<RecipeValue> items;
    for (const auto& item : node)
        items.emplace_back(item, file);
    return items;
}

std::pair<RecipeValue, RecipeValue> RecipeValue::Pair() const {
    if (!node.IsSequence() || node.size() != 2)
        Reject("a list of two values");
    return {{node[0], file}, {node[1], file}};
}

std::vector<std::pair<RecipeValue, RecipeValue>> RecipeValue::Entries() const {
    if (!node.IsMap())
        Reject("a map");
    std::vector<std::pair<RecipeValue, RecipeValue>> entries;
    for (const auto& entry : node)
        entries.emplace_back(RecipeValue(entry.first, file), RecipeValue(entry.second, file));
    return entries;
}

void RecipeValue::Reject(const std::string& expected) const {
    // Lists and maps have no scalar text to quote, so for them the message ends after what was
    // expected.
    const std::string found = node.IsScalar() ? fmt::format(", found '{}'", node.Scalar()) : "";
    throw RecipeError(Place(), "expected " + expected + found);
}

RecipeFields::RecipeFields(const RecipeValue& map) : place(map.Place()) {
    for (const auto& [name, value] : map.Entries())
        if (!values.emplace(name.Text(), value).second)
            name.Reject("each field once");
}

void RecipeFields::Inherit(const RecipeFields& base) {
    // insert skips names that exist, so a field of one's own beats the inherited one: a pitch of
    // 300 stays 300 over a base with 200. Inherited values keep their own place for error
    // messages.
    values.insert(base.values.begin(), base.values.end());
}

const RecipeValue* RecipeFields::Find(const std::string& name) {
    // Recorded even when the field is absent, so that RejectUnknown can list the optional fields
    // in its message.
    known.insert(name);
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

const RecipeValue& RecipeFields::Require(const std::string& name) {
    if (const RecipeValue* value = Find(name))
        return *value;
    // There is no value to point to, so the place is that of the whole map.
    throw RecipeError(place, fmt::format("expected the field '{}'", name));
}

void RecipeFields::Read(const std::string& name, float& value, Bounds bounds) {
    // A missing field leaves the value as it was, so callers set the default beforehand.
    if (const RecipeValue* found = Find(name))
        value = found->Number(bounds);
}

void RecipeFields::Read(const std::string& name, Envelope& value, Bounds bounds) {
    if (const RecipeValue* found = Find(name))
        value = found->ToEnvelope(bounds);
}

void RecipeFields::Read(const std::string& name, std::optional<Envelope>& value, Bounds bounds) {
    if (const RecipeValue* found = Find(name))
        value = found->ToEnvelope(bounds);
}

void RecipeFields::RejectUnknown() const {
    for (const auto& [name, value] : values)
        if (!known.contains(name))
            throw RecipeError(value.Place(),
                              fmt::format("unknown field '{}', expected one of {}", name, fmt::join(known, ", ")));
}

} // namespace bake
