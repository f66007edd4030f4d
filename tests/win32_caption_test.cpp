// Every caption of every window of the Windows program lies whole inside its
// control, at the DPI the screen has (run under Wine by
// cmake/wine-window-test.sh at 96, 120, 144 and 192 dpi): the windows are
// opened in this process as the program opens them, and each label's,
// button's and option's caption is laid out as the drawing code lays it
// (win32/captions.h), with the control's own font, in the area the drawing
// code gives it; a text box's text on its line within the box. Hidden pages count as well; the sheets that calculate are
// checked again with their results shown. A caption may be squeezed into
// its box by at most 5 %.
//
//   win32_caption_test.exe DPI
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "anchorage/anchorage_controls.h"
#include "bending/bending_controls.h"
#include "program/composition_root.h"
#include "rebar_area/rebar_area_controls.h"
#include "shear/shear_controls.h"
#include "win32/captions.h"
#include "win32/control_ids.h"
#include "win32/services.h"
#include "win32/wide.h"

namespace {

int failures = 0;
int measured = 0;

// Runs what the program left for later (a window's discarding, an edit's end).
void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void checkCaptions(const ui::Form& form, HWND window, UINT dpi, const char* when) {
    for (const ui::Control& c : form.controls) {
        if (c.kind != ui::Kind::Label && c.kind != ui::Kind::Button && c.kind != ui::Kind::Option &&
            c.kind != ui::Kind::TextBox)
            continue;
        HWND hwnd = win32::controlWindow(window, form, c.name());
        if (!hwnd) {
            std::printf("FAILED: %s.%s has no window\n", form.name.c_str(), c.name().c_str());
            ++failures;
            continue;
        }
        wchar_t buffer[1024] = {};
        GetWindowTextW(hwnd, buffer, 1024);
        const std::wstring text = buffer;
        if (text.empty()) continue;
        RECT client;
        GetClientRect(hwnd, &client);
        HDC dc = GetDC(hwnd);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
        if (c.kind == ui::Kind::TextBox) {
            // A text box's text on its one line, within the box's margins.
            SIZE size{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            SelectObject(dc, old);
            ReleaseDC(hwnd, dc);
            ++measured;
            const LRESULT margins = SendMessageW(hwnd, EM_GETMARGINS, 0, 0);
            const long room = client.right - LOWORD(margins) - HIWORD(margins);
            if (size.cx <= room) continue;
            ++failures;
            std::printf("FAILED at %u dpi, %s, %s.%s \"%s\": %ld px in %ld\n", dpi, when, form.name.c_str(),
                        c.name().c_str(), win32::narrow(text).c_str(), size.cx, room);
            continue;
        }
        const RECT area = win32::captionArea(c, client, dpi);
        const win32::CaptionLines lines =
            win32::layCaption(dc, text, area.right - area.left, area.bottom - area.top);
        SelectObject(dc, old);
        ReleaseDC(hwnd, dc);
        ++measured;
        // A caption a pixel or two larger than its box (the faces standing in
        // for the Song faces under Wine set Latin letters wider) is drawn
        // squeezed by as much, which the eye does not see; more is a fault.
        const int width = lines.width(), height = lines.height();
        const long across = area.right - area.left, down = area.bottom - area.top;
        if (width * 100 <= across * 105 && height * 100 <= down * 105) continue;
        ++failures;
        std::printf("FAILED at %u dpi, %s, %s.%s \"%s\": %d lines, %dx%d px in %ldx%ld\n", dpi, when,
                    form.name.c_str(), c.name().c_str(), win32::narrow(text).c_str(),
                    static_cast<int>(lines.lines.size()), width, height, across, down);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const UINT dpi = argc > 1 ? static_cast<UINT>(_wtoi(argv[1])) : 96;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    win32::FormWindow::registerClass(GetModuleHandleW(nullptr));
    {
        win32::Win32Services services;
        program::addProgramWindows(services.catalogue());
        // The sheets that calculate, the option chosen first (the bending
        // sheet's ordinary member, whose defaults bring no message box), and
        // the button that does it.
        const struct {
            form::Window sheet;
            std::string first, button;
        } calculating[] = {
            {form::Window::bending, bending::ctl::memberClass.member(1), bending::ctl::calculate},
            {form::Window::shear, "", shear::ctl::calculate},
            {form::Window::anchorage, "", anchorage::ctl::calculate},
            {form::Window::rebarArea, "", rebar_area::ctl::calculate},
        };
        for (const form::Window w : form::Window::all()) {
            services.openWindow(w);
            pump();
            win32::FormWindow* window = services.window(w);
            if (!window) {
                std::printf("FAILED: %s did not open\n", w.name());
                ++failures;
                continue;
            }
            if (GetDpiForWindow(window->hwnd()) != dpi) {
                std::printf("FAILED: %s is at %u dpi\n", w.name(), GetDpiForWindow(window->hwnd()));
                ++failures;
            }
            const ui::Form& form = window->core().form();
            checkCaptions(form, window->hwnd(), dpi, "as it opens");
            for (const auto& [sheet, first, button] : calculating) {
                if (!(sheet == w)) continue;
                if (!first.empty()) SendMessageW(win32::controlWindow(window->hwnd(), form, first), BM_CLICK, 0, 0);
                SendMessageW(win32::controlWindow(window->hwnd(), form, button), BM_CLICK, 0, 0);
                pump();
                checkCaptions(form, window->hwnd(), dpi, "calculated");
            }
        }
    }
    std::printf("%d captions measured at %u dpi, %d outside their controls\n", measured, dpi, failures);
    return failures ? 1 : 0;
}
