#pragma once
// Printing a report: the system's print dialog, then its printable lines
// (report::printableLines: one line per CR LF, the area mark as "²") on A4
// in 宋体 10.5 pt, long lines wrapped, as many pages as it takes.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace win32 {

// A report's printable lines (report::printableLines) wrapped to the width
// (as `fitting` says how many of a line's first characters fit) and cut
// into pages of `linesPerPage`.
std::vector<std::vector<std::wstring>> pagesOf(const std::vector<std::string>& lines, int linesPerPage,
                                               const std::function<size_t(std::wstring_view)>& fitting);

// A sheet of paper as a printer's device context sees it: its resolution,
// its whole size and the offset of the printable area, in device pixels.
struct Paper {
    int dpiX = 0, dpiY = 0;
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
};
Paper paperOf(HDC printer);

// A report set on the pages of a paper: 宋体 10.5 pt, 20 mm margins, one
// line after another at the font's line height, long lines wrapped at the
// right margin, as many lines a page as fit above the bottom margin.
class PrintedPages {
public:
    // Measured with the font in `dc` (the printer's, or one of the same
    // resolution): the printable lines of a report, or of its text.
    PrintedPages(HDC dc, const Paper& paper, const std::vector<std::string>& lines);
    PrintedPages(HDC dc, const Paper& paper, const std::wstring& text);
    ~PrintedPages();
    PrintedPages(const PrintedPages&) = delete;
    PrintedPages& operator=(const PrintedPages&) = delete;

    const std::vector<std::vector<std::wstring>>& pages() const { return pages_; }
    // Draws one page into `dc` (between StartPage and EndPage on a printer).
    void draw(HDC dc, size_t page) const;

    // Where the lines go, in device pixels: the first line's top left, the
    // step from one line to the next, the width and height they keep within.
    int left = 0, top = 0, step = 0, width = 0, height = 0;

private:
    HFONT font_ = nullptr;
    std::vector<std::vector<std::wstring>> pages_;
};

// False when the dialog was cancelled.
bool printWithDialog(HWND owner, const std::wstring& documentName, const std::vector<std::string>& lines);

}  // namespace win32
