#pragma once
// Printing a report: the system's print dialog, then the text on A4 in
// 宋体 10.5 pt, one line per CR LF, long lines wrapped, as many pages as it
// takes; the area mark U+E010 printed as "²".
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace win32 {

// The text's lines wrapped to `width` (as `measure` says how many of a
// line's first characters fit) and cut into pages of `linesPerPage`.
std::vector<std::vector<std::wstring>> pagesOf(std::wstring text, int linesPerPage,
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
    // resolution).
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
bool printWithDialog(HWND owner, const std::wstring& documentName, const std::wstring& text);

}  // namespace win32
