/*
 * Creates GDI fonts and solid brushes on first request and keeps each handle in a function-local
 * map for the rest of the run.
 */
#include "win32/look.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "win32/wide.h"

namespace win32 {

HFONT fontFor(const ui::Font& font, const ui::Font& fallback, UINT dpi) {
    // A font naming neither family nor size is replaced whole by the fallback, bold included;
    // otherwise each missing part comes from it.
    const ui::Font& f = font.family.empty() && font.points <= 0 ? fallback : font;
    const std::string family = f.family.empty() ? fallback.family : f.family;
    const double points = f.points > 0 ? f.points : fallback.points;
    using Key = std::tuple<std::string, double, bool, UINT>;
    static std::map<Key, HFONT> fonts;
    const Key key{family, points, f.bold, dpi};
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    LOGFONTW lf{};
    // A negative height asks for the character height: 9 points at 144 dpi gives -18.
    lf.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
    lf.lfWeight = f.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfQuality = CLEARTYPE_QUALITY;
    const std::wstring face = widen(family);
    face.copy(lf.lfFaceName, LF_FACESIZE - 1);
    HFONT created = CreateFontIndirectW(&lf);
    fonts.emplace(key, created);
    return created;
}

HBRUSH brushFor(ui::Rgb rgb) {
    static std::map<ui::Rgb, HBRUSH> brushes;
    auto [it, added] = brushes.try_emplace(rgb, nullptr);
    if (added) it->second = CreateSolidBrush(colour(rgb));
    return it->second;
}

}  // namespace win32
