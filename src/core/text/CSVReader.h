#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Tables in the game's own quoting: inside a cell a comma is written "," (with the quotes) and a quote is doubled.
// Quotes around a whole cell mean nothing, and stay in it.
namespace CSVReader {

constexpr std::string_view COMMENT_KEY = "[@comment]";

// Cells by column and row. It is one column wider and one row taller than the text.
class Grid {
public:
    explicit Grid(std::vector<std::vector<std::string>> rows);

    std::size_t Columns() const { return longestRow + 1; }
    std::size_t Rows() const { return rows.size() + 1; }
    // Nothing where the text has no cell.
    std::optional<std::string_view> At(std::size_t column, std::size_t row) const;

private:
    std::vector<std::vector<std::string>> rows;
    std::size_t longestRow = 0;
};

// Splits at line feeds only, and drops the rows that hold the comment key.
std::vector<std::string> SplitCsvGridByRows(std::string_view csvText);
// A comma that ends the row stays in the last cell.
std::vector<std::string> SplitCsvLine(std::string_view line);
Grid SplitCsvGrid(std::string_view csvText);

// Quotes any text so that it fits one cell.
std::string GetJsonStringWithCsvFormat(std::string_view json);

// For authoring tables.
void DebugOutputGrid(const Grid& grid);
void SaveCSV(const std::map<std::string, std::string>& keysData, const std::string& path);
void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName);

} // namespace CSVReader
