// The program on Windows: the services, every window, the main menu, and
// the message loop until the last window has closed.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "program/composition_root.h"
#include "win32/services.h"
#include "win32/wide.h"

#include <shellapi.h>
#include <string>
#include <vector>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The manifest asks for per-monitor DPI (v2); this holds where it is not read.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    win32::FormWindow::registerClass(instance);
    int code = 0;
    {
        win32::Win32Services services;
        program::startProject(services);
        program::addProgramWindows(services.catalogue());
        // A project file given (a double click on it in Explorer).
        std::vector<std::string> args;
        int count = 0;
        if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
            for (int i = 1; i < count; ++i) args.push_back(win32::narrow(argv[i]));
            LocalFree(argv);
        }
        program::openFirstWindow(services, args);
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            win32::FormWindow* window = services.windowOf(msg.hwnd);
            if (window && window->takeKey(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        code = static_cast<int>(msg.wParam);
    }
    CoUninitialize();
    return code;
}
