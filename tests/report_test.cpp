// The report file: GBK text, layout, the save dialogs and the overwrite
// question, compared byte for byte with golden files.
#include <gtest/gtest.h>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "fake_services.h"
#include "full_disk.h"
#include "report/gbk.h"
#include "report/printable.h"
#include "report/report_writer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeServices;
#ifndef _WIN32
using testing_support::onAFullDisk;
#endif
using Answer = form::Services::Answer;

// Paths are UTF-8 in the program. On Windows a std::string path would be
// taken in the ANSI code page, so the tests convert explicitly.
fs::path fromUtf8(const std::string& utf8) { return fs::u8path(utf8); }
std::string toUtf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
std::string readFile(const std::string& utf8) { return readFile(fromUtf8(utf8)); }
void writeFile(const std::string& utf8, const std::string& bytes) {
    std::ofstream(fromUtf8(utf8), std::ios::binary) << bytes;
}

// Read-only as each system has it: no write permission, or the read-only
// attribute.
void setReadOnly(const fs::path& p, bool readOnly) {
#ifdef _WIN32
    const DWORD attributes = ::GetFileAttributesW(p.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(::SetFileAttributesW(p.c_str(), readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                                                         : attributes & ~FILE_ATTRIBUTE_READONLY));
#else
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(p, write, readOnly ? fs::perm_options::remove : fs::perm_options::add);
#endif
}

std::string golden(const char* name) { return readFile(fs::path(GOLDEN_DIR) / name); }

// With JIAGU_RENEW_GOLDEN set, a golden file is written anew from what the
// program writes now (to be read and committed with the change that made it).
void renewGolden(const std::string& written, const char* name) {
    if (!std::getenv("JIAGU_RENEW_GOLDEN")) return;
    std::ofstream(fs::path(GOLDEN_DIR) / name, std::ios::binary) << readFile(written);
}

TEST(Gbk, Table) {
    struct Case {
        const char* utf8;
        std::string gbk;
    };
    const Case cases[] = {
        {"", ""},
        {"Mu=200.22KN.M\r\n", "Mu=200.22KN.M\r\n"},
        {"中", "\xD6\xD0"},
        {"mm\uE010", "mm\xAA\xB1"},            // the private-use mark after the bar areas
        {"≤ζαε", "\xA1\xDC\xA6\xC6\xA6\xC1\xA6\xC5"},
        {"：，", "\xA3\xBA\xA3\xAC"},
        {"😀x", "?x"},                           // beyond GBK
        {"\xE2\x82\xAC", "\x80"},                // the euro sign of code page 936
        {"a\xFF" "b", "a?b"},                    // not UTF-8
        {"\xE4\xB8", "?"},                       // cut-off sequence
        // An overlong form, a surrogate, a code beyond U+10FFFF, five stray
        // continuation bytes (one "?" for at most four bytes).
        {"\xC0\x80|\xED\xA0\x80|\xF4\x90\x80\x80|\x80\x80\xBF\x80\x80", "?|?|?|??"},
        {"\xE4\xB8\x41\xF0\x9F\x98\xE4\xB8\xAD", "?A?\xD6\xD0"},  // sequences cut short by a character
        {"\xE1\xB8\xBF\xE2\xBA\x81", "??"},  // in GB18030 (U+1E3F, U+2E81), not in code page 936
        {"a\xF3\xA0\x80\x81z", "a?z"},         // a tag character
    };
    for (const Case& c : cases) EXPECT_EQ(report::toGbk(c.utf8), c.gbk) << c.utf8;
}

TEST(ReportPath, DocAppendedOnlyWhenMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/a", "/tmp/a.doc"}, {"/tmp/a.doc", "/tmp/a.doc"}, {"/tmp/a.DOC", "/tmp/a.DOC"},
        {"/tmp/a.docx", "/tmp/a.docx.doc"}, {"/tmp/doc", "/tmp/doc.doc"},
    };
    for (const auto& [chosen, target] : cases) EXPECT_EQ(report::targetPath(chosen), target);
}

class BendingReport : public ::testing::Test {
protected:
    fs::path dir;
    FakeServices services;
    bending::BendingSheet sheet{services};

    // Every file case runs in a folder with Chinese characters in its name.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              fromUtf8("计算书_" + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        sheet.load();
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec)) setReadOnly(entry.path(), false);
        fs::remove_all(dir, ec);
    }
    std::string path(const char* name) const { return toUtf8(dir / fromUtf8(name)); }
    std::vector<fs::path> names() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }
    void press() { sheet.userClicked(bending::ctl::writeReport); }
    // The defaults: an important member's sheet wider than the beam, which
    // is said.
    void calculateDefaults() {
        sheet.userClicked(bending::ctl::calculate);
        EXPECT_EQ(services.messages, std::vector<std::string>{"碳纤维布宽度大于梁宽，请增加层数或厚度"});
        services.messages.clear();
    }
};

