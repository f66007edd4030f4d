/*
 * Prints text lines on a printer chosen in the print dialog. PrintedPages measures the lines at
 * the printer's resolution in a 宋体 font, wraps each to the width inside 20 mm margins and groups
 * them into pages. printWithDialog sends those pages through draw between StartDoc and EndDoc, and
 * aborts the job at the first failed step.
 */
#include "win32/printing.h"

#include <commdlg.h>

#include <algorithm>

#include "report/printable.h"
#include "win32/wide.h"

namespace win32 {

namespace {

constexpr int marginTenthsOfMm = 200;

// The print dialog's printer set up for A4; nullptr on Cancel.
HDC choosePrinter(HWND owner) {
    // A zeroed, moveable DEVMODE asking only for A4, given to the dialog as its starting setup.
    HGLOBAL setup = GlobalAlloc(GHND, sizeof(DEVMODEW));
    if (auto* mode = static_cast<DEVMODEW*>(GlobalLock(setup))) {
        mode->dmSize = sizeof(DEVMODEW);
        mode->dmFields = DM_PAPERSIZE;
        mode->dmPaperSize = DMPAPER_A4;
        GlobalUnlock(setup);
    }
    PRINTDLGW pd{};
    pd.lStructSize = sizeof(pd);
    pd.hwndOwner = owner;
    pd.hDevMode = setup;
    pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
    const BOOL chosen = PrintDlgW(&pd);
    // The dialog's setup handles are freed here; only the device context leaves, for the caller to
    // delete.
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    return chosen ? pd.hDC : nullptr;
}

}  // namespace

std::vector<std::vector<std::wstring>> pagesOf(const std::vector<std::string>& lines, int linesPerPage,
                                               const std::function<size_t(std::wstring_view)>& fitting) {
    std::vector<std::vector<std::wstring>> pages(1);
    auto add = [&](std::wstring line) {
        // At least one line goes to a page, so a height too short for any line does not leave the
        // first page empty.
        if (static_cast<int>(pages.back().size()) >= std::max(1, linesPerPage)) pages.emplace_back();
        pages.back().push_back(std::move(line));
    };
    for (const std::string& text : lines) {
        const std::wstring wide = widen(text);
        std::wstring_view line(wide);
        do {
            // At least one character is taken, so the loop moves on even when nothing fits;
            // fitting 40 of 100 characters gives lines of 40, 40 and 20.
            const size_t fit = line.empty() ? 0 : std::clamp<size_t>(fitting(line), 1, line.size());
            add(std::wstring(line.substr(0, fit)));
            line.remove_prefix(fit);
        } while (!line.empty());
    }
    return pages;
}

Paper paperOf(HDC printer) {
    return {GetDeviceCaps(printer, LOGPIXELSX),     GetDeviceCaps(printer, LOGPIXELSY),
            GetDeviceCaps(printer, PHYSICALWIDTH),  GetDeviceCaps(printer, PHYSICALHEIGHT),
            GetDeviceCaps(printer, PHYSICALOFFSETX), GetDeviceCaps(printer, PHYSICALOFFSETY)};
}

PrintedPages::PrintedPages(HDC dc, const Paper& paper, const std::wstring& text)
    : PrintedPages(dc, paper, report::printableLines(narrow(text))) {}

PrintedPages::PrintedPages(HDC dc, const Paper& paper, const std::vector<std::string>& lines) {
    // There are 254 tenths of a millimetre to the inch: at 600 dpi, 200 × 600 / 254 gives a
    // 472-pixel margin.
    const int marginX = MulDiv(marginTenthsOfMm, paper.dpiX, 254), marginY = MulDiv(marginTenthsOfMm, paper.dpiY, 254);
    // Drawing starts at the printable corner, PHYSICALOFFSET in from the paper's edge, so that
    // offset comes off the margin.
    left = std::max(0, marginX - paper.offsetX);
    top = std::max(0, marginY - paper.offsetY);
    width = paper.width - 2 * marginX;
    height = paper.height - 2 * marginY;
    // 105 / 720 inch is 10.5 points; at 600 dpi the height is -88.
    font_ = CreateFontW(-MulDiv(105, paper.dpiY, 720), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    HGDIOBJ old = SelectObject(dc, font_);
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    step = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
    pages_ = pagesOf(lines, height / step, [dc, this](std::wstring_view line) {
        int fit = 0;
        SIZE size;
        GetTextExtentExPointW(dc, line.data(), static_cast<int>(line.size()), width, &fit, nullptr, &size);
        return static_cast<size_t>(fit);
    });
    SelectObject(dc, old);
}

PrintedPages::~PrintedPages() { DeleteObject(font_); }

void PrintedPages::draw(HDC dc, size_t page) const {
    HGDIOBJ old = SelectObject(dc, font_);  // a new page may reset the device context
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    int y = top;
    for (const std::wstring& line : pages_.at(page)) {
        TextOutW(dc, left, y, line.c_str(), static_cast<int>(line.size()));
        y += step;
    }
    SelectObject(dc, old);
}

bool printWithDialog(HWND owner, const std::wstring& documentName, const std::vector<std::string>& lines) {
    HDC dc = choosePrinter(owner);
    if (!dc) return false;
    {
        // Scoped so the page set's font is deleted before the device context.
        const PrintedPages set(dc, paperOf(dc), lines);
        DOCINFOW doc{};
        doc.cbSize = sizeof(doc);
        doc.lpszDocName = documentName.c_str();
        bool printed = StartDocW(dc, &doc) > 0;
        for (size_t p = 0; printed && p < set.pages().size(); ++p) {
            printed = StartPage(dc) > 0;
            if (printed) set.draw(dc, p);
            printed = printed && EndPage(dc) > 0;
        }
        if (printed) {
            EndDoc(dc);
        } else {
            AbortDoc(dc);
        }
    }
    DeleteDC(dc);
    // True whenever a printer was chosen, even if the job was aborted; false only when the dialog
    // gave no printer.
    return true;
}

}  // namespace win32
