#include "report/rtf.h"

#include <cstdint>

namespace report::rtf {

namespace {

// One character of a UTF-8 text: its code point and its bytes. A byte that
// begins no valid sequence stands for U+FFFD.
struct Char {
    char32_t code;
    std::size_t size;
};
Char decode(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return {c, 1};
    const std::size_t size = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (size == 0 || i + size > s.size()) return {0xFFFD, 1};
    char32_t code = c & (0x7F >> size);
    for (std::size_t k = 1; k < size; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return {code, size};
}

bool isLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x0391 && c <= 0x03C9);
}

// Chinese, its punctuation and the full-width forms are set in 宋体; Latin
// letters, digits, Greek and the signs of formulas in Times New Roman.
bool isChinese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x2018 && c <= 0x201F) || c == 0x2026 || c == 0x2014;
}

// Each run names its fonts for all three kinds of character, as Word
// writes them: high-ANSI and low-ANSI characters (Latin, Greek, the signs of
// formulas) in Times New Roman, double-byte characters (Chinese) in 宋体.
constexpr const char* latinFont = "\\hich\\af0\\dbch\\af1\\loch\\f0";
constexpr const char* chineseFont = "\\hich\\af1\\dbch\\af1\\loch\\f1";

void appendUnicode(std::string& out, std::uint16_t unit) {
    out += "\\u";
    out += std::to_string(static_cast<std::int16_t>(unit));
    out += '?';
}

void appendChar(std::string& out, char32_t c) {
    if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c == '\n') {
        out += "\\line ";
    } else if (c == '\t') {
        out += "\\tab ";
    } else if (c >= 0x20 && c < 0x7F) {
        out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
        // Other control characters have no place in a document.
    } else if (c > 0xFFFF) {
        const char32_t v = c - 0x10000;
        appendUnicode(out, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
        appendUnicode(out, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
    } else {
        appendUnicode(out, static_cast<std::uint16_t>(c));
    }
}

// A run, each stretch of one script in a group with its font.
std::string runText(const Run& run) {
    std::string attributes;
    if (run.italic) attributes += "\\i";
    if (run.shift == Run::Shift::Sub) attributes += "\\sub";
    if (run.shift == Run::Shift::Super) attributes += "\\super";
    std::string out;
    std::size_t i = 0;
    while (i < run.text.size()) {
        const bool chinese = isChinese(decode(run.text, i).code);
        out += '{';
        out += attributes;
        out += chinese ? chineseFont : latinFont;
        out += ' ';
        while (i < run.text.size()) {
            const Char c = decode(run.text, i);
            if (isChinese(c.code) != chinese) break;
            appendChar(out, c.code);
            i += c.size;
        }
        out += '}';
    }
    return out;
}

// Paragraph settings every paragraph starts from: 五号 (10.5 pt).
constexpr const char* body = "\\pard\\plain\\fs21";

}  // namespace

std::vector<Run> runs(std::string_view s) {
    std::vector<Run> out;
    auto add = [&out](std::string_view text, bool italic, Run::Shift shift) {
        if (text.empty()) return;
        if (!out.empty() && out.back().italic == italic && out.back().shift == shift) {
            out.back().text += text;
        } else {
            out.push_back({std::string(text), italic, shift});
        }
    };
    bool formula = false;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '$') {
            add("$", false, Run::Shift::None);
            i += 2;
        } else if (s[i] == '$') {
            formula = !formula;
            ++i;
        } else if (formula && (s[i] == '_' || s[i] == '^') && i + 1 < s.size()) {
            const Run::Shift shift = s[i] == '_' ? Run::Shift::Sub : Run::Shift::Super;
            ++i;
            std::size_t end;
            if (s[i] == '{') {
                end = s.find('}', i);
                if (end == std::string_view::npos) end = s.size();
                add(s.substr(i + 1, end - i - 1), false, shift);
                i = end < s.size() ? end + 1 : end;
            } else {
                end = i + decode(s, i).size;
                add(s.substr(i, end - i), false, shift);
                i = end;
            }
        } else if (formula && (s[i] == '{' || s[i] == '}')) {
            ++i;  // grouping only
        } else {
            const Char c = decode(s, i);
            add(s.substr(i, c.size), formula && isLetter(c.code), Run::Shift::None);
            i += c.size;
        }
    }
    return out;
}

