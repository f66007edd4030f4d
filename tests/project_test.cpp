// A project of members: each kind calculated without a window as its sheet
// would; the file written and read back the same, a file that is not a
// project (or is cut short, or comes from a newer version) refused with the
// reason, keys of a newer minor version kept; the command line's lines,
// summary table and exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <iterator>

#include "files/file_system.h"
#include "full_disk.h"
#include "project/command_line.h"
#include "project/project_file.h"
#include "project/table.h"

namespace {

using project::Kind;
using project::Member;
using project::Project;

// A path as the file system takes it: UTF-8 on every system.
std::string utf8(const std::filesystem::path& path) {
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

form::Fields with(form::Fields fields, const std::string& key, const std::string& value) {
    for (form::Field& f : fields)
        if (f.key == key) f.value = value;
    return fields;
}

// One member of each kind as the worked examples take them (ordinary
// members), and one the checks refuse.
Project building() {
    Project p;
    p.head = {"某办公楼加固", "某设计院", "JS-2026-01", "张三", "李四", "王五"};
    p.members = {
        {"KL-1", Kind::Bending, with(project::defaultInputs(Kind::Bending), "memberClass", "一般构件"), {}, false},
        {"KL-2", Kind::Shear, with(project::defaultInputs(Kind::Shear), "memberClass", "一般构件"), {}, false},
        {"ZJ-1", Kind::Anchorage, project::defaultInputs(Kind::Anchorage), {}, false},
        {"KL-3", Kind::Bending, with(project::defaultInputs(Kind::Bending), "b", "宽"), {}, false},
    };
    return p;
}

TEST(Project, EachMemberCalculatesAsItsSheet) {
    Project p = building();
    project::calculateAll(p);
    const project::Result expected[] = {
        {{"206.2mm", "646.3mm"}, "需加固", false},
        {{"157mm", "可不设置纵向腰压带"}, "需加固", false},
        {{"501mm", "553mm"}, "A级胶", false},
        {{}, "请输入有效的梁宽", true},
    };
    for (std::size_t i = 0; i < p.members.size(); ++i) EXPECT_EQ(p.members[i].result, expected[i]) << p.members[i].id;
    // Fields that are not a record: the reason, as a refusal.
    form::Fields partial = project::defaultInputs(Kind::Shear);
    partial.pop_back();
    EXPECT_EQ(project::calculate(Kind::Shear, partial).verdict, "输入不完整：no memberClass");
}

TEST(ProjectFile, WrittenAndReadBackTheSame) {
    Project p = building();
    project::calculateAll(p);
    p.members[1].changed = true;
    const std::string text = project::toFile(p);
    const project::Opened opened = project::fromFile(text);
    ASSERT_TRUE(opened.project) << opened.refusal;
    EXPECT_EQ(*opened.project, p);
    EXPECT_EQ(project::toFile(*opened.project, opened.kept), text);
    // Readable keys, each box as typed.
    EXPECT_NE(text.find("\"format\": \"jiagu-project\""), std::string::npos);
    EXPECT_NE(text.find("\"b\": \"250\""), std::string::npos);
    EXPECT_NE(text.find("\"kind\": \"受弯\""), std::string::npos);
}

TEST(ProjectFile, PlainNumbersAndNewerKeysAreTaken) {
    const std::string text = R"({"format": "jiagu-project", "version": "1.3", "note": {"by": "其他程序"},
        "project": {"name": "某工程"},
        "members": [{"id": "KL-9", "kind": "受弯", "colour": "red",
                     "inputs": {"b": 250, "h": 500, "As": 1257, "As2": 509, "M": 220, "a": 25, "M0k": 150,
                                "concrete": "C30", "steel": "三级", "sheetGrade": "高强度I级", "thickness": 0.111,
                                "layers": "一层", "barRows": "单排", "memberClass": "一般构件"}}]})";
    const project::Opened opened = project::fromFile(text);
    ASSERT_TRUE(opened.project) << opened.refusal;
    const Member& m = opened.project->members.front();
    EXPECT_EQ(*form::valueOf(m.inputs, "b"), "250");
    EXPECT_EQ(*form::valueOf(m.inputs, "thickness"), "0.111");
    EXPECT_EQ(project::calculate(m.kind, m.inputs).figures, (std::vector<std::string>{"206.2mm", "646.3mm"}));
    // The keys this version does not know go out again.
    const std::string saved = project::toFile(*opened.project, opened.kept);
    EXPECT_NE(saved.find("\"colour\": \"red\""), std::string::npos);
    EXPECT_NE(saved.find("\"by\": \"其他程序\""), std::string::npos);
}

