#pragma once
// The members of one kind as a spreadsheet: CSV (UTF-8 with a byte-order
// mark, CR LF line ends, as Excel and WPS open it) with a header row of
// captions, a row of units, then a row per member: 构件编号, its inputs as
// typed and its last result. The same layout reads back (tab-separated rows
// pasted from a spreadsheet too): the header matched by caption or key,
// case and spacing ignored, the units row optional; members added or
// updated by 编号, and nothing imported when any row is refused.
#include <string>
#include <string_view>
#include <vector>

#include "project/project.h"

namespace project {

// A column of a kind's table: its key in the file, its caption, its unit.
struct Column {
    const char* key;
    const char* caption;
    const char* unit;
};
const std::vector<Column>& columnsOf(Kind kind);

// The members of `kind` as CSV.
std::string exportTable(const Project& project, Kind kind);

// What an import did: each refused row with its number (from 1, the header
// being row 1) and why; when any row is refused, the project is unchanged.
struct Imported {
    int added = 0, updated = 0;
    std::vector<std::string> refusals;  // "第3行：…"
};
// Reads CSV (`separator` ',') or pasted rows ('\t') of `kind`'s layout into
// the project.
Imported importTable(Project& project, Kind kind, std::string_view text, char separator = ',');

// Rows pasted from a spreadsheet (tab-separated), read as importTable reads
// them; rows without a header row are taken in the columns of the kind's
// exported table (构件编号 first).
Imported pasteRows(Project& project, Kind kind, std::string_view text);

// The byte-order mark that opens a CSV file, for Excel and WPS to read it
// as UTF-8.
inline constexpr const char* utf8Bom = "\xEF\xBB\xBF";
// A CSV row, CR LF ended: a field quoted when it holds a comma, a quote or
// a line end.
std::string csvRow(const std::vector<std::string>& fields);

// The rows of a CSV or tab-separated text, its fields unquoted.
std::vector<std::vector<std::string>> parseRows(std::string_view text, char separator);

}  // namespace project
