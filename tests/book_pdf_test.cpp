// The calculation books as Word processors read them: LibreOffice converts
// the book of each sheet's defaults to PDF, and the PDF's text (pdftotext)
// holds the project block, the page footer and every intermediate value of
// the design, as the design's outcome gives them. LibreOffice runs headless
// with a profile of its own under /tmp and within a time limit; a missing
// LibreOffice or pdftotext fails the test, it is never skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "book_support.h"
#include "numbers/units.h"
#include "report/book.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using report::figure;
using report::fixed;

// The text without its blanks and line ends: pdftotext sets blanks between
// Chinese and Latin text as it finds room for them.
std::string squeezed(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\f'; }),
            s.end());
    return s;
}

bool found(const char* program) { return std::system(("command -v " + std::string(program) + " >/dev/null").c_str()) == 0; }

struct Book {
    std::string name;                 // the file's name without ".rtf"
    std::vector<std::string> values;  // each must stand in the PDF's text, after "="
};

class BookPdf : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("jiagu-book-pdf-" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Converts the books to PDF in one run of LibreOffice, and gives the text
    // of each.
    std::vector<std::string> pdfTexts(const std::vector<Book>& books) {
        std::string command = "timeout 300 soffice -env:UserInstallation=file://" + (dir / "profile").string() +
                              " --headless --norestore --convert-to pdf --outdir " + dir.string();
        for (const Book& b : books) command += " " + (dir / (b.name + ".rtf")).string();
        command += " > " + (dir / "soffice.log").string() + " 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_EQ(status, 0) << command << "\n" << readBytes(dir / "soffice.log");
        std::vector<std::string> texts;
        for (const Book& b : books) {
            const fs::path pdf = dir / (b.name + ".pdf");
            const fs::path txt = dir / (b.name + ".txt");
            EXPECT_TRUE(fs::exists(pdf)) << b.name << "\n" << readBytes(dir / "soffice.log");
            EXPECT_EQ(std::system(("pdftotext -enc UTF-8 " + pdf.string() + " " + txt.string()).c_str()), 0);
            texts.push_back(readBytes(txt));
        }
        return texts;
    }
};

TEST_F(BookPdf, LibreOfficeShowsTheProjectThePagesAndEveryIntermediateValue) {
    ASSERT_TRUE(found("soffice")) << "LibreOffice is missing: scripts/setup.sh installs libreoffice-writer-nogui";
    ASSERT_TRUE(found("pdftotext")) << "pdftotext is missing: scripts/setup.sh installs poppler-utils";
    std::vector<Book> books;

    Calculated<bending::BendingSheet> bending({}, {}, bending::ctl::calculate);
    bending.exported(dir / "bending.rtf");
    {
        const bending::BookData d = bending.sheet.bookData().value();
        const bending::Outcome& o = d.out;
        const bending::Input& in = d.in;
        books.push_back({"bending",
                         {fixed(o.Mu / units::kNm, 2) + "kN·m", fixed(o.xPrimeComputed, 2) + "mm",
                          fixed(o.zetaBho, 2) + "mm", fixed(o.xComputed, 2) + "mm", fixed(o.xLimit, 2) + "mm",
                          fixed(o.rho, 4), fixed(o.alphaF, 4), fixed(o.epsFo, 5), fixed(o.wfComputed, 4),
                          fixed(1.16 - in.nf * in.ef * in.tf / 308000, 4), "0.90", fixed(o.Af, 2) + "mm²",
                          fixed(o.bf, 2) + "mm", figure(o.ffy) + "N/mm²", fixed(o.lc, 2) + "mm"}});
    }
    Calculated<shear::ShearSheet> shear({}, {}, shear::ctl::calculate);
    shear.exported(dir / "shear.rtf");
    {
        const shear::BookData d = shear.sheet.bookData().value();
        const shear::Outcome& o = d.out;
        books.push_back({"shear",
                         {fixed(o.hwb, 4), fixed(o.Vmax / units::kN, 2) + "kN", "3", "0.7",
                          fixed(o.Vcs / units::kN, 2) + "kN", figure(o.psiVb), fixed(o.Vbf / units::kN, 2) + "kN",
                          fixed(o.Af, 2) + "mm²", fixed(o.bf, 2) + "mm", fixed(o.Sfn, 2) + "mm"}});
    }
    Calculated<anchorage::AnchorageSheet> anchorage({}, {}, anchorage::ctl::calculate);
    anchorage.exported(dir / "anchorage.rtf");
    {
        const anchorage::BookData d = anchorage.sheet.bookData().value();
        const anchorage::Outcome& o = d.out;
        books.push_back({"anchorage",
                         {fixed(o.fbd, 1) + "N/mm²", fixed(o.diameterFactor, 1), fixed(o.ls, 2) + "mm",
                          fixed(d.in.memberFactor, 2), fixed(o.lengthFactor, 4), fixed(o.seismicFactor, 1),
                          fixed(o.ld, 2) + "mm", fixed(o.minTension, 2) + "mm", fixed(o.minCompression, 2) + "mm",
                          std::to_string(d.thickness) + "mm", fixed(o.pullOut / units::kN, 1) + "kN"}});
    }

    const std::vector<std::string> texts = pdfTexts(books);
    ASSERT_EQ(texts.size(), books.size());
    const form::ProjectInfo p = testProject();
    for (std::size_t i = 0; i < books.size(); ++i) {
        const std::string text = squeezed(texts[i]);
        for (const std::string& block : {p.project, p.member, "设计：" + p.designer, "校对：" + p.checker,
                                         "审核：" + p.approver, std::string("第1页共"), std::string("2026-12-139:05:07")})
            EXPECT_NE(text.find(block), std::string::npos) << books[i].name << ": " << block;
        for (const std::string& value : books[i].values)
            EXPECT_NE(text.find("=" + squeezed(value)), std::string::npos) << books[i].name << ": =" << value;
    }
}

