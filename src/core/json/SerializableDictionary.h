/*
 * Stores a map as a list of key and value records and answers lookups through an index from each
 * key to its position in that list. The first lookup builds the index; once filled it is not
 * rebuilt, so the pairs must be loaded before then.
 */
#pragma once

#include "core/CustomDebug.h"
#include "engine/data/Fields.h"

template <class Key, class Value>
struct SerializablePair {
    static void Describe(engine::Fields<SerializablePair>& fields) {
        fields.Add("pairKey", &SerializablePair::pairKey);
        fields.Add("pairValue", &SerializablePair::pairValue);
    }

    Key pairKey{};
    Value pairValue{};
};

// A map that keeps the order its pairs were written in. Of two pairs with one key the later counts.
template <class Key, class Value>
class SerializableDictionary {
public:
    static void Describe(engine::Fields<SerializableDictionary>& fields) {
        fields.Add("pairs", &SerializableDictionary::pairs);
    }

    int Count() const { return static_cast<int>(pairs.size()); }

    // Gives each key once, in key order: pairs (b,1), (a,2), (b,3) give a, b, while Count is 3 and
    // TryGetValue(b) finds 3.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& [key, index] : CachedDictionary())
            keys.push_back(key);
        return keys;
    }

    std::optional<int> TryGetIndexOfKey(const Key& key) const {
        const auto found = CachedDictionary().find(key);
        return found == CachedDictionary().end() ? std::nullopt : std::optional(found->second);
    }

    // Null when there is no such key.
    const Value* TryGetValue(const Key& key) const {
        const std::optional<int> index = TryGetIndexOfKey(key);
        return index ? &pairs[*index].pairValue : nullptr;
    }

private:
    const std::map<Key, int>& CachedDictionary() const {
        if (indices.empty())
            for (int i = 0; i < Count(); ++i)
                if (!indices.insert_or_assign(pairs[i].pairKey, i).second)
                    CustomDebug::LogError("Duplicate keys in serializable dicitonary");
        return indices;
    }

    std::vector<SerializablePair<Key, Value>> pairs;

    // Mutable because const lookups fill it, so the first lookup must not run on two threads at
    // once. As it holds positions, not pointers, it stays right when the dictionary is copied.
    mutable std::map<Key, int> indices;
};