// Before a calculation the report would hold a title and a date only: it
// is neither written nor printed, and the engineer is told why.
TEST_F(BendingReport, BeforeAnyCalculation) {
    services.savePaths = {path("结构抗弯加固计算书")};
    press();
    sheet.printReport();
    // A calculation refused by its checks writes no section either.
    sheet.userTextEdited(bending::ctl::beamWidth, "");
    sheet.userClicked(bending::ctl::calculate);
    press();
    const std::string first = "请先按“计算”完成计算，再生成计算书";
    EXPECT_EQ(services.messages, (std::vector<std::string>{first, first, "请输入有效的梁宽", first}));
    EXPECT_TRUE(services.saveRequests.empty());
    EXPECT_TRUE(services.printed.empty());
    EXPECT_TRUE(fs::is_empty(dir));

    services.messages.clear();
    sheet.userTextEdited(bending::ctl::beamWidth, "250");
    calculateDefaults();
    press();
    ASSERT_EQ(services.saveRequests.size(), 1u);
    EXPECT_EQ(services.saveRequests[0].initialName, "结构抗弯加固计算书");
    EXPECT_EQ(services.saveRequests[0].fileType, ".doc");
    EXPECT_TRUE(services.messages.empty());
    // Named in Unicode, not in some code page.
    EXPECT_EQ(names(), std::vector<fs::path>{fromUtf8("结构抗弯加固计算书.doc")});
}

TEST_F(BendingReport, AfterTheDefaultCalculation) {
    calculateDefaults();
    services.savePaths = {path("梁一.doc")};  // the extension is not doubled
    press();
    renewGolden(path("梁一.doc"), "bending_default.doc");
    EXPECT_EQ(readFile(path("梁一.doc")), golden("bending_default.doc"));
    EXPECT_FALSE(fs::exists(fromUtf8(path("梁一.doc.doc"))));
}

// Printing sends the very text the report button writes, and writes
// nothing.
TEST_F(BendingReport, PrintedAsWritten) {
    calculateDefaults();
    sheet.printReport();
    ASSERT_EQ(services.printed.size(), 1u);
    EXPECT_EQ(services.printed[0].documentName, "结构抗弯加固计算书");
    EXPECT_EQ(report::toGbk(services.printed[0].text + "\r\n"), golden("bending_default.doc"));
    EXPECT_EQ(services.printed[0].text, sheet.assembledReport());
    EXPECT_TRUE(services.saveRequests.empty());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(fs::is_empty(dir));
}

// The lines a face prints: split at every line end, the area mark shown as
// a superscript two.
TEST(PrintableLines, Table) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n", {"a", ""}},
        {"\r\n\r\n", {"", "", ""}},
        {"a\rb\nc\n\rd", {"a", "b", "c", "", "d"}},
        {"As=1257mm\xEE\x80\x90\r\n\xEE\x80\x90\xEE\x80\x90", {"As=1257mm\xC2\xB2", "\xC2\xB2\xC2\xB2"}},
        {"面积\xEE\x80", {"面积\xEE\x80"}},  // a cut mark stays as it is
    };
    for (const auto& c : cases) EXPECT_EQ(report::printableLines(c.text), c.lines) << c.text;
}

TEST_F(BendingReport, PrintsLineByLineWithTheAreaMarkShown) {
    calculateDefaults();
    const std::string text = sheet.assembledReport();
    const std::vector<std::string> lines = report::printableLines(text);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("受拉钢筋面积:1257mm\xC2\xB2") != std::string::npos; }),
              1);
    EXPECT_EQ(lines.back(), report::banner);
}

