#include "report/report_writer.h"

#include "numbers/text.h"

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

bool BeamReport::calculated() const {
    for (const std::string& section : sections_)
        if (!section.empty()) return true;
    return false;
}

}  // namespace report
