#include "report/report_writer.h"

#include "numbers/text.h"
#include "report/gbk.h"

namespace report {

using numbers::crlf;

const ReportStyle& bendingStyle() {
    static const ReportStyle style{
        std::string(22, ' ') + "碳 纤 维 加 固 梁 计 算 书", true, 2, "      当前时间:", "结构抗弯加固计算书",
        "新结构抗弯加固计算书", ".doc",
    };
    return style;
}

const ReportStyle& shearStyle() {
    static const ReportStyle style{
        std::string(11, ' ') + "结构抗剪加固计算书", false, 1, "当前时间：", "结构抗剪加固计算书",
        "新结构抗剪加固计算书", "*.doc",
    };
    return style;
}

std::string assemble(const ReportStyle& style, const Sections& sections, const std::string& timeCaption) {
    std::string text = style.titleLine + crlf;
    if (style.emptyLineAfterTitle) text += crlf;
    for (const std::string& section : sections) text += section + crlf;
    for (int i = 0; i < style.emptyLinesAfterBody; ++i) text += crlf;
    text += style.timePrefix + timeCaption + crlf;
    text += banner;
    return text;
}

std::string withSuffix(const std::string& chosen, const std::string& suffix) {
    if (chosen.size() >= suffix.size()) {
        bool same = true;
        for (std::size_t i = 0; i < suffix.size(); ++i) {
            char c = chosen[chosen.size() - suffix.size() + i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = same && c == suffix[i];
        }
        if (same) return chosen;
    }
    return chosen + suffix;
}

std::string targetPath(const std::string& chosen) { return withSuffix(chosen, ".doc"); }

bool calculated(form::Services& services, const Sections& sections) {
    for (const std::string& section : sections)
        if (!section.empty()) return true;
    services.message("请先按“计算”完成计算，再生成计算书");
    return false;
}

void writeReport(form::Services& services, const ReportStyle& style, const std::string& reportText) {
    const auto first = services.saveDialog(style.firstName, style.fileType);
    if (!first) return;
    const std::string bytes = toGbk(reportText + crlf);
    files::FileSystem& files = services.files();
    std::string target = targetPath(*first);
    bool written;
    if (files.exists(target)) {
        switch (services.askYesNoCancel("计算书已存在,是否覆盖？")) {
        case form::Services::Answer::Yes:
            written = files.replace(target, bytes);
            break;
        case form::Services::Answer::No: {
            const auto second = services.saveDialog(style.secondName, style.fileType);
            if (!second) return;
            target = targetPath(*second);
            written = files.append(target, bytes);
            break;
        }
        default:
            return;
        }
    } else {
        written = files.append(target, bytes);
    }
    if (!written) services.message("计算书保存失败：" + target);
}

void printReport(form::Services& services, const ReportStyle& style, const std::string& reportText) {
    services.printReport(style.firstName, reportText);
}

void BeamReport::write(form::Services& services, const std::string& timeCaption) {
    if (!calculated(services, sections_)) return;
    writeReport(services, style_, text(timeCaption));
}

void BeamReport::print(form::Services& services, const std::string& timeCaption) {
    if (!calculated(services, sections_)) return;
    printReport(services, style_, text(timeCaption));
}

}  // namespace report
