// The Windows program's printing without a printer (run under Wine by
// cmake/wine-window-test.sh): the bending sheet's default report, and a
// line longer than a page is wide, set on A4 at 300 dpi by the routine the
// print command uses and drawn into enhanced metafiles, one a page. What the
// metafiles hold is read back: the font (宋体 at 10.5 pt), each line where
// it belongs, every character of the report in its order, the area mark
// drawn as "²", and the pages full but the last.
//
//   win32_printing_test.exe DPI   (the screen's DPI, which changes nothing)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "tests/fake_services.h"
#include "win32/printing.h"
#include "win32/wide.h"

namespace {

int failures = 0;

void expect(bool holds, const std::string& what) {
    if (holds) return;
    std::printf("FAILED: %s\n", what.c_str());
    ++failures;
}

// What one page's metafile draws: the fonts made, the text put down.
struct Drawn {
    struct Text {
        int x, y;
        std::wstring text;
    };
    std::vector<LOGFONTW> fonts;
    std::vector<Text> texts;
};

int CALLBACK record(HDC, HANDLETABLE*, const ENHMETARECORD* r, int, LPARAM data) {
    auto* drawn = reinterpret_cast<Drawn*>(data);
    if (r->iType == EMR_EXTCREATEFONTINDIRECTW) {
        drawn->fonts.push_back(reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(r)->elfw.elfLogFont);
    } else if (r->iType == EMR_EXTTEXTOUTW) {
        const auto* t = reinterpret_cast<const EMREXTTEXTOUTW*>(r);
        const auto* chars = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(r) + t->emrtext.offString);
        drawn->texts.push_back({t->emrtext.ptlReference.x, t->emrtext.ptlReference.y,
                                std::wstring(chars, t->emrtext.nChars)});
    }
    return 1;
}

// The page drawn into a metafile of A4 and read back.
Drawn drawnPage(const win32::PrintedPages& set, size_t page) {
    const RECT a4{0, 0, 21000, 29700};  // hundredths of a millimetre
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, &a4, nullptr);
    set.draw(dc, page);
    HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    Drawn drawn;
    EnumEnhMetaFile(nullptr, metafile, record, &drawn, nullptr);
    DeleteEnhMetaFile(metafile);
    return drawn;
}

}  // namespace

int wmain() {
    testing_support::FakeServices services;
    bending::BendingSheet sheet(services);
    sheet.load();
    sheet.userClicked(bending::ctl::calculate);
    const std::wstring longLine(300, L'碳');
    const std::wstring text = win32::widen(sheet.assembledReport()) + L"\r\n" + longLine;

    // A4 at 300 dpi, the printable area 4 mm in from each edge.
    const win32::Paper a4{300, 300, 2480, 3508, 47, 47};
    HDC measuring = CreateCompatibleDC(nullptr);
    const win32::PrintedPages set(measuring, a4, text);
    const auto& pages = set.pages();
    expect(set.left == 236 - 47 && set.top == 236 - 47, "the margins are not 20 mm");
    expect(set.width == 2480 - 472 && set.height == 3508 - 472, "the lines' area is not A4 within 20 mm");
    const int perPage = set.height / set.step;
    expect(perPage >= 40 && perPage <= 70, "10.5 pt lines on A4 come " + std::to_string(perPage) + " a page");
    expect(pages.size() >= 2, "the report with a long line takes one page");

    // Every character in its order, the line ends and the area mark aside.
    std::wstring wanted, printed;
    for (wchar_t c : text)
        if (c != L'\r' && c != L'\n') wanted += c == L'\uE010' ? L'\u00B2' : c;
    size_t lines = 0, longPieces = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        expect(pages[p].size() <= static_cast<size_t>(perPage), "page " + std::to_string(p + 1) + " overflows");
        expect(p + 1 == pages.size() || pages[p].size() == static_cast<size_t>(perPage),
               "page " + std::to_string(p + 1) + " is not full");
        for (const std::wstring& line : pages[p]) {
            printed += line;
            ++lines;
            if (!line.empty() && line.find_first_not_of(L'碳') == std::wstring::npos) ++longPieces;
        }
    }
    expect(printed == wanted, "the pages do not hold the report as written");
    expect(longPieces >= 2, "the long line is not wrapped");

    // The pages as drawn.
    for (size_t p = 0; p < pages.size(); ++p) {
        const Drawn drawn = drawnPage(set, p);
        const std::string page = "page " + std::to_string(p + 1);
        expect(!drawn.fonts.empty() && std::wstring(drawn.fonts.back().lfFaceName) == L"宋体" &&
                   drawn.fonts.back().lfHeight == -MulDiv(105, 300, 720),
               page + " is not in 宋体 10.5 pt");
        expect(drawn.texts.size() == pages[p].size(), page + ": " + std::to_string(drawn.texts.size()) + " lines drawn");
        for (size_t line = 0; line < std::min(drawn.texts.size(), pages[p].size()); ++line) {
            const Drawn::Text& t = drawn.texts[line];
            expect(t.text == pages[p][line], page + " draws \"" + win32::narrow(t.text) + "\" out of its order");
            expect(t.x == set.left && t.y == set.top + static_cast<int>(line) * set.step,
                   page + " line " + std::to_string(line + 1) + " at " + std::to_string(t.x) + "," +
                       std::to_string(t.y));
        }
    }
    const bool markDrawn = std::any_of(pages.front().begin(), pages.front().end(), [](const std::wstring& l) {
        return l.find(L"受拉钢筋面积:1257mm\u00B2") != std::wstring::npos;
    });
    expect(markDrawn, "the area mark is not printed as ²");
    DeleteDC(measuring);
    std::printf("%zu lines on %zu pages, %d a page; %d failed\n", lines, pages.size(), perPage, failures);
    return failures ? 1 : 0;
}