std::string plain(std::string_view marked) {
    std::string out;
    for (const Run& run : runs(marked)) out += run.text;
    return out;
}

std::string literal(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '$') out += '\\';
        out += c;
    }
    return out;
}

std::string escaped(std::string_view utf8) { return runText({std::string(utf8), false, Run::Shift::None}); }

Document::Document(std::string_view header) {
    for (const Run& run : runs(header)) header_ += runText(run);
}

void Document::runsOf(std::string_view marked) {
    for (const Run& run : runs(marked)) body_ += runText(run);
}

void Document::styledParagraph(std::string_view format, std::string_view marked) {
    body_ += body;
    body_ += format;
    runsOf(marked);
    body_ += "\\par\n";
}

void Document::title(std::string_view marked) { styledParagraph("\\qc\\sb240\\sa360\\b\\fs32 ", marked); }

void Document::heading(std::string_view marked) { styledParagraph("\\keepn\\sb240\\sa120\\b\\fs24 ", marked); }

void Document::paragraph(std::string_view marked, Align align) {
    const std::string_view place = align == Align::Centre ? "\\qc" : align == Align::Right ? "\\qr" : "\\ql";
    styledParagraph(std::string(place) + "\\sa60\\sl300\\slmult1 ", marked);
}

void Document::formula(std::string_view marked) { styledParagraph("\\li420\\sa60\\sl300\\slmult1 ", marked); }

void Document::table(const std::vector<int>& widths, const std::vector<std::vector<std::string>>& rows,
                     bool headingRow) {
    int total = 0;
    for (const int w : widths) total += w;
    const int left = (textWidth - total) / 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool heading = headingRow && r == 0;
        body_ += "\\trowd\\trgaph85\\trleft" + std::to_string(left);
        if (heading) body_ += "\\trhdr";
        body_ += "\\trkeep\n";
        int edge = left;
        for (const int w : widths) {
            edge += w;
            body_ += "\\clvertalc\\clbrdrt\\brdrs\\brdrw6\\clbrdrl\\brdrs\\brdrw6\\clbrdrb\\brdrs\\brdrw6"
                     "\\clbrdrr\\brdrs\\brdrw6\\cellx" +
                     std::to_string(edge) + "\n";
        }
        // A table stays on one page: each row keeps with the next.
        const bool keep = r + 1 < rows.size();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            body_ += body;
            if (keep) body_ += "\\keepn";
            body_ += heading ? "\\intbl\\qc\\b " : "\\intbl\\ql ";
            if (c < rows[r].size()) runsOf(rows[r][c]);
            body_ += "\\cell\n";
        }
        body_ += "\\row\n";
    }
    // A table ends with its last row; the paragraph after it stands outside.
    body_ += body;
    body_ += "\\sa60\\par\n";
}

void Document::newPage() { body_ += "\\pard\\plain\\page\n"; }

void Document::append(const Document& chapter) { body_ += chapter.body_; }

std::string Document::text() const {
    std::string out =
        "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052\\uc1\n"
        "{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2 Times New Roman;}"
        "{\\f1\\fnil\\fcharset134\\fprq2 \\'cb\\'ce\\'cc\\'e5{\\*\\falt SimSun};}}\n"
        "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1417\\headery850\\footery850\n"
        "\\sectd\\pgwsxn11906\\pghsxn16838\\marglsxn1417\\margrsxn1417\\margtsxn1417\\margbsxn1417"
        "\\headery850\\footery850\n";
    out += "{\\header\\pard\\plain\\qc\\fs18\\brdrb\\brdrs\\brdrw6\\brsp20 " + header_ + "\\par}\n";
    out += "{\\footer\\pard\\plain\\qc\\fs18 " + escaped("第 ") +
           "{\\field{\\*\\fldinst {\\f0  PAGE }}{\\fldrslt {\\f0 1}}}" + escaped(" 页 共 ") +
           "{\\field{\\*\\fldinst {\\f0  NUMPAGES }}{\\fldrslt {\\f0 1}}}" + escaped(" 页") + "\\par}\n";
    out += body_;
    out += "}\n";
    return out;
}

}  // namespace report::rtf
