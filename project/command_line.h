#pragma once
// The project's work without windows:
//   jiagu --calculate FILE.jgproj [--book OUT.rtf] [--table OUT.csv]
// calculates every member, prints a line per member (its 编号, each result
// as the sheet shows it, then the verdict or the refusal, separated by
// tabs), writes the project's book (dated `now`) and the summary table when
// asked, and ends non-zero when a
// member is refused (1) or a file cannot be read or written (2).
#include <ostream>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "numbers/datetime.h"
#include "project/project.h"

namespace project {

// Whether the arguments (after the program's name) ask for this.
bool asksToCalculate(const std::vector<std::string>& args);
int calculateFromCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                             files::FileSystem& files, const numbers::DateTime& now);

// The summary of every member as CSV, UTF-8 with a byte-order mark, CR LF
// line ends: 构件编号, 类型, 结果一, 结果二, 结论.
std::string summaryTable(const Project& project);

}  // namespace project
