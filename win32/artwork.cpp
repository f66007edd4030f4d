#include "win32/artwork.h"

#include <wincodec.h>

#include <cmath>
#include <map>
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
    static IWICImagingFactory* made = [] {
        IWICImagingFactory* f = nullptr;
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(&f));
        return f;
    }();
    return made;
}

// The first frame of the PNG kept as resource `id`.
bool decode(const std::wstring& id, IWICBitmapFrameDecode** frame) {
    HRSRC found = FindResourceW(nullptr, id.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!found || !factory()) return false;
    auto* bytes = static_cast<BYTE*>(LockResource(LoadResource(nullptr, found)));
    const DWORD size = SizeofResource(nullptr, found);
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    return SUCCEEDED(factory()->CreateStream(stream.out())) &&
           SUCCEEDED(stream->InitializeFromMemory(bytes, size)) &&
           SUCCEEDED(factory()->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand,
                                                        decoder.out())) &&
           SUCCEEDED(decoder->GetFrame(0, frame));
}

std::wstring resourceId(const std::string& name, int percent) {
    std::wstring id = widen(name) + L"_" + std::to_wstring(percent);
    for (wchar_t& c : id) c = static_cast<wchar_t>(towupper(c));
    return id;
}

Picture make(const std::string& name, UINT dpi) {
    constexpr int scales[] = {100, 125, 150, 200};
    int percent = 200;
    for (int s : scales)
        if (s * 96 >= static_cast<int>(dpi) * 100) {
            percent = s;
            break;
        }
    UINT ownWidth = 0, ownHeight = 0;
    {
        Com<IWICBitmapFrameDecode> own;
        if (!decode(resourceId(name, 100), own.out())) return {};
        own->GetSize(&ownWidth, &ownHeight);
    }
    Com<IWICBitmapFrameDecode> frame;
    if (!decode(resourceId(name, percent), frame.out())) return {};
    const UINT width = static_cast<UINT>(std::lround(ownWidth * dpi / 96.0));
    const UINT height = static_cast<UINT>(std::lround(ownHeight * dpi / 96.0));
    UINT drawnWidth = 0, drawnHeight = 0;
    frame->GetSize(&drawnWidth, &drawnHeight);
    IWICBitmapSource* source = frame.p;
    Com<IWICBitmapScaler> scaler;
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
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return {};
    if (FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return {};
    }
    return {bitmap, static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

const Picture& picture(const std::string& name, UINT dpi) {
    static std::map<std::pair<std::string, UINT>, Picture> made;
    auto [it, added] = made.try_emplace({name, dpi});
    if (added) it->second = make(name, dpi);
    return it->second;
}

void drawPicture(HDC dc, const Picture& p, int x, int y) {
    if (!p.bitmap) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, p.bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, p.width, p.height, source, 0, 0, p.width, p.height, blend);
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace win32
