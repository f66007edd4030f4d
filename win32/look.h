#pragma once
// Fonts and colours of the windows, for a window's DPI.
#include <windows.h>

#include "form/form_model.h"

namespace win32 {

// Pixels at `dpi` for a length in twips (twips / 15 at 96 dpi).
inline int scaled(int twips, UINT dpi) {
    const long long t = static_cast<long long>(twips) * dpi;
    return static_cast<int>(t >= 0 ? (t + 720) / 1440 : -((-t + 720) / 1440));
}

// The font of a control at `dpi`, by its Chinese name (宋体, 新宋体, 黑体,
// 隶书) and point size; `fallback` where the control names none. Created
// once for each name, size and DPI, and kept for the run.
HFONT fontFor(const ui::Font& font, const ui::Font& fallback, UINT dpi);

inline COLORREF colour(ui::Rgb rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
// A solid brush of that colour, kept for the run.
HBRUSH brushFor(ui::Rgb rgb);

}  // namespace win32