TEST(ProjectFile, WhatIsNoProjectIsRefusedWithTheReason) {
    const std::string good = project::toFile(building());
    const struct {
        std::string text;
        std::string refusal;
    } cases[] = {
        {"", "文件不完整或已损坏"},
        {"{\"format\": \"something-else\", \"version\": \"1.0\", \"members\": []}", "不是工程文件"},
        {"[1, 2]", "不是工程文件"},
        {"{\"format\": \"jiagu-project\", \"version\": \"2.0\", \"members\": []}",
         "由较新版本的程序保存（版本 2.0），请升级程序后再打开"},
        {"{\"format\": \"jiagu-project\", \"version\": \"1.0\", \"members\": [{\"id\": \"A\", \"kind\": \"受弯\", "
         "\"inputs\": {}}, {\"id\": \"A\", \"kind\": \"植筋\", \"inputs\": {}}]}",
         "构件编号重复：A"},
        {"{\"format\": \"jiagu-project\", \"version\": \"1.0\", \"members\": [{\"id\": \"A\", \"kind\": \"受扭\", "
         "\"inputs\": {}}]}",
         "A的类型“受扭”不是受弯、受剪或植筋"},
    };
    for (const auto& c : cases) EXPECT_EQ(project::fromFile(c.text).refusal, c.refusal) << c.text;
    // Cut at any byte, the file is refused whole, never half read.
    for (std::size_t cut = 0; cut + 2 < good.size(); ++cut)
        ASSERT_FALSE(project::fromFile(std::string_view(good).substr(0, cut)).project) << cut;
}

TEST(ProjectFile, OpenAndSaveNameTheFile) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "jiagu-project-test";
    std::filesystem::create_directories(dir);
    files::LocalFileSystem files;
    const std::string path = utf8(dir / "工程.jgproj");
    EXPECT_EQ(project::save(files, path, building()), std::nullopt);
    EXPECT_EQ(*project::open(files, path).project, building());
    const std::string missing = utf8(dir / "无此文件.jgproj");
    EXPECT_EQ(project::open(files, missing).refusal, "无法打开工程文件 " + missing + "：文件无法读取");
    const std::string nowhere = utf8(dir / "无此文件夹" / "工程.jgproj");
    EXPECT_EQ(project::save(files, nowhere, building()), "工程文件保存失败：" + nowhere);
    std::filesystem::remove_all(dir);
}

