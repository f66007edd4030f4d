/*
 * Builds the project's calculation book as one RTF Document: a cover, a contents table, then one
 * chapter per member. Each member is recalculated here rather than taken from its stored result,
 * so the contents verdicts and any fallback chapter text follow the current inputs. A chapter's
 * body comes from memberBook, which repeats the sheet's own sequence of reading, refusing and
 * calculating and then calls the sheet's book builder. When that gives nothing, the chapter shows
 * the recalculated verdict instead.
 */
#include "project/project_book.h"

#include <optional>

#include "anchorage/anchorage_sheet.h"
#include "bending/bending_sheet.h"
#include "form/dialog_texts.h"
#include "project/project_texts.h"
#include "report/book.h"
#include "report/rtf.h"
#include "shear/shear_sheet.h"

namespace project {

namespace {

using report::rtf::Document;
using report::rtf::literal;

// Year, month and day as plain integers with no zero padding; for example, month 3 gives "3月".
std::string dateText(const numbers::DateTime& t) {
    return std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.day) + "日";
}

// The member's own book, as its sheet exports it; nullopt when its inputs
// give none (refused, or no verdict reached).
std::optional<Document> memberBook(const Member& m, const report::BookHead& head) {
    // fromFields fills why, but it is not used here; a chapter without a book shows the verdict
    // from calculate instead.
    std::string why;
    switch (m.kind) {
    case Kind::Bending: {
        const std::optional<bending::SheetInput> in = bending::fromFields(m.inputs, &why);
        if (!in || bending::refusal(*in)) return std::nullopt;
        const std::optional<bending::BookData> data = bending::bookDataOf(bending::calculate(*in));
        if (!data) return std::nullopt;
        return bending::bookDocument(*data, head);
    }
    case Kind::Shear: {
        const std::optional<shear::SheetInput> in = shear::fromFields(m.inputs, &why);
        if (!in || shear::refusal(*in)) return std::nullopt;
        const std::optional<shear::BookData> data = shear::bookDataOf(shear::calculate(*in));
        if (!data) return std::nullopt;
        return shear::bookDocument(*data, head);
    }
    // Anchorage leaves the switch so that its steps below run; a Kind outside the enum also
    // reaches them.
    case Kind::Anchorage: break;
    }
    const std::optional<anchorage::SheetInput> in = anchorage::fromFields(m.inputs, &why);
    if (!in || anchorage::refusal(*in)) return std::nullopt;
    const anchorage::Calculation c = anchorage::calculate(*in);
    // Mirrors anchorageResult: an unusable calculation gets no book data.
    if (!anchorage::usable(c)) return std::nullopt;
    const std::optional<anchorage::BookData> data = anchorage::bookDataOf(c, in->force);
    if (!data) return std::nullopt;
    return anchorage::bookDocument(*data, head);
}

// Chapters are numbered from 1. The typed member id passes through literal, while the fixed kind
// caption is inserted as it is.
std::string chapterTitle(std::size_t n, const Member& m) {
    return "第" + std::to_string(n) + "章　" + literal(m.id) + "（" + captionOf(m.kind) + "）";
}

// Four empty paragraphs come before the titles and three after. The block table gives 2000 to the
// captions and the rest of the text width to the values. The signature table splits the width into
// thirds by integer division, so a width of 9001 gives 3000 per column and drops the remainder.
void cover(Document& book, const Project& project, const numbers::DateTime& at) {
    const Head& h = project.head;
    for (int i = 0; i < 4; ++i) book.paragraph("");
    book.title(literal(text::shownName(h.project)));
    book.title("混凝土结构加固设计计算书");
    for (int i = 0; i < 3; ++i) book.paragraph("");
    const int width = Document::textWidth;
    book.table({2000, width - 2000},
               {{"工程名称", literal(h.project)},
                {"设计单位", literal(h.unit)},
                {"计算编号", literal(h.number)},
                {"构件数量", std::to_string(project.members.size()) + " 个"},
                {"计算时间", numbers::dateTimeText(at)},
                {"计算软件", form::appTitle}},
               false);
    book.paragraph("");
    const int third = width / 3;
    const std::string date = "日期：" + dateText(at);
    book.table({third, third, third},
               {{"设计：" + literal(h.designer), "校对：" + literal(h.checker), "审核：" + literal(h.approver)},
                {date, date, date}},
               false);
}

}  // namespace

std::string projectBook(const Project& project, const numbers::DateTime& at) {
    const Head& h = project.head;
    // The document's header line carries the project name and the 计算编号.
    Document book("工程名称：" + literal(h.project) + "        计算编号：" + literal(h.number));
    cover(book, project, at);

    book.newPage();
    book.title("目　　录");
    std::vector<std::vector<std::string>> contents = {{"章", "构件编号", "类型", "结论"}};
    // results is filled in member order and read back by the same index i in the chapter loop
    // below, so both loops must walk the members in the same order.
    std::vector<Result> results;
    for (std::size_t i = 0; i < project.members.size(); ++i) {
        const Member& m = project.members[i];
        results.push_back(calculate(m.kind, m.inputs));
        contents.push_back({"第" + std::to_string(i + 1) + "章", literal(m.id), captionOf(m.kind),
                            literal(results.back().verdict)});
    }
    // The first three columns take 1300 + 2200 + 1200 = 4700; the verdict column takes whatever
    // remains of the text width.
    book.table({1300, 2200, 1200, Document::textWidth - 4700}, contents);

    for (std::size_t i = 0; i < project.members.size(); ++i) {
        const Member& m = project.members[i];
        book.newPage();
        book.heading(chapterTitle(i + 1, m));
        // Each chapter gets its own BookHead, with the member id in the second place and the same
        // time `at` for every chapter and for the cover.
        const report::BookHead head{{h.project, m.id, h.designer, h.checker, h.approver}, at};
        if (const std::optional<Document> own = memberBook(m, head)) {
            book.append(*own);
        } else {
            book.paragraph("本构件未能生成计算书：" + literal(results[i].verdict));
        }
    }
    return book.text();
}

// Uses the same shownName of the project name that the cover title uses.
std::string proposedProjectBookName(const Project& project) {
    return report::proposedBookName(text::shownName(project.head.project));
}

}  // namespace project
