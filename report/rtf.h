#pragma once
// A calculation book as a Word document (RTF) that Word and WPS open as a
// document: A4, margins of 25 mm, 宋体 for Chinese and Times New Roman for
// Latin letters, digits and symbols, a header on every page and a footer
// "第 X 页 共 Y 页" from the page fields. Every byte is ASCII: the text goes
// as Unicode escapes (\uN? with N as a signed 16-bit number).
//
// Text given to the document is UTF-8 in which "$…$" marks formula runs.
// Inside a formula Latin and Greek letters are symbols, set in italic;
// "_x" or "_{xy}" is a subscript and "^x" or "^{xy}" a superscript (both
// upright); digits, operators and Chinese stand upright. "\$" is a dollar
// sign, in a formula or outside.
#include <string>
#include <string_view>
#include <vector>

namespace report::rtf {

// One stretch of text as the document sets it.
struct Run {
    std::string text;  // UTF-8
    bool italic = false;
    enum class Shift { None, Sub, Super } shift = Shift::None;
    friend bool operator==(const Run&, const Run&) = default;
};
// The runs of a text with "$…$" formulas.
std::vector<Run> runs(std::string_view marked);
// The text a reader sees, marks taken away ("$M_u$" reads "Mu").
std::string plain(std::string_view marked);
// A text given by the user (a project's name) as marked text that shows it
// as typed: its dollar signs escaped.
std::string literal(std::string_view text);

// A UTF-8 text as RTF text: control characters of RTF escaped, every
// character beyond ASCII as \uN? (characters beyond the basic plane as their
// two surrogates), each run in the font of its script.
std::string escaped(std::string_view utf8);

enum class Align { Left, Centre, Right };

class Document {
public:
    // `header` stands at the top of every page.
    explicit Document(std::string_view header);

    // The title, centred and large.
    void title(std::string_view marked);
    // A heading of the book's parts ("一、基本资料").
    void heading(std::string_view marked);
    // A paragraph of body text.
    void paragraph(std::string_view marked, Align align = Align::Left);
    // A formula line, indented: the formula, the figures put in, the result.
    void formula(std::string_view marked);
    // A table: column widths in twips (they add up to the text width at
    // most), rows of cells; the first row is a heading row in bold.
    void table(const std::vector<int>& widths, const std::vector<std::vector<std::string>>& rows,
               bool headingRow = true);

    // Another document's body (a project's book takes each member's book as
    // a chapter; the pages keep this document's header and footer).
    void append(const Document& chapter);
    // The text goes on from a new page.
    void newPage();

    // The whole document.
    std::string text() const;

    // The width between the margins, twips.
    static constexpr int textWidth = 11906 - 2 * 1417;

private:
    void runsOf(std::string_view marked);
    // A paragraph of the body: its RTF paragraph format, then the runs.
    void styledParagraph(std::string_view format, std::string_view marked);
    std::string header_;
    std::string body_;
};

}  // namespace report::rtf