const numbers::DateTime clock{2026, 12, 13, 9, 5, 7};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes are those of the golden file (JIAGU_WRITE_GOLDEN=1 writes them).
void expectGolden(const std::string& bytes, const char* name) {
    const std::filesystem::path golden = std::filesystem::path(GOLDEN_DIR) / name;
    if (std::getenv("JIAGU_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, readAll(golden)) << name << " differs";
}

// Each kind's members as a spreadsheet, byte for byte.
TEST(ProjectTable, EachKindsGoldenTable) {
    Project p = building();
    p.members.pop_back();
    project::calculateAll(p);
    expectGolden(project::exportTable(p, Kind::Bending), "project_bending.csv");
    expectGolden(project::exportTable(p, Kind::Shear), "project_shear.csv");
    expectGolden(project::exportTable(p, Kind::Anchorage), "project_anchorage.csv");
}

// A full disk while saving: the old file stays byte for byte, and the
// failure names the file.
TEST(ProjectFile, AFullDiskLeavesTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "the file-size limit of a child process is a Linux test";
#else
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "jiagu-project-full-disk";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    files::LocalFileSystem files;
    const std::string path = utf8(dir / "工程.jgproj");
    Project small = building();
    small.members.resize(1);
    ASSERT_EQ(project::save(files, path, small), std::nullopt);
    const std::string old = *files.read(path);
    for (std::uintmax_t room : {0, 100}) {
        const std::vector<std::string> said = testing_support::onAFullDisk(old.size() + room, [&] {
            const std::optional<std::string> failed = project::save(files, path, building());
            return std::vector<std::string>{failed.value_or("saved")};
        });
        EXPECT_EQ(said, std::vector<std::string>{"工程文件保存失败：" + path}) << room;
        EXPECT_EQ(*files.read(path), old) << room;
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++count;
        EXPECT_EQ(count, 1u) << "nothing is left beside the file";
    }
    std::filesystem::remove_all(dir);
#endif
}

TEST(CommandLine, CalculatesPrintsWritesTheTableAndSaysRefusals) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "jiagu-cli-test";
    std::filesystem::create_directories(dir);
    files::LocalFileSystem files;
    const std::string path = utf8(dir / "b.jgproj"), table = utf8(dir / "汇总.csv");
    ASSERT_EQ(project::save(files, path, building()), std::nullopt);
    std::ostringstream out, err;
    EXPECT_TRUE(project::asksToCalculate({"--calculate", path}));
    EXPECT_EQ(project::calculateFromCommandLine({"--calculate", path, "--table", table}, out, err, files, clock), 1);
    EXPECT_EQ(out.str(),
              "KL-1\t206.2mm\t646.3mm\t需加固\n"
              "KL-2\t157mm\t可不设置纵向腰压带\t需加固\n"
              "ZJ-1\t501mm\t553mm\tA级胶\n"
              "KL-3\t请输入有效的梁宽\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(*files.read(table),
              "\xEF\xBB\xBF构件编号,类型,结果一,结果二,结论\r\n"
              "KL-1,受弯,206.2mm,646.3mm,需加固\r\n"
              "KL-2,受剪,157mm,可不设置纵向腰压带,需加固\r\n"
              "ZJ-1,植筋,501mm,553mm,A级胶\r\n"
              "KL-3,受弯,,,请输入有效的梁宽\r\n");
    // Every member calculated: 0; a file that cannot be opened: 2.
    Project fine = building();
    fine.members.pop_back();
    ASSERT_EQ(project::save(files, path, fine), std::nullopt);
    // The same project is the Windows program's command-line fixture.
    expectGolden(*files.read(path), "project_three.jgproj");
    EXPECT_EQ(project::calculateFromCommandLine({"--calculate", path}, out, err, files, clock), 0);
    EXPECT_EQ(project::calculateFromCommandLine({"--calculate", utf8(dir / "无.jgproj")}, out, err, files, clock), 2);
    EXPECT_EQ(project::calculateFromCommandLine({"--calculate"}, out, err, files, clock), 2);
    // The project's book, ".rtf" added; a book that cannot be written: 2.
    const std::string book = utf8(dir / "工程计算书");
    EXPECT_EQ(project::calculateFromCommandLine({"--calculate", path, "--book", book}, out, err, files, clock), 0);
    expectGolden(*files.read(book + ".rtf"), "project_book.rtf");
    err.str("");
    const std::string nowhere = utf8(dir / "无此文件夹" / "书.rtf");
    EXPECT_EQ(project::calculateFromCommandLine({"--calculate", path, "--book", nowhere}, out, err, files, clock), 2);
    EXPECT_EQ(err.str(), "计算书保存失败：" + nowhere + "\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
