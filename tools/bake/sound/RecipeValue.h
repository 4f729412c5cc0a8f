#pragma once

#include "sound/Recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <set>

namespace bake {

struct Bounds {
    float least;
    float most;
};

// A piece of YAML that knows its file. Each reading throws RecipeError when the value is something else.
class RecipeValue {
public:
    RecipeValue(const YAML::Node& yaml, std::string fileName) : node(yaml), file(std::move(fileName)) {}
    RecipeValue(const RecipeValue&) = default;
    // Assigning to a YAML::Node would rewrite the document.
    RecipeValue& operator=(const RecipeValue&) = delete;

    bool IsScalar() const { return node.IsScalar(); }
    std::string Place() const;
    std::string Dump() const;

    std::string Text() const;
    bool Flag() const;
    float Number(Bounds bounds) const;
    int WholeNumber(Bounds bounds) const;
    Envelope ToEnvelope(Bounds bounds) const;
    std::vector<RecipeValue> Items() const;
    std::pair<RecipeValue, RecipeValue> Pair() const;
    std::vector<std::pair<RecipeValue, RecipeValue>> Entries() const;

    template <class Value>
    const Value& OneOf(const std::map<std::string, Value>& choices) const {
        if (const auto found = choices.find(Text()); found != choices.end())
            return found->second;
        std::vector<std::string> names;
        names.reserve(choices.size());
        for (const auto& choice : choices)
            names.push_back(choice.first);
        Reject(fmt::format("one of {}", fmt::join(names, ", ")));
    }

    [[noreturn]] void Reject(const std::string& expected) const;

private:
    YAML::Node node;
    std::string file;
};

// The fields of a map. It remembers which were asked for, and so knows which are mistakes.
class RecipeFields {
public:
    explicit RecipeFields(const RecipeValue& map);

    // Takes those fields of `base` that this has not.
    void Inherit(const RecipeFields& base);

    const RecipeValue* Find(const std::string& name);
    const RecipeValue& Require(const std::string& name);

    // These leave `value` alone when the field is absent.
    void Read(const std::string& name, float& value, Bounds bounds);
    void Read(const std::string& name, Envelope& value, Bounds bounds);
    void Read(const std::string& name, std::optional<Envelope>& value, Bounds bounds);

    void RejectUnknown() const;
    const std::string& Place() const { return place; }

private:
    std::string place;
    std::map<std::string, RecipeValue> values;
    std::set<std::string> known;
};

} // namespace bake
