#pragma once
// Captions set as the windows were laid out for, with the font selected into
// a device context: lines one em apart (the faces that stand in for the Song
// faces carry larger line gaps than 宋体), each line's em box from the
// face's typographic ascender and descender; a caption broken between any
// two Chinese characters or at a blank where its box is high enough for
// another line, else kept on one line. Only a caption larger than its box
// after all this is squeezed to fit.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "form/form_model.h"

namespace win32 {

struct CaptionLines {
    std::vector<std::wstring> lines;
    std::vector<int> widths;  // each line's advance, pixels
    int em = 0;               // from one line to the next, pixels
    int baseline = 0;         // from the top of a line
    int width() const;        // of the widest line
    int height() const { return static_cast<int>(lines.size()) * em; }
};

// `text` laid out within `width` × `height` pixels ("\n" begins a line).
CaptionLines layCaption(HDC dc, std::wstring_view text, int width, int height);

// Draws laid-out lines into `area` with the selected font and text colour:
// centred across when `centre`, centred down when `middle` (else from the
// top); lines wider or taller than the area squeezed into it.
void drawCaption(HDC dc, const CaptionLines& caption, const RECT& area, bool centre, bool middle);

// Where a control's caption is drawn within its client area: a label's
// whole area (clear of its border), a button's within its edge, an option's
// beside its mark.
RECT captionArea(const ui::Control& c, const RECT& client, UINT dpi);

// The side of an option's mark at `dpi`.
int optionMark(UINT dpi);

}  // namespace win32