// The project's book (one of each kind) and each kind's table, as golden
// files: LibreOffice opens the book with its cover, contents and chapters
// and pages numbered over the whole, and each table with its Chinese
// captions, units and figures in their cells (UTF-8, commas).
TEST_F(BookPdf, LibreOfficeOpensTheProjectsBookAndTables) {
    ASSERT_TRUE(found("soffice")) << "LibreOffice is missing: scripts/setup.sh installs libreoffice-writer-nogui";
    ASSERT_TRUE(found("pdftotext")) << "pdftotext is missing: scripts/setup.sh installs poppler-utils";
    const fs::path golden(GOLDEN_DIR);
    for (const char* name : {"project_book.rtf", "project_bending.csv", "project_shear.csv", "project_anchorage.csv"})
        fs::copy_file(golden / name, dir / name);
    const std::string profile = " -env:UserInstallation=file://" + (dir / "profile").string() + " --headless --norestore";
    const std::string log = " >> " + (dir / "soffice.log").string() + " 2>&1";
    EXPECT_EQ(std::system(("timeout 300 soffice" + profile + " --convert-to pdf --outdir " + dir.string() + " " +
                           (dir / "project_book.rtf").string() + log)
                              .c_str()),
              0);
    EXPECT_EQ(std::system(("timeout 300 soffice" + profile + " --infilter=CSV:44,34,76 --convert-to pdf --outdir " +
                           dir.string() + " " + (dir / "project_bending.csv").string() + " " +
                           (dir / "project_shear.csv").string() + " " + (dir / "project_anchorage.csv").string() + log)
                              .c_str()),
              0)
        << readBytes(dir / "soffice.log");
    const auto text = [this](const char* name) {
        const fs::path pdf = dir / (std::string(name) + ".pdf"), txt = dir / (std::string(name) + ".txt");
        EXPECT_TRUE(fs::exists(pdf)) << name << "\n" << readBytes(dir / "soffice.log");
        EXPECT_EQ(std::system(("pdftotext -enc UTF-8 " + pdf.string() + " " + txt.string()).c_str()), 0);
        return squeezed(readBytes(txt));
    };

    const std::string book = text("project_book");
    for (const char* expected :
         {"某办公楼加固", "混凝土结构加固设计计算书", "某设计院", "JS-2026-01", "设计：张三", "校对：李四", "审核：王五",
          "日期：2026年12月13日", "第1章", "KL-1（受弯）", "梁正截面受弯加固计算书", "第2章", "KL-2（受剪）",
          "梁斜截面受剪加固计算书", "第3章", "ZJ-1（植筋）", "植筋锚固计算书", "第1页共"})
        EXPECT_NE(book.find(expected), std::string::npos) << expected;
    // Every page says the same number of pages, and there are that many.
    std::vector<int> totals;
    for (std::size_t at = book.find("页共"); at != std::string::npos; at = book.find("页共", at + 1))
        totals.push_back(std::atoi(book.c_str() + at + std::string("页共").size()));
    ASSERT_GT(totals.size(), 3u);
    for (int total : totals) EXPECT_EQ(total, static_cast<int>(totals.size()));

    const struct {
        const char* name;
        std::vector<std::string> cells;
    } tables[] = {
        {"project_bending", {"构件编号", "梁宽", "mm", "kN·m", "KL-1", "206.2mm", "646.3mm", "需加固"}},
        {"project_shear", {"构件编号", "剪力设计值", "kN", "KL-2", "157mm", "可不设置纵向腰压带", "需加固"}},
        {"project_anchorage", {"构件编号", "ZJ-1", "501mm", "553mm", "A级胶"}},
    };
    for (const auto& table : tables) {
        const std::string shown = text(table.name);
        EXPECT_EQ(shown.find("\xEF\xBB\xBF"), std::string::npos) << table.name << ": the byte-order mark shows";
        for (const std::string& cell : table.cells)
            EXPECT_NE(shown.find(squeezed(cell)), std::string::npos) << table.name << ": " << cell;
    }
}

}  // namespace
