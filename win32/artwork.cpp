/*
 * Builds the windows' pictures from PNG resources for a given DPI and draws them. For each name
 * and DPI, `target` picks the resource drawn for the nearest scale at or above the DPI and a size
 * taken from the 100 % PNG's header. `make` first tries raw premultiplied pixels kept under
 * `<id>_PIXELS`. Failing that, it decodes the PNG through WIC, scales it when the sizes differ,
 * converts it to premultiplied BGRA and copies it into a top-down DIB section. `picture` and
 * `opaquePixels` keep their results in static maps, so each name and DPI is worked out once per
 * run.
 */
#include "win32/artwork.h"

#include <wincodec.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>

#include "win32/wide.h"

namespace win32 {

namespace {

// Releases a COM interface when it goes out of scope.
template <class T> struct Com {
    T* p = nullptr;
    ~Com() {
        if (p) p->Release();
    }
    T** out() { return &p; }
    T* operator->() const { return p; }
};

IWICImagingFactory* factory() {
    // Made on first use and kept for the run. If creation fails the null is kept too, and `decode`
    // then refuses every PNG.
    static IWICImagingFactory* made = [] {
        IWICImagingFactory* f = nullptr;
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(&f));
        return f;
    }();
    return made;
}

// The bytes of resource `id` (RT_RCDATA), or none.
std::basic_string_view<BYTE> resourceBytes(const std::wstring& id) {
    HRSRC found = FindResourceW(nullptr, id.c_str(), MAKEINTRESOURCEW(10));
    // Resources are looked up in the executable's own module; a missing one yields an empty view.
    if (!found) return {};
    return {static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found))), SizeofResource(nullptr, found)};
}

// A PNG's size in pixels, read from its header chunk, which comes first.
bool pngSize(std::basic_string_view<BYTE> png, UINT& width, UINT& height) {
    constexpr BYTE start[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Needs the 8-byte signature, the IHDR length (13) and type, then width at byte 16 and height
    // at byte 20, both big-endian. For example, bytes 00 00 01 E0 at offset 16 give a width of
    // 480.
    if (png.size() < 24 || png.substr(0, sizeof(start)) != std::basic_string_view<BYTE>(start, sizeof(start)))
        return false;
    auto bigEndian = [&](size_t at) {
        return UINT{png[at]} << 24 | UINT{png[at + 1]} << 16 | UINT{png[at + 2]} << 8 | UINT{png[at + 3]};
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return true;
}

// The first frame of a PNG. The decoder is named: left to find one for the
// bytes, WIC would try each decoder it knows.
bool decode(std::basic_string_view<BYTE> png, IWICBitmapFrameDecode** frame) {
    if (png.empty() || !factory()) return false;
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    // The chain stops at the first failing step, and `frame` is only filled when every step
    // succeeds. The caller owns the frame it receives.
    return SUCCEEDED(factory()->CreateStream(stream.out())) &&
           SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), static_cast<DWORD>(png.size()))) &&
           SUCCEEDED(factory()->CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.out())) &&
           SUCCEEDED(decoder->Initialize(stream.p, WICDecodeMetadataCacheOnDemand)) &&
           SUCCEEDED(decoder->GetFrame(0, frame));
}

