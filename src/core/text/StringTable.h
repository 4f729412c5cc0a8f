#pragma once

#include <string>
#include <unordered_map>

// Texts by key, from CSV rows of the two.
class StringTable {
public:
    // From the text resource of that path, and from all those in the folder of that path.
    static StringTable Load(const std::string& path);

    // Of two rows with one key the first counts; a row without a text does not.
    void AddRows(std::string_view csvText);
    // Null when there is no such key.
    const std::string* Find(std::string_view key) const;
    std::size_t Size() const { return texts.size(); }

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts;
};