TEST_F(BendingReport, OverwriteQuestion) {
    const std::string old = "old report\r\n";
    const std::string existing = path("a.doc");
    calculateDefaults();
    const std::string report = golden("bending_default.doc");

    // Cancel: nothing written anywhere.
    writeFile(existing, old);
    services.savePaths = {path("a")};
    services.answers = {Answer::Cancel};
    press();
    EXPECT_EQ(services.questions, std::vector<std::string>{"计算书已存在,是否覆盖？"});
    EXPECT_EQ(readFile(existing), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // No: the report goes after the content of the file chosen second.
    const std::string second = path("b.doc");
    writeFile(second, old);
    services.savePaths = {path("a"), path("b")};
    services.answers = {Answer::No};
    press();
    EXPECT_EQ(services.saveRequests.back().initialName, "新结构抗弯加固计算书");
    EXPECT_EQ(readFile(existing), old);
    EXPECT_EQ(readFile(second), old + report);

    // No, then Cancel in the second dialog: nothing written.
    services.savePaths = {path("a")};
    services.answers = {Answer::No};
    press();
    EXPECT_EQ(readFile(existing), old);
    EXPECT_EQ(readFile(second), old + report);

    // Yes: the file holds only the new report.
    services.savePaths = {path("a")};
    services.answers = {Answer::Yes};
    press();
    EXPECT_EQ(readFile(existing), report);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(BendingReport, FailuresAreReportedAndLoseNothing) {
    calculateDefaults();
    // A read-only report is left as it was.
    const std::string old = "old report\r\n";
    const std::string locked = path("locked.doc");
    writeFile(locked, old);
    setReadOnly(fromUtf8(locked), true);
    services.savePaths = {path("locked")};
    services.answers = {Answer::Yes};
    press();
    EXPECT_EQ(readFile(locked), old);
    EXPECT_EQ(services.messages, std::vector<std::string>{"计算书保存失败：" + locked});

    // Nor is the report added to it after No.
    services.messages.clear();
    const std::string other = path("other.doc");
    writeFile(other, old);
    services.savePaths = {path("other"), path("locked")};
    services.answers = {Answer::No};
    press();
    EXPECT_EQ(readFile(locked), old);
    EXPECT_EQ(readFile(other), old);
    EXPECT_EQ(services.messages, std::vector<std::string>{"计算书保存失败：" + locked});

    // A folder that does not exist.
    services.messages.clear();
    const std::string missing = path("no/such/folder/r");
    services.savePaths = {missing};
    press();
    EXPECT_EQ(services.messages, std::vector<std::string>{"计算书保存失败：" + missing + ".doc"});

    // Cancel in the first dialog is silent.
    services.messages.clear();
    press();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(names(), (std::vector<fs::path>{"locked.doc", "other.doc"}));
}


// Both ways of writing a report on a full disk: Yes replaces the old report
// through a file beside it, No adds the report to the file chosen second.
// The old files stay byte for byte, nothing else is left in the folder, and
// the failure is reported with its path.
TEST_F(BendingReport, ADiskFullLeavesTheOldReportAndSaysSo) {
#ifdef _WIN32
    GTEST_SKIP() << "the file-size limit of a child process is a Linux test";
#else
    calculateDefaults();
    const std::string old = "old report\r\n";
    const std::string first = path("一.doc"), second = path("二.doc");
    ASSERT_GT(golden("bending_default.doc").size(), 1000u);
    for (std::uintmax_t room : {0, 100}) {
        for (const Answer answer : {Answer::Yes, Answer::No}) {
            SCOPED_TRACE(std::string(answer == Answer::Yes ? "replace" : "append") + ", room " + std::to_string(room));
            writeFile(first, old);
            writeFile(second, old);
            const std::vector<std::string> messages = onAFullDisk(old.size() + room, [&] {
                services.savePaths = {path("一"), path("二")};
                services.answers = {answer};
                press();
                return services.messages;
            });
            const std::string target = answer == Answer::Yes ? first : second;
            EXPECT_EQ(messages, std::vector<std::string>{"计算书保存失败：" + target});
            EXPECT_EQ(readFile(first), old);
            EXPECT_EQ(readFile(second), old);
            EXPECT_EQ(names(), (std::vector<fs::path>{fromUtf8("一.doc"), fromUtf8("二.doc")}));
        }
    }
#endif
}

// The same through the file services alone: the write fails and says so.
TEST_F(BendingReport, ADiskFullFailsTheFileServices) {
#ifdef _WIN32
    GTEST_SKIP() << "the file-size limit of a child process is a Linux test";
#else
    const std::string old = "old report\r\n", report(5000, 'r');
    const std::string file = path("一.doc");
    for (std::uintmax_t room : {0, 100}) {
        for (const bool replace : {true, false}) {
            SCOPED_TRACE(std::string(replace ? "replace" : "append") + ", room " + std::to_string(room));
            writeFile(file, old);
            const std::vector<std::string> answer = onAFullDisk(old.size() + room, [&] {
                files::LocalFileSystem files;
                return std::vector<std::string>{(replace ? files.replace(file, report) : files.append(file, report))
                                                    ? "written"
                                                    : "failed"};
            });
            EXPECT_EQ(answer, std::vector<std::string>{"failed"});
            EXPECT_EQ(readFile(file), old);
            EXPECT_EQ(names(), std::vector<fs::path>{fromUtf8("一.doc")});
        }
    }
    // A file the report would have created is not left behind.
    const std::string fresh = path("三.doc");
    const auto appended = [&](const std::string& to) {
        return std::vector<std::string>{files::LocalFileSystem().append(to, report) ? "written" : "failed"};
    };
    EXPECT_EQ(onAFullDisk(100, [&] { return appended(fresh); }), std::vector<std::string>{"failed"});
    EXPECT_FALSE(fs::exists(fromUtf8(fresh)));
    // Room for all of it: written.
    writeFile(file, old);
    EXPECT_EQ(onAFullDisk(old.size() + report.size(), [&] { return appended(file); }),
              std::vector<std::string>{"written"});
    EXPECT_EQ(readFile(file), old + report);
#endif
}

#ifdef _WIN32
TEST_F(BendingReport, AReportOpenElsewhereIsNotReplaced) {
    calculateDefaults();
    const std::string old = "old report\r\n";
    const std::string held = path("held.doc");
    writeFile(held, old);
    // Another program reads it and lets no one delete or rename it meanwhile.
    const HANDLE other = ::CreateFileW(fromUtf8(held).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    services.savePaths = {path("held")};
    services.answers = {Answer::Yes};
    press();
    ::CloseHandle(other);
    EXPECT_EQ(readFile(held), old);
    EXPECT_EQ(services.messages, std::vector<std::string>{"计算书保存失败：" + held});
    EXPECT_EQ(names(), std::vector<fs::path>{"held.doc"});
}
#endif

}  // namespace
