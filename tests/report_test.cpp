// The report file: GBK text, layout, the save dialogs and the overwrite
// question, compared byte for byte with golden files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "fake_services.h"
#include "report/gbk.h"
#include "report/report_writer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeServices;
using Answer = common::Services::Answer;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string golden(const char* name) { return readFile(fs::path(GOLDEN_DIR) / name); }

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

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("report_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        sheet.load();
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    std::string path(const char* name) const { return (dir / name).string(); }
    void press() { sheet.userClicked(bending::ctl::writeReport); }
};

TEST_F(BendingReport, BeforeAnyCalculation) {
    services.savePaths = {path("结构抗弯加固计算书")};
    press();
    ASSERT_EQ(services.saveRequests.size(), 1u);
    EXPECT_EQ(services.saveRequests[0].initialName, "结构抗弯加固计算书");
    EXPECT_EQ(services.saveRequests[0].fileType, ".doc");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(readFile(path("结构抗弯加固计算书.doc")), golden("bending_empty.doc"));
}

TEST_F(BendingReport, AfterTheDefaultCalculation) {
    sheet.userClicked(bending::ctl::calculate);
    services.savePaths = {path("梁一.doc")};  // the extension is not doubled
    press();
    EXPECT_EQ(readFile(path("梁一.doc")), golden("bending_default.doc"));
    EXPECT_FALSE(fs::exists(path("梁一.doc.doc")));
}

TEST_F(BendingReport, OverwriteQuestion) {
    const std::string old = "old report\r\n";
    const std::string existing = path("a.doc");
    sheet.userClicked(bending::ctl::calculate);
    const std::string report = golden("bending_default.doc");

    // Cancel: nothing written anywhere.
    std::ofstream(existing, std::ios::binary) << old;
    services.savePaths = {path("a")};
    services.answers = {Answer::Cancel};
    press();
    EXPECT_EQ(services.questions, std::vector<std::string>{"计算书已存在,是否覆盖？"});
    EXPECT_EQ(readFile(existing), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // No: the report goes after the content of the file chosen second.
    const std::string second = path("b.doc");
    std::ofstream(second, std::ios::binary) << old;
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
    // A read-only report is left as it was.
    const std::string old = "old report\r\n";
    const std::string locked = path("locked.doc");
    std::ofstream(locked, std::ios::binary) << old;
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    services.savePaths = {path("locked")};
    services.answers = {Answer::Yes};
    press();
    EXPECT_EQ(readFile(locked), old);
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
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
