/*
 * Reads and writes tables in which a comma or quote inside a cell is escaped. Reading goes from
 * text to rows, from rows to cells and into a Grid that tolerates rows of unequal length.
 * GetJsonStringWithCsvFormat does the escaping that SplitCsvLine undoes. The save functions do not
 * call it, so their callers pass text that is already escaped.
 */
#include "core/text/CSVReader.h"

#include "core/CustomDebug.h"
#include "core/text/StringExtension.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <fmt/core.h>

using namespace engine;
using StringExtension::Replace;

namespace CSVReader {
namespace {

constexpr std::string_view QUOTE = R"(")";
constexpr std::string_view ESCAPED_QUOTE = R"("")";
constexpr std::string_view ESCAPED_COMMA = R"(",")";

std::string Line(std::string_view key, std::string_view value) {
    return fmt::format("{},{}\n", key, value);
}

} // namespace

Grid::Grid(std::vector<std::vector<std::string>> cells) : rows(std::move(cells)) {
    // Reads the member, because the parameter has been moved from.
    for (const std::vector<std::string>& row : rows)
        longestRow = std::max(longestRow, row.size());
}

// The view points into the grid and must not outlive it.
std::optional<std::string_view> Grid::At(std::size_t column, std::size_t row) const {
    if (row >= rows.size() || column >= rows[row].size())
        return std::nullopt;
    return rows[row][column];
}

std::vector<std::string> SplitCsvGridByRows(std::string_view csvText) {
    // A row is dropped wherever the key stands in it, so row numbers in a Grid count only the rows
    // kept. A carriage return before the line feed stays in the row.
    std::vector<std::string> rows;
    for (const std::string_view row : Split(csvText, '\n'))
        if (row.find(COMMENT_KEY) == row.npos)
            rows.emplace_back(row);
    return rows;
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
    // Doubled quotes become single before the row is cut. The row x,1","5 then gives the cells x
    // and 1,5: its second comma follows a quote, so it does not separate.
    const std::string row = Replace(line, ESCAPED_QUOTE, QUOTE);
    std::vector<std::string> cells;
    for (std::size_t start = 0, i = 0; i < row.size(); ++i) {
        const bool isLast = i + 1 == row.size();
        // The test for 0 keeps the look back inside the row; a comma that starts a longer row
        // yields an empty first cell.
        const bool isSeparator = row[i] == ',' && (i == 0 || row[i - 1] != '"');
        // The last character closes the last cell, since no comma follows it. An empty row has no
        // characters and so no cells.
        if (isLast || isSeparator) {
            cells.push_back(Replace(row.substr(start, isLast ? row.npos : i - start), ESCAPED_COMMA, ","));
            start = i + 1;
        }
    }
    return cells;
}

Grid SplitCsvGrid(std::string_view csvText) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& row : SplitCsvGridByRows(csvText))
        rows.push_back(SplitCsvLine(row));
    return Grid(std::move(rows));
}

std::string GetJsonStringWithCsvFormat(std::string_view json) {
    // Quotes go first. The other way round, the quotes put around a comma would be doubled as well
    // and no longer mark it.
    return Replace(Replace(json, QUOTE, ESCAPED_QUOTE), ",", ESCAPED_COMMA);
}

void DebugOutputGrid(const Grid& grid) {
    for (std::size_t row = 0; row < grid.Rows(); ++row) {
        // Skips rows with an empty or missing first cell, among them the extra row that Rows()
        // counts.
        if (grid.At(0, row).value_or("").empty())
            continue;
        std::string line;
        // Columns() counts one extra too, so a,b in a grid two cells wide is logged as "a, b, , ".
        for (std::size_t column = 0; column < grid.Columns(); ++column)
            line.append(grid.At(column, row).value_or("")).append(", ");
        CustomDebug::Log(line);
    }
}

void SaveCSV(const std::map<std::string, std::string>& keysData, const std::string& path) {
    std::string text;
    // The map hands out its keys in sorted order, so the lines are sorted too.
    for (const auto& [key, value] : keysData)
        text += Line(key, value);
    WriteFile(path, text);
}

void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName) {
    const std::string path = fmt::format("Assets/Resources/Texts/{}.csv", fileName);
    // Writes the whole file again with the line at its end; a file that cannot be read counts as
    // empty. Existing text has to end in a line feed, or the new line joins its last row.
    WriteFile(path, ReadFile(path).value_or("") + Line(key, value));
}

} // namespace CSVReader