// A 32-bit DIB section `width` by `height` pixels, its rows from the top.
HBITMAP dibSection(UINT width, UINT height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    // A negative height makes the DIB top-down, the row order WIC copies and the raw pixels are
    // stored in.
    info.bmiHeader.biHeight = -static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

std::wstring resourceId(const std::string& name, int percent) {
    // For example, "logo" at 125 gives L"LOGO_125".
    std::wstring id = widen(name) + L"_" + std::to_wstring(percent);
    for (wchar_t& c : id) c = static_cast<wchar_t>(towupper(c));
    return id;
}

// The pixels of a picture kept raw (resource <id>_PIXELS, win32/png_pixels.py:
// width, height, then premultiplied BGRA rows from the top), if it is kept
// so and has that size: the first window's background, shown without a
// decoder.
std::basic_string_view<BYTE> rawPixels(const std::wstring& id, UINT width, UINT height) {
    const std::basic_string_view<BYTE> raw = resourceBytes(id + L"_PIXELS");
    UINT size[2] = {0, 0};
    // The size is read only when at least 8 bytes exist. A 480×320 picture must then be exactly 8
    // + 480·320·4 = 614,408 bytes, or it is treated as not kept raw.
    if (raw.size() >= sizeof(size)) std::memcpy(size, raw.data(), sizeof(size));
    if (size[0] != width || size[1] != height || raw.size() != sizeof(size) + size_t{width} * height * 4) return {};
    return raw.substr(sizeof(size));
}

Picture fromPixels(const std::wstring& id, UINT width, UINT height) {
    const std::basic_string_view<BYTE> raw = rawPixels(id, width, height);
    void* bits = nullptr;
    // A bitmap is made only when raw pixels of exactly the target size were found.
    HBITMAP bitmap = raw.empty() ? nullptr : dibSection(width, height, &bits);
    if (!bitmap) return {};
    std::memcpy(bits, raw.data(), raw.size());
    return {bitmap, static_cast<int>(width), static_cast<int>(height)};
}

// Where asset `name` is drawn for `dpi`: the resource of the nearest scale
// at or above it, and the picture's own size × dpi / 96.
struct Target {
    std::wstring id;
    UINT width = 0, height = 0;
};

bool target(const std::string& name, UINT dpi, Target& t) {
    constexpr int scales[] = {100, 125, 150, 200};
    int percent = 200;
    // The first scale whose DPI (scale × 96 / 100) reaches `dpi` wins. At 120 dpi, 125 × 96 =
    // 12000 ≥ 12000 gives 125 %; at 144 dpi it gives 150 %; above 192 dpi it stays at 200 %.
    for (int s : scales)
        if (s * 96 >= static_cast<int>(dpi) * 100) {
            percent = s;
            break;
        }
    UINT ownWidth = 0, ownHeight = 0;
    // The drawn size comes from the 100 % raster, so every scale lands at the same size. For
    // example, 100×50 at 120 dpi becomes 125×63 (62.5 rounds up).
    if (!pngSize(resourceBytes(resourceId(name, 100)), ownWidth, ownHeight)) return false;
    t = {resourceId(name, percent), static_cast<UINT>(std::lround(ownWidth * dpi / 96.0)),
         static_cast<UINT>(std::lround(ownHeight * dpi / 96.0))};
    return true;
}

Picture make(const std::string& name, UINT dpi) {
    Target t;
    if (!target(name, dpi, t)) return {};
    const UINT width = t.width, height = t.height;
    // Raw pixels skip WIC entirely; the decoder is the fallback.
    if (Picture raw = fromPixels(t.id, width, height); raw.bitmap) return raw;
    Com<IWICBitmapFrameDecode> frame;
    if (!decode(resourceBytes(t.id), frame.out())) return {};
    UINT drawnWidth = 0, drawnHeight = 0;
    frame->GetSize(&drawnWidth, &drawnHeight);
    IWICBitmapSource* source = frame.p;
    Com<IWICBitmapScaler> scaler;
    // The scaler is used only when the chosen raster's own size differs from the target. For
    // example, the 150 % raster shown at 130 dpi is scaled down with Fant interpolation.
    if (drawnWidth != width || drawnHeight != height) {
        if (FAILED(factory()->CreateBitmapScaler(scaler.out())) ||
            FAILED(scaler->Initialize(frame.p, width, height, WICBitmapInterpolationModeFant)))
            return {};
        source = scaler.p;
    }
    Com<IWICFormatConverter> converter;
    if (FAILED(factory()->CreateFormatConverter(converter.out())) ||
        FAILED(converter->Initialize(source, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)))
        return {};
    void* bits = nullptr;
    HBITMAP bitmap = dibSection(width, height, &bits);
    if (!bitmap) return {};
    // The stride is four bytes per pixel with no padding. On failure the bitmap is deleted so that
    // none is left behind.
    if (FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return {};
    }
    return {bitmap, static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

const Picture& picture(const std::string& name, UINT dpi) {
    static std::map<std::pair<std::string, UINT>, Picture> made;
    // The empty entry is inserted before `make` runs, so a picture that fails to build is
    // remembered as empty and not tried again.
    auto [it, added] = made.try_emplace({name, dpi});
    if (added) it->second = make(name, dpi);
    return it->second;
}

Pixels opaquePixels(const std::string& name, UINT dpi) {
    static std::map<std::pair<std::string, UINT>, Pixels> found;
    auto [it, added] = found.try_emplace({name, dpi});
    Target t;
    // A repeat call returns whatever the first call stored. A name with no target leaves its entry
    // empty.
    if (!added || !target(name, dpi, t)) return it->second;
    const std::basic_string_view<BYTE> raw = rawPixels(t.id, t.width, t.height);
    // Any alpha byte below 255 leaves the entry empty. Opaque premultiplied pixels equal straight
    // BGRA, which `drawPixels` copies as is.
    for (size_t alpha = 3; alpha < raw.size(); alpha += 4)
        if (raw[alpha] != 255) return it->second;
    // `bits` point into the loaded resource itself; nothing is copied.
    if (!raw.empty()) it->second = {raw.data(), static_cast<int>(t.width), static_cast<int>(t.height)};
    return it->second;
}

void drawPixels(HDC dc, const Pixels& p, int x, int y, int fromX, int fromY, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = p.width;
    info.bmiHeader.biHeight = -p.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The source and destination rectangles have the same size, so no stretching happens; SRCCOPY
    // writes the pixels with no blending.
    StretchDIBits(dc, x, y, width, height, fromX, fromY, width, height, p.bits, &info, DIB_RGB_COLORS, SRCCOPY);
}

void drawPicture(HDC dc, const Picture& p, int x, int y) {
    if (!p.bitmap) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, p.bitmap);
    // AC_SRC_ALPHA with a constant alpha of 255 blends by each pixel's own alpha, which AlphaBlend
    // takes as premultiplied, the form `make` converts to.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, p.width, p.height, source, 0, 0, p.width, p.height, blend);
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace win32
