#include "win32/captions.h"

#include <algorithm>

#include "win32/look.h"

namespace win32 {

namespace {

// A Chinese character, full-width form or CJK punctuation: a line may break
// on either side of it.
bool isWide(wchar_t c) { return c >= 0x2E80 && !(c >= 0xD800 && c <= 0xDFFF); }

// Marks that never begin a line, and marks that never end one.
bool closes(wchar_t c) { return std::wstring_view(L"，。、：；！？）》」』】”’,.:;!?)%").find(c) != std::wstring_view::npos; }
bool opens(wchar_t c) { return std::wstring_view(L"（《「『【“‘(").find(c) != std::wstring_view::npos; }

// A line may break before text[i].
bool breaksBefore(std::wstring_view text, size_t i) {
    const wchar_t before = text[i - 1], at = text[i];
    if (closes(at) || opens(before)) return false;
    return before == L' ' || isWide(before) || isWide(at);
}

int lineAdvance(HDC dc, std::wstring_view text) {
    SIZE size{};
    if (!text.empty()) GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void trimBlanks(std::wstring_view& line) {
    while (!line.empty() && line.back() == L' ') line.remove_suffix(1);
}

// The lines of one paragraph within `width`, or whole when not `wrap`.
void layParagraph(HDC dc, std::wstring_view text, int width, bool wrap, std::vector<std::wstring>& lines) {
    if (!wrap || text.empty()) {
        lines.emplace_back(text);
        return;
    }
    while (!text.empty()) {
        int fit = 0;
        SIZE size{};
        GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), std::max(0, width), &fit, nullptr,
                              &size);
        size_t end = text.size();
        if (static_cast<size_t>(fit) < text.size()) {
            end = 0;
            for (size_t i = static_cast<size_t>(fit); i > 0 && end == 0; --i)
                if (breaksBefore(text, i)) end = i;
            if (end == 0) end = static_cast<size_t>(std::max(1, fit));  // a word wider than the box
        }
        std::wstring_view line = text.substr(0, end);
        trimBlanks(line);
        lines.emplace_back(line);
        text.remove_prefix(end);
        while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
    }
}

}  // namespace

int CaptionLines::width() const {
    return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
}

CaptionLines layCaption(HDC dc, std::wstring_view text, int width, int height) {
    CaptionLines caption;
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    // The em the font was asked for (its cell less its internal leading
    // rounds a pixel up in some faces).
    LOGFONTW asked{};
    GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof(asked), &asked);
    caption.em = std::max(1, asked.lfHeight < 0 ? static_cast<int>(-asked.lfHeight)
                                                : static_cast<int>(tm.tmHeight - tm.tmInternalLeading));
    // The em box from the typographic ascender and descender, which CJK
    // faces set to the square their ideographs are drawn in; else the cell
    // centred on the em.
    caption.baseline = tm.tmAscent - (tm.tmHeight - caption.em) / 2;
    OUTLINETEXTMETRICW otm{};
    otm.otmSize = sizeof(otm);
    if (GetOutlineTextMetricsW(dc, sizeof(otm), &otm)) {
        const int box = otm.otmAscent - otm.otmDescent;
        if (box * 5 > caption.em * 4 && box * 5 < caption.em * 6)
            caption.baseline = (caption.em - box) / 2 + otm.otmAscent;
    }
    const int room = std::max(1, height / caption.em);
    auto lay = [&](bool wrap, int within) {
        caption.lines.clear();
        std::wstring_view rest = text;
        for (;;) {
            const size_t end = rest.find(L'\n');
            std::wstring_view paragraph = rest.substr(0, end);
            if (!paragraph.empty() && paragraph.back() == L'\r') paragraph.remove_suffix(1);
            layParagraph(dc, paragraph, within, wrap, caption.lines);
            if (end == std::wstring_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    };
    // A caption that needs more lines than its box holds is broken as if
    // the box were wider, until it takes the lines there are; its lines are
    // then squeezed across when drawn.
    int across = width;
    lay(room > 1, across);
    for (int widened = 0; room > 1 && static_cast<int>(caption.lines.size()) > room; ++widened) {
        if (widened == 60) {  // lines of their own ("\n") beyond the room: each on one line
            lay(false, across);
            break;
        }
        across += std::max(1, across / 20);
        lay(true, across);
    }
    for (const std::wstring& line : caption.lines) caption.widths.push_back(lineAdvance(dc, line));
    return caption;
}

void drawCaption(HDC dc, const CaptionLines& caption, const RECT& area, bool centre, bool middle) {
    const int areaWidth = area.right - area.left, areaHeight = area.bottom - area.top;
    if (areaWidth <= 0 || areaHeight <= 0) return;
    const double down = caption.height() > areaHeight ? static_cast<double>(areaHeight) / caption.height() : 1.0;
    const int top = area.top + (middle && down == 1.0 ? (areaHeight - caption.height()) / 2 : 0);
    const int savedAlign = static_cast<int>(SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP));
    const int savedMode = SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < caption.lines.size(); ++i) {
        const std::wstring& line = caption.lines[i];
        const int width = caption.widths[i];
        const double across = width > areaWidth ? static_cast<double>(areaWidth) / width : 1.0;
        const int left = area.left + (centre && across == 1.0 ? (areaWidth - width) / 2 : 0);
        const int baseline = caption.baseline + static_cast<int>(i) * caption.em;
        if (across == 1.0 && down == 1.0) {
            TextOutW(dc, left, top + baseline, line.c_str(), static_cast<int>(line.size()));
            continue;
        }
        // Squeezed: drawn through a transform, as the glyphs' outlines allow.
        const int savedDc = SaveDC(dc);
        SetGraphicsMode(dc, GM_ADVANCED);
        XFORM squeeze{static_cast<FLOAT>(across), 0, 0, static_cast<FLOAT>(down), static_cast<FLOAT>(left),
                      static_cast<FLOAT>(top)};
        ModifyWorldTransform(dc, &squeeze, MWT_LEFTMULTIPLY);
        TextOutW(dc, 0, baseline, line.c_str(), static_cast<int>(line.size()));
        RestoreDC(dc, savedDc);
    }
    SetBkMode(dc, savedMode);
    SetTextAlign(dc, static_cast<UINT>(savedAlign));
}

int optionMark(UINT dpi) { return MulDiv(13, static_cast<int>(dpi), 96); }

RECT captionArea(const ui::Control& c, const RECT& client, UINT dpi) {
    RECT area = client;
    const bool pushLike = c.kind == ui::Kind::Button || (c.kind == ui::Kind::Option && (c.graphical || !c.picture.empty()));
    if (pushLike) {
        const int edge = scaled(30, dpi);
        InflateRect(&area, -edge, -edge);
    } else if (c.kind == ui::Kind::Option) {
        area.left += optionMark(dpi) + MulDiv(4, static_cast<int>(dpi), 96);
    }
    return area;
}

}  // namespace win32
