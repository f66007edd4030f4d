#pragma once
// The pictures of the windows, drawn into PNGs at 100, 125, 150 and 200 %
// when the program was built and kept in its resources.
#include <windows.h>

#include <string>

namespace win32 {

struct Picture {
    HBITMAP bitmap = nullptr;  // 32-bit, alpha premultiplied, top-down
    int width = 0, height = 0;
};

// The picture of asset `name` for `dpi`: its own size × dpi / 96, from the
// raster drawn for the nearest scale at or above it (scaled down where they
// differ). Made once for each name and DPI and kept for the run; empty when
// there is no such asset or it cannot be read.
const Picture& picture(const std::string& name, UINT dpi);

// An opaque picture kept in the program as raw pixels (the first window's
// background), for `dpi`: its rows straight from the program's image, no
// copy made. Empty (no bits) when `name` is not kept so at `dpi`, or has
// pixels that are not opaque.
struct Pixels {
    const void* bits = nullptr;  // 32-bit BGRA, rows from the top
    int width = 0, height = 0;
};
Pixels opaquePixels(const std::string& name, UINT dpi);

// Copies the `width` × `height` pixels at (fromX, fromY) of `p` to (x, y).
void drawPixels(HDC dc, const Pixels& p, int x, int y, int fromX, int fromY, int width, int height);

// Draws a picture with its transparency at (x, y).
void drawPicture(HDC dc, const Picture& p, int x, int y);

}  // namespace win32
