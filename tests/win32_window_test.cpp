// Drives the Windows program as a user would, from outside, under Wine
// (cmake/wine-window-test.sh): the menu found by its title, 碳纤维加固 then
// 梁抗弯加固 pressed, 计  算 pressed on the bending sheet, the width and the
// bond length read back, every window closed and the program's end awaited.
// The controls are found by the rule of win32/control_ids.h from the same
// layout tables. Also checks that the windows are laid out at the DPI
// asked for.
//
//   win32_window_test.exe DPI [--shots FOLDER]
// With --shots, pictures of the windows it passes are written to FOLDER as
// BMP files.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_sheet.h"
#include "menu/menu.h"
#include "menu/menu_controls.h"
#include "rebar_area/rebar_area_sheet.h"
#include "shear/shear_controls.h"
#include "shear/shear_legends.h"
#include "shear/shear_sheet.h"
#include "win32/control_ids.h"
#include "win32/look.h"
#include "win32/wide.h"

namespace {

int failures = 0;
std::wstring shots;

void fail(const std::string& what) {
    std::printf("FAILED: %s\n", what.c_str());
    std::fflush(stdout);
    ++failures;
}

std::wstring textOf(HWND hwnd) {
    wchar_t buffer[512] = {};
    SendMessageW(hwnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

HWND waitForWindow(const ui::Form& form, int milliseconds = 30000) {
    const std::wstring title = win32::widen(form.caption);
    for (int waited = 0; waited < milliseconds; waited += 50) {
        HWND hwnd = FindWindowW(L"JiaguForm", title.c_str());
        if (hwnd && IsWindowVisible(hwnd)) return hwnd;
        Sleep(50);
    }
    fail("window " + form.name + " did not show");
    return nullptr;
}

HWND control(HWND window, const ui::Form& form, const char* name) {
    HWND hwnd = nullptr;
    // The control, or a member of a group box.
    std::pair<int, HWND*> wanted{win32::controlId(form, name), &hwnd};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) {
            auto* f = reinterpret_cast<std::pair<int, HWND*>*>(found);
            if (GetDlgCtrlID(child) != f->first) return TRUE;
            *f->second = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&wanted));
    if (!hwnd) fail(form.name + "." + name + " not found");
    return hwnd;
}

void expectText(HWND hwnd, const std::string& name, const std::string& expected) {
    const std::string got = win32::narrow(textOf(hwnd));
    if (got != expected) fail(name + " reads \"" + got + "\", not \"" + expected + "\"");
}

void press(HWND window, const ui::Form& form, const char* name, const std::string& caption) {
    HWND button = control(window, form, name);
    if (!button) return;
    expectText(button, form.name + "." + name, caption);
    if (!IsWindowVisible(button)) fail(form.name + "." + name + " is hidden");
    SendMessageW(button, BM_CLICK, 0, 0);
}

// The window's client area and one control at the DPI asked for.
void expectScaled(HWND window, const ui::Form& form, const char* name, UINT dpi) {
    RECT client;
    GetClientRect(window, &client);
    if (client.right != win32::scaled(form.width, dpi) || client.bottom != win32::scaled(form.height, dpi))
        fail(form.name + " client area " + std::to_string(client.right) + "x" + std::to_string(client.bottom));
    RECT box;
    GetWindowRect(control(window, form, name), &box);
    for (const ui::Control& c : form.controls)
        if (c.name() == name && (box.right - box.left != win32::scaled(c.width, dpi) ||
                                 box.bottom - box.top != win32::scaled(c.height, dpi)))
            fail(form.name + "." + name + " is " + std::to_string(box.right - box.left) + " wide");
}

// A picture of the window as the screen shows it, as a 24-bit BMP.
void shoot(HWND window, const std::wstring& name) {
    if (shots.empty()) return;
    Sleep(400);  // painted
    RECT r;
    GetWindowRect(window, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    SelectObject(dc, old);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = w;
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    const DWORD row = static_cast<DWORD>((w * 3 + 3) & ~3);
    std::string pixels(row * static_cast<DWORD>(h), '\0');
    GetDIBits(dc, bitmap, 0, static_cast<UINT>(h), pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(file) + sizeof(info) + pixels.size()), 0, 0,
                          sizeof(file) + sizeof(info)};
    if (FILE* out = _wfopen((shots + L"\\" + name + L".bmp").c_str(), L"wb")) {
        std::fwrite(&file, sizeof(file), 1, out);
        std::fwrite(&info, sizeof(info), 1, out);
        std::fwrite(pixels.data(), 1, pixels.size(), out);
        std::fclose(out);
    }
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

// Opens `form` by pressing `button` of `from`, takes its picture and closes it.
void visit(HWND from, const ui::Form& fromForm, const char* button, const ui::Form& form) {
    HWND control = ::control(from, fromForm, button);
    if (!control) return;
    SendMessageW(control, BM_CLICK, 0, 0);
    if (HWND window = waitForWindow(form, 5000)) {
        shoot(window, win32::widen(form.name));
        PostMessageW(window, WM_CLOSE, 0, 0);
        // Wine without a window manager waits a second for the window to go.
        for (int waited = 0; IsWindow(window) && waited < 5000; waited += 50) Sleep(50);
        if (IsWindow(window)) fail(form.name + " stays after WM_CLOSE");
    }
}

// Every window the menu reaches, for its picture: the rebar-area tool from
// the bending sheet, the shear sheet and its legends, the anchorage sheet,
// About; the bending sheet is open on entry and the menu on return.
void tour(HWND sheet) {
    visit(sheet, bending::bendingForm(), bending::ctl::rebarAreaCalculator, rebar_area::rebarAreaForm());
    PostMessageW(sheet, WM_CLOSE, 0, 0);
    const ui::Form& menuForm = menu::menuForm();
    HWND menu = waitForWindow(menuForm);
    if (!menu) return;
    SendMessageW(control(menu, menuForm, menu::ctl::carbonFibre), BM_CLICK, 0, 0);
    SendMessageW(control(menu, menuForm, menu::ctl::shear), BM_CLICK, 0, 0);
    if (HWND shear = waitForWindow(shear::shearForm())) {
        shoot(shear, L"Form4");
        visit(shear, shear::shearForm(), shear::ctl::stripSpacingLegend, shear::uHoopLegendForm());
        visit(shear, shear::shearForm(), shear::ctl::hoopFormLegend, shear::bondingFormLegendForm());
        Sleep(300);
        PostMessageW(shear, WM_CLOSE, 0, 0);
    }
    if (!(menu = waitForWindow(menuForm))) return;
    visit(menu, menuForm, menu::ctl::anchorage, anchorage::anchorageForm());
    Sleep(300);
    // The banner opens About in place of the menu.
    HWND banner = control(menu, menuForm, menu::ctl::banner);
    PostMessageW(banner, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    PostMessageW(banner, WM_LBUTTONUP, 0, 0);
    if (HWND about = waitForWindow(menu::aboutForm(), 5000)) {
        shoot(about, L"form2");
        PostMessageW(about, WM_CLOSE, 0, 0);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const UINT dpi = argc > 1 ? static_cast<UINT>(_wtoi(argv[1])) : 96;
    if (argc > 3 && std::wstring(argv[2]) == L"--shots") shots = argv[3];

    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring program = self;
    program = program.substr(0, program.find_last_of(L"\\/") + 1) + L"jiagu.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("FAILED: jiagu.exe did not start\n");
        return 1;
    }

    const ui::Form& menuForm = menu::menuForm();
    const ui::Form& bendingForm = bending::bendingForm();
    if (HWND menu = waitForWindow(menuForm)) {
        expectScaled(menu, menuForm, menu::ctl::carbonFibre, dpi);
        shoot(menu, L"form1");
        press(menu, menuForm, menu::ctl::carbonFibre, "碳纤维加固");
        shoot(menu, L"form1_carbon_fibre");
        press(menu, menuForm, menu::ctl::bending, "梁抗弯加固");
    }
    if (HWND sheet = failures ? nullptr : waitForWindow(bendingForm)) {
        expectScaled(sheet, bendingForm, bending::ctl::calculate, dpi);
        press(sheet, bendingForm, bending::ctl::calculate, "计  算");
        expectText(control(sheet, bendingForm, bending::ctl::widthResult), "width", "206.2mm");
        expectText(control(sheet, bendingForm, bending::ctl::bondLengthResult), "bond length", "646.3mm");
        shoot(sheet, L"form3_calculated");
        // The menu comes back when the sheet closes; the program ends with it.
        if (shots.empty()) {
            PostMessageW(sheet, WM_CLOSE, 0, 0);
        } else {
            tour(sheet);
        }
        if (HWND menu = waitForWindow(menuForm)) PostMessageW(menu, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, failures ? 0 : 15000) != WAIT_OBJECT_0) {
        if (!failures) fail("jiagu.exe did not end when its last window closed");
        TerminateProcess(process.hProcess, 1);
    }
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    if (!failures && code != 0) fail("jiagu.exe ended with " + std::to_string(code));
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (failures) {
        std::printf("%d failed\n", failures);
    } else {
        std::printf("passed at %u dpi\n", dpi);
    }
    return failures ? 1 : 0;
}
