// The program on Windows: the services, every window, the main menu, and
// the message loop until the last window has closed.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "files/file_system.h"
#include "numbers/datetime.h"
#include "program/composition_root.h"
#include "project/command_line.h"
#include "win32/services.h"
#include "win32/wide.h"

#include <shellapi.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Text to one of the standard handles the program was started with: wide
// characters to a console, UTF-8 bytes to a file or a pipe.
void writeTo(DWORD which, const std::string& utf8) {
    HANDLE out = GetStdHandle(which);
    // Started from a console without handles of its own: the console's.
    if (!out || out == INVALID_HANDLE_VALUE)
        out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                          nullptr);
    if (!out || out == INVALID_HANDLE_VALUE || utf8.empty()) return;
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(out, &mode)) {
        const std::wstring wide = win32::widen(utf8);
        WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
    }
}

// jiagu.exe --calculate FILE.jgproj [--book OUT.rtf] [--table OUT.csv]: the
// project's work without windows, its lines in the console it was started
// from.
int calculateWithoutWindows(const std::vector<std::string>& args) {
    AttachConsole(ATTACH_PARENT_PROCESS);
    std::ostringstream out, err;
    files::LocalFileSystem files;
    const int code = project::calculateFromCommandLine(args, out, err, files, numbers::localNow());
    writeTo(STD_OUTPUT_HANDLE, out.str());
    writeTo(STD_ERROR_HANDLE, err.str());
    return code;
}

std::vector<std::string> arguments() {
    std::vector<std::string> args;
    int count = 0;
    if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) args.push_back(win32::narrow(argv[i]));
        LocalFree(argv);
    }
    return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const std::vector<std::string> args = arguments();
    if (project::asksToCalculate(args)) return calculateWithoutWindows(args);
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
