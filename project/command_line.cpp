/*
 * Runs a project without windows: it reads the --calculate arguments, opens the named project
 * file, calculates every member and prints one tab-separated line per member, then optionally
 * writes a CSV summary table and a report book. The exit code is 2 for bad arguments, a refused
 * file or a failed save, 1 when any member's result is refused, and 0 otherwise.
 */
#include "project/command_line.h"

#include "project/project_book.h"
#include "project/project_file.h"
#include "report/book.h"
#include "project/table.h"

namespace project {

namespace {

constexpr const char* usage = "用法：jiagu --calculate 工程文件.jgproj [--book 计算书.rtf] [--table 汇总表.csv]";

}  // namespace

// Only the first argument decides, so "--calculate" must come first.
bool asksToCalculate(const std::vector<std::string>& args) { return !args.empty() && args.front() == "--calculate"; }

// A member without a result gets an empty Result, so its row carries blank figures and a blank
// verdict; a result with one figure fills the second column with an empty cell.
std::string summaryTable(const Project& project) {
    std::string table = utf8Bom + csvRow({"构件编号", "类型", "结果一", "结果二", "结论"});
    for (const Member& m : project.members) {
        std::vector<std::string> row = {m.id, captionOf(m.kind)};
        const Result r = m.result.value_or(Result{});
        for (std::size_t i = 0; i < 2; ++i) row.push_back(i < r.figures.size() ? r.figures[i] : std::string());
        row.push_back(r.verdict);
        table += csvRow(row);
    }
    return table;
}

int calculateFromCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                             files::FileSystem& files, const numbers::DateTime& now) {
    std::string path, table, book;
    // Starts at 1 to skip "--calculate"; an unknown flag, a second path, or a flag without a value
    // gives the usage text.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--table" && i + 1 < args.size()) {
            table = args[++i];
        } else if (args[i] == "--book" && i + 1 < args.size()) {
            book = report::bookPath(args[++i]);
        } else if (path.empty() && !args[i].starts_with("--")) {
            path = args[i];
        } else {
            err << usage << '\n';
            return 2;
        }
    }
    if (path.empty()) {
        err << usage << '\n';
        return 2;
    }
    Opened opened = open(files, path);
    if (!opened.project) {
        err << opened.refusal << '\n';
        return 2;
    }
    Project& project = *opened.project;
    calculateAll(project);
    bool refused = false;
    // Every member is printed, even after one is refused.
    for (const Member& m : project.members) {
        out << m.id;
        for (const std::string& figure : m.result->figures) out << '\t' << figure;
        out << '\t' << m.result->verdict << '\n';
        refused = refused || m.result->refused;
    }
    // The table is written after the printout, and a failed table save returns before the book is
    // tried.
    if (!table.empty() && !files.replace(table, summaryTable(project))) {
        err << "汇总表保存失败：" << table << '\n';
        return 2;
    }
    if (!book.empty() && !files.replace(book, projectBook(project, now))) {
        err << "计算书保存失败：" << book << '\n';
        return 2;
    }
    return refused ? 1 : 0;
}

}  // namespace project
