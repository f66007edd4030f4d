#pragma once
// A report as a face prints it.
#include <string>
#include <string_view>
#include <vector>

namespace report {

// The lines of a report to print, in UTF-8: the text split at each CR LF
// (and at a lone CR or LF), an empty line after a last line end, and the
// area mark U+E010, which only the report file's face draws, as "²".
std::vector<std::string> printableLines(std::string_view text);

}  // namespace report
