#include "report/printable.h"

namespace report {

namespace {

constexpr std::string_view areaMark = "\xEE\x80\x90";    // U+E010
constexpr std::string_view superscriptTwo = "\xC2\xB2";  // U+00B2 "²"

}  // namespace

std::vector<std::string> printableLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\r' || text[i] == '\n') {
            i += text.compare(i, 2, "\r\n") == 0 ? 2 : 1;
            lines.emplace_back();
        } else if (text.compare(i, areaMark.size(), areaMark) == 0) {
            lines.back() += superscriptTwo;
            i += areaMark.size();
        } else {
            lines.back() += text[i++];
        }
    }
    return lines;
}

}  // namespace report
