// The calculation books in Word: the RTF writer, the export command (the
// project dialog, the save dialog, the file), the golden book of each
// sheet's defaults byte for byte, and the book's figures against the
// design's outcome for the verdicts of each sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "book_support.h"
#include "form/dialog_texts.h"
#include "form/focus_rules.h"
#include "numbers/units.h"
#include "report/book.h"
#include "report/rtf.h"

#ifndef _WIN32
#include <unistd.h>
#else
#include <process.h>
// On Windows the POSIX getpid is taken from _getpid, so Folder builds its name the same way on
// every platform.
#define getpid _getpid
#endif

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using report::figure;
using report::fixed;
using Answer = form::Services::Answer;

// Gives a path's UTF-8 bytes as a std::string, the form in which the sheets' messages carry a
// path, so a message can be compared with the path it names.
std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// A folder of its own for each test, with Chinese characters in its name.
class Folder {
public:
    // The name joins the process id and the running test's name, so tests and concurrent test
    // processes never share a folder. current_test_info() is null outside a running test, so a
    // Folder may only be made inside a test body.
    Folder() {
        path_ = fs::temp_directory_path() /
                fs::u8path("计算书_" + std::to_string(getpid()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier, interrupted run left under the same name before the folder
        // is made afresh.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        fs::remove_all(path_, ec);
    }
    // u8path reads the UTF-8 literal as UTF-8, so Chinese file names become the right path on
    // Windows as well as POSIX.
    fs::path operator/(const char* name) const { return path_ / fs::u8path(name); }

private:
    // Set once in the constructor; every path handed out lies beneath it.
    fs::path path_;
};

// --- the writer ---

TEST(Rtf, TextAsUnicodeEscapesInTheFontOfItsScript) {
    // A run's fonts for high-ANSI, double-byte and low-ANSI characters.
    const std::string latin = "{\\hich\\af0\\dbch\\af1\\loch\\f0 ", chinese = "{\\hich\\af1\\dbch\\af1\\loch\\f1 ";
    // Each case is UTF-8 input and the RTF run expected for it. Characters at or above 0x8000 go
    // out as signed 16-bit numbers: 计 is 0x8BA1 = 35745, and 35745 − 65536 = −29791. 😀 is U+1F600,
    // which splits into the surrogates 0xD83D and 0xDE00, written as −10179 and −8704. A change of
    // script closes one run and opens another in the other font, as in 宽b.
    const std::pair<const char*, std::string> cases[] = {
        {"b=250", latin + "b=250}"},
        {"梁", chinese + "\\u26753?}"},                 // below 0x8000: as it is
        {"计算", chinese + "\\u-29791?\\u31639?}"},    // 计 = U+8BA1: the signed 16-bit form
        {"f{c}\\", latin + "f\\{c\\}\\\\}"},         // RTF's own characters escaped
        {"ζ×√²", latin + "\\u950?\\u215?\\u8730?\\u178?}"},
        {"宽b", chinese + "\\u23485?}" + latin + "b}"},
        {"“计算”", chinese + "\\u8220?\\u-29791?\\u31639?\\u8221?}"},
        {"😀", latin + "\\u-10179?\\u-8704?}"},        // beyond the basic plane: two surrogates
        {"a\nb", latin + "a\\line b}"},
    };
    // The input is streamed with a failure so that the message names the case.
    for (const auto& [utf8, rtf] : cases) EXPECT_EQ(report::rtf::escaped(utf8), rtf) << utf8;
}

TEST(Rtf, FormulaRuns) {
    using report::rtf::Run;
    using Shift = Run::Shift;
    // Letters inside $…$ are italic, a character after _ is a subscript and one after ^ is a
    // superscript. Digits and other signs stay upright. Neighbouring pieces with the same style
    // merge, so the text after one formula joins the upright 10 of the next, as "′/2)，10". A
    // backslash before a dollar sign gives a literal $.
    const std::vector<Run> runs = report::rtf::runs("按 $M_u = f_c b x′(h − x′/2)$，$10^6$ N·mm，\\$");
    const std::vector<Run> expected = {
        {"按 ", false, Shift::None}, {"M", true, Shift::None},       {"u", false, Shift::Sub},
        {" = ", false, Shift::None}, {"f", true, Shift::None},       {"c", false, Shift::Sub},
        {" ", false, Shift::None},   {"b", true, Shift::None},       {" ", false, Shift::None},
        {"x", true, Shift::None},    {"′(", false, Shift::None},     {"h", true, Shift::None},
        {" − ", false, Shift::None}, {"x", true, Shift::None},       {"′/2)，10", false, Shift::None},
        {"6", false, Shift::Super},  {" N·mm，$", false, Shift::None},
    };
    EXPECT_EQ(runs, expected);
    // Braces group a subscript of several characters, and plain() drops every formula mark,
    // leaving the characters only.
    EXPECT_EQ(report::rtf::plain("$ε_{f0} = α_f M_{0k}$"), "εf0 = αf M0k");
    // What the user types shows as typed.
    for (const char* typed : {"A$B_1^2", "\\$x$", "$"})
        EXPECT_EQ(report::rtf::plain(report::rtf::literal(typed)), typed) << typed;
}

TEST(Rtf, DocumentIsAsciiA4WithPageFields) {
    report::rtf::Document d("工程名称：甲");
    d.title("标题");
    d.table({1000, 2000}, {{"符号", "数值"}, {"$b$", "250"}});
    const std::string text = d.text();
    // Every non-ASCII character must have gone out as an escape. Among the pieces checked next are
    // A4 paper of 11906 by 16838 twips (210 by 297 mm), 1417-twip (2.5 cm) margins, a header, and
    // a footer with PAGE and NUMPAGES fields.
    for (const char c : text) ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "a byte beyond ASCII";
    for (const char* part : {"{\\rtf1\\ansi", "\\paperw11906\\paperh16838", "\\margl1417\\margr1417\\margt1417\\margb1417",
                             "Times New Roman;", "\\'cb\\'ce\\'cc\\'e5", "{\\header", "{\\footer",
                             "{\\field{\\*\\fldinst {\\f0  PAGE }}", "{\\field{\\*\\fldinst {\\f0  NUMPAGES }}",
                             "\\trhdr", "\\cellx", "\\row"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // The document ends with a line end.
    EXPECT_EQ(text.back(), '\n');
    // rtfText skips the fields' \* instructions but keeps their results, so the footer reads as
    // page 1 of 1. Each \cell adds " | ", the last cell of a row included, and the formula $b$
    // reads as plain b.
    const std::string read = rtfText(text);
    EXPECT_NE(read.find("工程名称：甲"), std::string::npos);
    EXPECT_NE(read.find("第 1 页 共 1 页"), std::string::npos);
    EXPECT_NE(read.find("b | 250 | "), std::string::npos);
}

// ".rtf" is added unless the chosen name already ends in it, in either case, so a ".doc" name gets
// ".rtf" appended. The proposed name is the member name plus the book suffix, the suffix alone for
// an empty member, and / and * become _.
TEST(BookPath, RtfAppendedOnlyWhenMissingAndProposedName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/a", "/tmp/a.rtf"}, {"/tmp/a.rtf", "/tmp/a.rtf"}, {"/tmp/a.RTF", "/tmp/a.RTF"},
        {"/tmp/a.doc", "/tmp/a.doc.rtf"}};
    for (const auto& [chosen, target] : cases) EXPECT_EQ(report::bookPath(chosen), target);
    EXPECT_EQ(report::proposedBookName("KL-1"), "KL-1计算书.rtf");
    EXPECT_EQ(report::proposedBookName(""), "计算书.rtf");
    EXPECT_EQ(report::proposedBookName("2/KL*3"), "2_KL_3计算书.rtf");
}

// --- the project dialog ---

TEST(ProjectDialog, ReadsInOrderOpensWithTheLastAnswersAndClosesAsCancel) {
    // The tab chain runs through the five text boxes and then the two buttons.
    const ui::Form& form = form::projectDialogForm();
    EXPECT_EQ(form.caption, "计算书信息");
    EXPECT_EQ(form::tabChain(form),
              (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text5", "Command1", "Command2"}));
    FakeServices services;
    // The dialog opens with the test project as the last answers given.
    form::ProjectDialog dialog(services, testProject());
    dialog.load();
    EXPECT_EQ(dialog.text(form::project_ctl::checker), "李工");
    EXPECT_EQ(dialog.text(dialog.control("Label4")), "校对");
    // Command1 is the default button, the one Enter presses.
    EXPECT_EQ(dialog.defaultButton()->name, std::string("Command1"));
    dialog.userTextEdited(form::project_ctl::member, "KL-9");
    // Dismissing ends the dialog as a cancel, and the edit made just before is not accepted.
    dialog.dismiss();  // the close box, Escape
    EXPECT_TRUE(dialog.finished());
    EXPECT_FALSE(dialog.accepted());
    // Once the dialog has finished, a click on OK no longer changes its outcome.
    dialog.userClicked(form::project_ctl::ok);  // too late: it has ended
    EXPECT_FALSE(dialog.accepted());
}

// --- the command ---

using BendingCalculated = Calculated<bending::BendingSheet>;

// Exporting needs a calculation that reached a verdict. A sheet never calculated, and one stopped
// at the compression limit, both get only a message.
TEST(BookExport, BeforeAVerdictOnlySaysSo) {
    // Not calculated yet, and a calculation stopped beyond the compression
    // limit (its report has sections, its book no verdict).
    FakeServices services;
    bending::BendingSheet fresh(services);
    fresh.load();
    fresh.exportBook();
    // With 3000 tension bars, no compression bars and a moment of 320, the calculation stops
    // beyond the compression-height limit.
    BendingCalculated beyond(
        {{bending::ctl::tensionBars, "3000"}, {bending::ctl::compressionBars, "0"}, {bending::ctl::momentAfter, "320"}}, {},
        bending::ctl::calculate);
    // That limit message must be the only one, so the refusal checked below is a second, separate
    // message.
    ASSERT_EQ(beyond.services.messages, std::vector<std::string>{"超出界限受压区高度，不能加固"});
    beyond.sheet.exportBook();
    // For both sheets the refusal is the last message, with neither the project dialog nor the
    // save dialog opened.
    for (FakeServices* s : {&services, &beyond.services}) {
        EXPECT_EQ(s->messages.back(), "请先按“计算”完成计算，再生成计算书");
        EXPECT_TRUE(s->dialogs.empty());
        EXPECT_TRUE(s->saveRequests.empty());
    }
}

TEST(BookExport, AsksWhomForRemembersAndProposesTheMembersName) {
    Folder dir;
    BendingCalculated c({}, {}, bending::ctl::calculate);
    // The fake's queued project answer is nullopt, a closed dialog, so the export ends there with
    // no save request.
    c.services.projects = {std::nullopt};  // the dialog closed: nothing more
    c.sheet.exportBook();
    EXPECT_TRUE(c.services.saveRequests.empty());

    // exported() queues the test project and this save path. The name has no extension, so the
    // book is written to "一.rtf".
    c.exported(dir / "一");
    EXPECT_EQ(readBytes(dir / "一.rtf").rfind("{\\rtf1", 0), 0u);
    ASSERT_EQ(c.services.saveRequests.size(), 1u);
    EXPECT_EQ(c.services.saveRequests[0].initialName, "KL-1计算书.rtf");
    EXPECT_EQ(c.services.saveRequests[0].fileType, "Word计算书");
    EXPECT_EQ(c.services.saveRequests[0].pattern, "*.rtf");

    // The next dialog opens with the answers, blanks around them taken away.
    c.services.projects = {form::ProjectInfo{"  工程乙　", "KL-2", "", "", ""}};
    // The save dialog is cancelled here, yet the project answers are still remembered.
    c.services.savePaths = {std::nullopt};
    c.sheet.exportBook();
    // dialogs records the project each dialog opened with. The first opened empty, with nothing
    // remembered yet, and the third with the second's answers.
    ASSERT_EQ(c.services.dialogs.size(), 3u);
    EXPECT_EQ(c.services.dialogs[0], form::ProjectInfo{});
    EXPECT_EQ(c.services.dialogs[2], testProject());
    EXPECT_EQ(c.services.bookProject(), (form::ProjectInfo{"工程乙", "KL-2", "", "", ""}));
    // The proposed file name follows the newly remembered member, KL-2.
    EXPECT_EQ(c.services.saveRequests.back().initialName, "KL-2计算书.rtf");
}

TEST(BookExport, ReplacesOnlyWhenToldAndSaysAFailure) {
    Folder dir;
    BendingCalculated c({}, {}, bending::ctl::calculate);
    const fs::path there = dir / "在.rtf";
    std::ofstream(there, std::ios::binary) << "old";
    // A book already stands at the path. Answering No to the overwrite question leaves the old
    // bytes untouched.
    c.services.answers = {Answer::No};
    EXPECT_EQ(c.exported(there), "old");
    EXPECT_EQ(c.services.questions, std::vector<std::string>{"计算书已存在,是否覆盖？"});
    c.services.answers = {Answer::Yes};
    // Answering Yes replaces the old bytes with a new RTF book.
    EXPECT_EQ(c.exported(there).rfind("{\\rtf1", 0), 0u);

    // The folder does not exist, so writing fails. No file appears, and the message names the path
    // in UTF-8.
    const fs::path nowhere = dir / "无此文件夹" / "书.rtf";
    c.exported(nowhere);
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_EQ(c.services.messages.back(), "计算书保存失败：" + utf8(nowhere));
}

// --- the golden books ---

void expectGolden(const std::string& bytes, const char* name) {
    // GOLDEN_DIR comes from the build. With JIAGU_WRITE_GOLDEN set, the golden file is first
    // rewritten from the new bytes, so the comparison then passes and the file can be kept. On a
    // failure the readable text of the new book is printed to show what changed.
    const fs::path golden = fs::path(GOLDEN_DIR) / name;
    if (std::getenv("JIAGU_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, readBytes(golden)) << name << " differs; its text now:\n" << rtfText(bytes);
}

// Each sheet is calculated from its defaults and exported at the fake clock's time, so its bytes
// can be compared exactly with the golden file.
TEST(BookGolden, DefaultsOfEachSheet) {
    Folder dir;
    BendingCalculated bending({}, {}, bending::ctl::calculate);
    expectGolden(bending.exported(dir / "bending.rtf"), "bending_default_book.rtf");
    Calculated<shear::ShearSheet> shear({}, {}, shear::ctl::calculate);
    expectGolden(shear.exported(dir / "shear.rtf"), "shear_default_book.rtf");
    Calculated<anchorage::AnchorageSheet> anchorage({}, {}, anchorage::ctl::calculate);
    expectGolden(anchorage.exported(dir / "anchorage.rtf"), "anchorage_default_book.rtf");
}

// --- the figures against the outcome ---

// Each text must stand in the book's text, and no mark of a formula
// ($, _, ^) may have been left in it as text.
void expectHolds(const std::string& book, const std::vector<std::string>& texts, const std::string& which) {
    for (const std::string& t : texts) EXPECT_NE(book.find(t), std::string::npos) << which << ": " << t;
    for (const char mark : {'$', '_', '^'}) {
        const std::size_t at = book.find(mark);
        // When a mark is found, up to 60 bytes before it and 80 from there are shown. The min
        // keeps the start from passing below zero when the mark is near the beginning.
        EXPECT_EQ(at, std::string::npos) << which << ": " << book.substr(at == std::string::npos ? 0 : at - std::min<std::size_t>(at, 60), 80);
    }
}

TEST(BookFigures, BendingVerdicts) {
    namespace ctl = bending::ctl;
    struct Case {
        const char* name;
        Boxes boxes;
        bending::Verdict verdict;
        std::vector<std::string> said;  // besides the figures
        // Defaulted to empty, so most cases leave it out.
        std::vector<ui::Ref> clicks = {};
    };
    const Case cases[] = {
        // An important member as the sheet opens: ff 1600, εf 0.007.
        {"defaults", {}, bending::Verdict::Strengthen,
         {"不满足：碳纤维布宽度大于梁宽", "构件类别 | 重要构件", "（高强度I级，单位面积质量 ≤ 300 g/m²，不得采用预浸法生产的材料，重要构件，加固规范表4.3.4-1） | 1600",
          "碳纤维布拉应变设计值（重要构件，加固规范表4.3.4-1） | 0.007", "界限（重要构件）：0.75ξb h0", "HRB400（三级钢）",
          "界限受压区高度 ξb h0", "四舍五入"}},
        {"ordinary member", {}, bending::Verdict::Strengthen,
         {"≤ 梁宽 b = 250 mm，满足", "构件类别 | 一般构件", "界限（一般构件）：0.85ξb h0", "| 2300"},
         {ui::memberName(ctl::memberClass, 1)}},
        {"C50: ffy held at 0.70", {}, bending::Verdict::Strengthen, {"大于 0.70，取 ffy = 0.70 N/mm²"},
         {ui::memberName(ctl::concrete, 13), ui::memberName(ctl::memberClass, 1)}},
        {"wider than the beam", {{ctl::momentAfter, "230"}}, bending::Verdict::Strengthen,
         {"不满足：碳纤维布宽度大于梁宽，请增加层数或厚度", "计算提示：碳纤维布宽度大于梁宽，请增加层数或厚度"}},
        {"x = 2a", {{ctl::tensionBars, "400"}, {ctl::compressionBars, "0"}, {ctl::momentBefore, "50"}, {ctl::momentAfter, "80"}},
         bending::Verdict::Strengthen, {"取 x′ = 2a = 50 mm", "取 x = 2a = 50 mm", "ψf > 1.0，取 ψf = 1.0"}},
        {"not needed", {{ctl::momentAfter, "190"}}, bending::Verdict::NotNeeded, {"< 1.0，满足，无需加固"}},
        {"x′ at ζb·h0", {{ctl::tensionBars, "3000"}, {ctl::compressionBars, "0"}, {ctl::momentAfter, "200"}},
         bending::Verdict::NotNeeded,
         {"取 x′ = ξb h0 = 245.88 mm", "Mu = fc b x′(h0 − x′/2) + fy′As′(h0 − a) = ", "= 309.47 kN·m"}},
        {"too large", {{ctl::tensionBars, "400"}, {ctl::compressionBars, "0"}, {ctl::momentBefore, "50"}, {ctl::momentAfter, "95"}},
         bending::Verdict::TooLarge, {"> 1.4，不满足，弯矩过大"}},
        // (As − As')·fy/(fc·b) beyond double: the book gives the bound.
        {"x′ beyond the arithmetic",
         {{ctl::beamWidth, "4.93264401603389E-193"}, {ctl::tensionBars, "400"}, {ctl::compressionBars, std::string(250, '9')}},
         bending::Verdict::TooLarge, {") < −10308 mm", "x′ < −10308 mm ≤ 2a = 50 mm"}},
        // A capacity of almost nothing: M/Mu beyond double.
        {"Mu of almost nothing", {{ctl::tensionBars, "8.90029543402881E-308"}}, bending::Verdict::TooLarge,
         {"M/Mu = 220/0.00 > 10308 > 1.4"}},
    };
    // Each case gets its own folder and a freshly calculated sheet.
    for (const Case& k : cases) {
        Folder dir;
        BendingCalculated c(k.boxes, k.clicks, ctl::calculate);
        const std::string book = rtfText(c.exported(dir / "b.rtf"));
        // bookData() holds the input, outcome and result texts the book was written from, so the
        // figures below are derived from the same values the book used.
        const std::optional<bending::BookData> data = c.sheet.bookData();
        ASSERT_TRUE(data) << k.name;
        const bending::Outcome& out = data->out;
        const bending::Input& in = data->in;
        ASSERT_EQ(out.verdict, k.verdict) << k.name;
        // Mu is held in internal units; dividing by units::kNm gives kN·m, written with two
        // decimals as the book prints it.
        const std::string Mu = fixed(out.Mu / units::kNm, 2);
        // The ratio is not finite when Mu is next to nothing, as in the last case. The book then
        // writes " > 10308" instead of a value.
        const double ratio = in.M * units::kNm / out.Mu;
        std::vector<std::string> figures = {
            "h0 = h − a = " + figure(in.h) + " − " + figure(in.a) + " = " + figure(out.ho) + " mm",
            "= " + fixed(out.zetaBho, 2) + " mm",
            std::isfinite(out.xPrimeComputed) ? "= " + fixed(out.xPrimeComputed, 2) + " mm" : "< −10308 mm",
            "= " + Mu + " kN·m",
            "M/Mu = " + figure(in.M) + "/" + Mu + (std::isfinite(ratio) ? " = " + fixed(ratio, 3) : " > 10308"),
        };
        // Only a book that strengthens shows the fibre design, from x through the bond length. The
        // other verdicts are checked below to have no "bf =" line.
        if (out.verdict == bending::Verdict::Strengthen) {
            figures.insert(figures.end(), {
                "= " + fixed(out.xComputed, 2) + " mm", "= " + fixed(out.xLimit, 2) + " mm",
                "ρ = As/(b x) = " + figure(in.As) + "/(" + figure(in.b) + "×" + fixed(out.x, 2) + ") = " + fixed(out.rho, 4),
                "αf = " + fixed(out.alphaF, 4), ") = " + fixed(out.epsFo, 5),
                "= " + fixed(out.wfComputed, 4), "km = " + fixed(out.km, 2).substr(0, 3),
                "= " + fixed(out.bf, 2) + " mm", "= " + fixed(out.Af, 2) + " mm²",
                "= " + figure(0.4 * in.ft) + " N/mm²", "= " + fixed(out.lc, 2) + " mm",
                "/" + figure(in.epsF) + " = " + fixed(out.wfComputed, 4),
            });
        }
        const bending::ResultTexts& r = data->results;
        figures.insert(figures.end(), {"碳纤维布宽度 | " + r.width, "粘贴延伸长度（即总长度的一半） | " + r.bondLength,
                                       "碳纤维布层数 | " + r.layers, "设计：张工 | 校对：李工 | 审核：王工"});
        figures.insert(figures.end(), k.said.begin(), k.said.end());
        expectHolds(book, figures, k.name);
        if (out.verdict != bending::Verdict::Strengthen) {
            EXPECT_EQ(book.find("bf ="), std::string::npos) << k.name;
        }
    }
}

TEST(BookFigures, ShearVerdicts) {
    namespace ctl = shear::ctl;
    struct Case {
        const char* name;
        Boxes boxes;
        std::vector<ui::Ref> clicks;
        std::vector<std::string> answers;
        shear::Verdict verdict;
        std::vector<std::string> said;
    };
    // Choosing the concentrated or the other load asks for a distance, which the case's answers
    // supply.
    const ui::Option concentrated = ctl::loadType.member(1), other = ctl::loadType.member(0);
    const Case cases[] = {
        {"defaults", {}, {}, {}, shear::Verdict::Strengthen, {"满足。", "可不设置纵向腰压带", "λ = 3"}},
        {"not needed", {{ctl::shearForce, "150"}}, {}, {}, shear::Verdict::NotNeeded, {"< 1.0，满足，无需加固"}},
        {"too large", {{ctl::shearForce, "500"}}, {}, {}, shear::Verdict::TooLarge, {"> 1.0，不满足，剪力过大"}},
        {"concentrated, strips too wide", {}, {concentrated}, {"2000"}, shear::Verdict::Strengthen,
         {"λ = a0/h0 = 2000/475 = 4.2105 > 3，取 λ = 3", "αcv = 1.75/(λ + 1) = 1.75/(3 + 1) = 0.4375", "条带过宽"}},
        {"other load between", {}, {other}, {"1000"}, shear::Verdict::Strengthen, {"线性插值", "ψvb,1.5"}},
        {"clear spacing", {{ctl::shearForce, "175"}}, {}, {}, shear::Verdict::NetSpacingTooWide,
         {"不应大于0.25倍的梁高(125mm)及0.7倍的箍筋间距(140mm)", "计算提示：纤维复合材构造净间距Sfn不满足规范要求"}},
        {"waist strip", {{ctl::beamHeight, "650"}, {ctl::shearForce, "260"}, {ctl::stripSpacing, "400"}}, {}, {},
         shear::Verdict::Strengthen, {"需按照规范增设纵向腰压带"}},
    };
    for (const Case& k : cases) {
        Folder dir;
        Calculated<shear::ShearSheet> c(k.boxes, k.clicks, ctl::calculate, k.answers);
        const std::string book = rtfText(c.exported(dir / "s.rtf"));
        const std::optional<shear::BookData> data = c.sheet.bookData();
        ASSERT_TRUE(data) << k.name;
        const shear::Outcome& out = data->out;
        const shear::Input& in = data->in;
        ASSERT_EQ(out.verdict, k.verdict) << k.name;
        std::vector<std::string> figures = {
            "hw/b = h0/b = " + std::to_string(out.ho) + "/" + std::to_string(in.b) + " = " + fixed(out.hwb, 4),
            "= " + fixed(out.Vmax / units::kN, 2) + " kN",
            "= " + fixed(out.Vcs / units::kN, 2) + " kN",
        };
        // A uniform load uses αcv = 0.7 directly.
        if (in.load == shear::Load::Uniform) figures.push_back("αcv = 0.7");
        // The fibre figures also appear when the clear spacing fails, since that verdict still
        // designs the strips.
        if (out.verdict == shear::Verdict::Strengthen || out.verdict == shear::Verdict::NetSpacingTooWide) {
            figures.insert(figures.end(), {
                out.reduction == shear::Reduction::Between ? "= " + fixed(out.psiVb, 4) : "ψvb = " + figure(out.psiVb),
                "= " + fixed(out.Vbf / units::kN, 2) + " kN", "= " + fixed(out.Af, 2) + " mm²",
                "= " + fixed(out.bf, 2) + " mm，取 " + fixed(out.bf, 0) + " mm", "= " + fixed(out.Sfn, 2) + " mm",
                "V/Vcs = " + figure(in.V) + "/" + fixed(out.Vcs / units::kN, 2),
            });
        }
        const shear::ResultTexts& r = data->results;
        figures.insert(figures.end(), {"碳纤维布宽度 | " + r.width, "纵向腰压带 | " + r.waistStrip});
        figures.insert(figures.end(), k.said.begin(), k.said.end());
        expectHolds(book, figures, k.name);
    }
}

TEST(BookFigures, AnchorageCases) {
    namespace ctl = anchorage::ctl;
    struct Case {
        const char* name;
        Boxes boxes;
        std::vector<ui::Ref> clicks;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"defaults", {}, {}, {"间距类别 A", "ψae = 1.1", "不高于 C30", "= 553 mm", "受拉钢筋锚固长度 | 501mm",
                               "抗拔力设计值 | 113.1KN", "HRB400（三级钢）", "重要非悬挑构件：A级胶", "四舍五入"}},
        {"HRB500, C35", {}, {ui::memberName(ctl::steel, 3), ui::memberName(ctl::concrete, 3)},
         {"HRB500", "ψae = 1.0", "高于 C30 取 1.0"}},
        {"constructional", {}, {ui::memberName(ctl::purpose, 1)}, {"构造植筋取最小锚固长度：受拉 200 mm，受压 216 mm", "= 252 mm"}},
        {"compression", {}, {ui::memberName(ctl::barForce, 1)}, {"受压钢筋锚固长度 | 501mm", "l 为受压锚固长度"}},
        {"class B", {{ctl::barSpacing, "130"}}, {}, {"不同时满足：间距类别 B", "fbd = 3.6"}},
        {"d 25, class C", {{ctl::barDiameter, "25"}, {ctl::barSpacing, "130"}, {ctl::edgeDistance, "65"}},
         {ui::memberName(ctl::member, 2)}, {"间距类别 C", "αspt = 1.1", "d = 25 mm > 22 mm：A级胶", "= 705 mm"}},
        {"ordinary member, tight spacing", {{ctl::barSpacing, "110"}, {ctl::edgeDistance, "55"}},
         {ui::memberName(ctl::member, 2)}, {"一般构件，d ≤ 22 mm", "A级胶或B级胶"}},
        {"C25, least length", {{ctl::barDiameter, "6"}, {ctl::barSpacing, "60"}, {ctl::edgeDistance, "30"}},
         {ui::memberName(ctl::concrete, 0)}, {"ψae = 1.1", "按混凝土 C25"}},
    };
    for (const Case& k : cases) {
        Folder dir;
        Calculated<anchorage::AnchorageSheet> c(k.boxes, k.clicks, ctl::calculate);
        const std::string book = rtfText(c.exported(dir / "a.rtf"));
        const std::optional<anchorage::BookData> data = c.sheet.bookData();
        // With no book data, the sheet's messages are printed to show why the calculation gave
        // none.
        ASSERT_TRUE(data) << k.name << ": " << ::testing::PrintToString(c.services.messages);
        const anchorage::Outcome& out = data->out;
        std::vector<std::string> figures = {
            "fbd = " + fixed(out.fbd, 1), "= " + fixed(out.ls, 2) + " mm", "= " + fixed(out.lengthFactor, 4),
            "ψae = " + fixed(out.seismicFactor, out.seismicFactor == 1.25 ? 2 : 1), "= " + fixed(out.ld, 2) + " mm",
            "= " + fixed(out.minTension, 2) + " mm", "= " + fixed(out.minCompression, 2) + " mm",
            std::to_string(data->thickness) + " mm", "植筋用胶 | " + data->results.adhesive,
            "满足。",
        };
        figures.insert(figures.end(), k.said.begin(), k.said.end());
        // Every anchorage case also expects the shown checks to be met ("满足。").
        expectHolds(book, figures, k.name);
    }
}

}  // namespace
