/*
 * Builds a lookup of texts from CSV files. Load collects the files and passes each one's content
 * to AddRows, which splits it into cells and stores column 1 under the key in column 0.
 */
#include "core/text/StringTable.h"

#include "core/Constants.h"
#include "core/CustomDebug.h"
#include "core/text/CSVReader.h"
#include "core/text/StringExtension.h"
#include "engine/assets/Resources.h"

using namespace engine;

StringTable StringTable::Load(const std::string& path) {
    std::vector<std::string> files = Resources::List(path + "/");
    // The main file goes first because AddRows keeps the first text of a key, so the folder's
    // files can add keys but not override it.
    files.insert(files.begin(), path);
    StringTable table;
    for (const std::string& file : files)
        if (const Ref<TextResource> csv = Resources::Load<TextResource>(file))
            table.AddRows(csv->text);
    return table;
}

void StringTable::AddRows(std::string_view csvText) {
    using namespace Constants::LocalizationTags;
    using StringExtension::Replace;

    const CSVReader::Grid grid = CSVReader::SplitCsvGrid(csvText);
    for (std::size_t row = 0; row < grid.Rows(); ++row) {
        const std::string key(grid.At(0, row).value_or(""));
        const std::string_view text = grid.At(1, row).value_or("");
        if (key.empty())
            continue;
        // A row without a text stores nothing, so a later row may still supply that key. The tags
        // are replaced after the split, so a comma they produce cannot divide a cell.
        if (texts.contains(key))
            CustomDebug::LogError("KEY ALLREADY EXISTS = " + key);
        else if (text.empty())
            CustomDebug::LogWarning("Null ref in key : " + key);
        else
            texts.emplace(key, Replace(Replace(text, LINE, "\n"), COMMA, ","));
    }
}

const std::string* StringTable::Find(std::string_view key) const {
    const auto found = texts.find(key);
    // Points into the table itself, so it must not outlive it.
    return found == texts.end() ? nullptr : &found->second;
}
