#include "report/book.h"

#include "form/dialog_texts.h"
#include "numbers/numeric.h"
#include "report/report_writer.h"

namespace report {

std::string figure(double v) {
    std::string s = numbers::generalForm(v);
    if (s.starts_with(".")) return "0" + s;
    if (s.starts_with("-.")) return "-0" + s.substr(1);
    return s;
}

std::string fixed(double v, int decimals) { return numbers::fixedForm(v, decimals); }

namespace {

// The names as typed, whatever marks they hold.
form::ProjectInfo literal(const form::ProjectInfo& p) {
    return {rtf::literal(p.project), rtf::literal(p.member), rtf::literal(p.designer), rtf::literal(p.checker),
            rtf::literal(p.approver)};
}

}  // namespace

rtf::Document openBook(std::string_view title, const BookHead& head, const std::vector<std::string>& basis) {
    const form::ProjectInfo p = literal(head.project);
    rtf::Document book("工程名称：" + p.project + "        构件编号：" + p.member);
    book.title(title);
    const int half = rtf::Document::textWidth / 2;
    book.table({1400, half - 1400, 1400, half - 1400},
               {{"工程名称", p.project, "构件编号", p.member},
                {"计算时间", numbers::dateTimeText(head.exportedAt), "计算软件", form::appTitle}},
               false);
    book.heading("设计依据");
    int n = 1;
    for (const std::string& code : basis) book.paragraph(std::to_string(n++) + ". " + code);
    return book;
}

void roundingNote(rtf::Document& book) {
    book.paragraph("注：本计算书中的中间值按打印需要四舍五入书写，计算时取未经舍入的数值，"
                   "按书中数字复核时末位可能略有出入。");
}

std::string sheetGradeText(std::string_view grade) {
    return std::string(grade) + "，单位面积质量 ≤ 300 g/m²，不得采用预浸法生产的材料";
}

void signatures(rtf::Document& book, const BookHead& head) {
    const form::ProjectInfo p = literal(head.project);
    book.paragraph("");
    const int third = rtf::Document::textWidth / 3;
    book.table({third, third, third}, {{"设计：" + p.designer, "校对：" + p.checker, "审核：" + p.approver}}, false);
}

std::string proposedBookName(const std::string& member) {
    std::string name = member;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
            c == '|' || (static_cast<unsigned char>(c) < 0x20))
            c = '_';
    return name + form::dialog::bookFileSuffix;
}

std::string bookPath(const std::string& chosen) { return withSuffix(chosen, ".rtf"); }

}  // namespace report
