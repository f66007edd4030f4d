// The floor of the Windows program's start: the least any Win32 window pays
// that shows what jiagu.exe's first window shows in text. One window of the
// menu's size and style and with its title, holding as plain statics the
// captions the menu shows once loaded, in the same faces and sizes
// (win32::fontFor) at the same places; no background, picture, icon,
// colour or owner drawing. Same manifest and DPI awareness as jiagu.exe.
#include <windows.h>

#include "bench/quiet_services.h"
#include "menu/menu.h"
#include "win32/look.h"
#include "win32/wide.h"

namespace {

LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = L"JiaguFloor";
    RegisterClassExW(&wc);

    // The captions as the menu's core has them once loaded.
    bench::QuietServices services;
    menu::Menu menu(services);
    menu.load();
    const ui::Form& form = menu.form();

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, wc.lpszClassName, win32::widen(form.caption).c_str(), style,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, nullptr);
    const UINT dpi = GetDpiForWindow(window);
    RECT frame{0, 0, win32::scaled(form.width, dpi), win32::scaled(form.height, dpi)};
    AdjustWindowRectExForDpi(&frame, style, FALSE, WS_EX_CONTROLPARENT, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const ui::Control& c : form.controls) {
        if (!menu.visible(c) || menu.text(c).empty()) continue;
        HWND label = CreateWindowExW(0, L"STATIC", win32::widen(menu.text(c)).c_str(),
                                     WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX, win32::scaled(c.left, dpi),
                                     win32::scaled(c.top, dpi), win32::scaled(c.width, dpi),
                                     win32::scaled(c.height, dpi), window, nullptr, instance, nullptr);
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(win32::fontFor(c.font, form.font, dpi)), FALSE);
    }
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
