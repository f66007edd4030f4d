// A kind's members as a spreadsheet and back: the CSV a project writes
// reads back as the same members; a table typed or pasted elsewhere is
// matched by caption or key and adds or updates members by 编号; a refused
// row is said with its row number and nothing is imported.
#include <gtest/gtest.h>

#include "project/table.h"

namespace {

using project::Kind;
using project::Member;
using project::Project;

Project twoBeams() {
    Project p;
    form::Fields second = project::defaultInputs(Kind::Bending);
    second.front().value = "300";
    p.members = {{"KL-1", Kind::Bending, project::defaultInputs(Kind::Bending), {}, false},
                 {"ZJ-1", Kind::Anchorage, project::defaultInputs(Kind::Anchorage), {}, false},
                 {"KL-2", Kind::Bending, second, {}, false}};
    project::calculateAll(p);
    return p;
}

TEST(ProjectTable, ExportsAKindAndReadsItBack) {
    const Project p = twoBeams();
    const std::string csv = project::exportTable(p, Kind::Bending);
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF构件编号,梁宽,梁高,受拉钢筋面积,"));
    EXPECT_NE(csv.find("\r\n,mm,mm,mm²,mm²,kN·m,mm,kN·m,,,,mm,,,,,,\r\n"), std::string::npos);
    EXPECT_NE(csv.find("KL-2,300,500,1257,509,220,25,150,C30,三级,高强度I级,0.111,一层,单排,重要构件,"),
              std::string::npos);
    EXPECT_EQ(csv.find("ZJ-1"), std::string::npos);
    // Read into an empty project: the same members, inputs as they were.
    Project empty;
    const project::Imported imported = project::importTable(empty, Kind::Bending, csv);
    EXPECT_TRUE(imported.refusals.empty()) << imported.refusals.front();
    EXPECT_EQ(imported.added, 2);
    ASSERT_EQ(empty.members.size(), 2u);
    EXPECT_EQ(empty.members[1].inputs, p.members[2].inputs);
    // Read into the same project: nothing changes.
    Project same = p;
    EXPECT_EQ(project::importTable(same, Kind::Bending, csv).updated, 0);
    EXPECT_EQ(same, p);
}

TEST(ProjectTable, PastedRowsMatchByCaptionOrKeyAndUpdateByNumber) {
    Project p = twoBeams();
    // Keys and captions in any case and spacing, no units row, tabs.
    const std::string pasted = "构件 编号\tM\t混凝土强度等级\n"
                               "KL-1\t260\tC35\n"
                               "KL-9\t180\tC25\n";
    const project::Imported imported = project::importTable(p, Kind::Bending, pasted, '\t');
    EXPECT_TRUE(imported.refusals.empty());
    EXPECT_EQ(imported.updated, 1);
    EXPECT_EQ(imported.added, 1);
    EXPECT_EQ(*form::valueOf(p.members[0].inputs, "M"), "260");
    EXPECT_EQ(*form::valueOf(p.members[0].inputs, "concrete"), "C35");
    EXPECT_TRUE(p.members[0].changed);
    // A new member takes the sheet's defaults for the columns not given.
    EXPECT_EQ(p.members.back().id, "KL-9");
    EXPECT_EQ(*form::valueOf(p.members.back().inputs, "b"), "250");
    EXPECT_EQ(*form::valueOf(p.members.back().inputs, "M"), "180");
}

TEST(ProjectTable, ARefusedRowImportsNothing) {
    const Project before = twoBeams();
    Project p = before;
    const std::string csv = "构件编号,混凝土强度等级,\"钢筋级别\"\r\n"
                            "KL-1,C40,二级\r\n"
                            "KL-5,C99,三级\r\n"
                            ",C30,三级\r\n"
                            "ZJ-1,C30,三级\r\n";
    const project::Imported imported = project::importTable(p, Kind::Bending, csv);
    EXPECT_EQ(imported.refusals, (std::vector<std::string>{"第3行：concrete: C99", "第4行：没有构件编号",
                                                           "第5行：ZJ-1已是植筋构件"}));
    EXPECT_EQ(imported.added + imported.updated, 0);
    EXPECT_EQ(p, before);
    EXPECT_EQ(project::importTable(p, Kind::Bending, "梁宽,梁高\r\n250,500\r\n").refusals,
              std::vector<std::string>{"第1行：表头没有构件编号"});
}

TEST(ProjectTable, QuotedFieldsAndLineEnds) {
    EXPECT_EQ(project::parseRows("\xEF\xBB\xBF" "a,\"b,c\",\"say \"\"hi\"\"\"\r\nx,\"two\nlines\",\n", ','),
              (std::vector<std::vector<std::string>>{{"a", "b,c", "say \"hi\""}, {"x", "two\nlines", ""}}));
    EXPECT_EQ(project::parseRows("1\t2", '\t'), (std::vector<std::vector<std::string>>{{"1", "2"}}));
}

}  // namespace
