// The setup program as a user meets it, under Wine in a Windows installation
// of its own (cmake/wine-setup-test.sh): installed silently for this user
// alone, the program found where the Start menu's entry leads, the menu
// window shown and closed, then uninstalled silently and nothing left.
//
//   win32_setup_test.exe SETUP VERSION PORTABLE
// SETUP is the setup program, VERSION the version it installs, PORTABLE the
// jiagu.exe of the portable zip, which the installed one must equal byte for
// byte.
#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <objidl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "menu/menu.h"
#include "menu/menu_controls.h"
#include "win32/control_ids.h"
#include "win32/wide.h"

namespace {

const std::wstring displayName = L"加固设计程序";
const std::wstring uninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\jiagu";

int failures = 0;

void fail(const std::string& what) {
    std::printf("FAILED: %s\n", what.c_str());
    std::fflush(stdout);
    ++failures;
}

void step(const std::string& what) {
    std::printf("%s\n", what.c_str());
    std::fflush(stdout);
}

std::string n(const std::wstring& s) { return win32::narrow(s); }

std::wstring knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) result = path;
    CoTaskMemFree(path);
    return result;
}

bool isFile(const std::wstring& path) {
    const DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A program's bytes without the two fields each stripping writes anew: the
// PE header's time stamp and checksum.
std::string programBytes(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 0x40) return bytes;
    std::uint32_t pe = 0;  // e_lfanew
    std::memcpy(&pe, bytes.data() + 0x3C, 4);
    const size_t stamp = size_t{pe} + 8, checksum = size_t{pe} + 24 + 64;
    if (checksum + 4 <= bytes.size()) {
        bytes.replace(stamp, 4, 4, '\0');
        bytes.replace(checksum, 4, 4, '\0');
    }
    return bytes;
}

// A string value of the uninstall entry under `root`, or nothing.
bool readValue(HKEY root, const std::wstring& name, std::wstring& value) {
    wchar_t buffer[1024] = {};
    DWORD size = sizeof(buffer);
    if (RegGetValueW(root, uninstallKey.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, buffer, &size) !=
        ERROR_SUCCESS)
        return false;
    value = buffer;
    return true;
}

bool keyExists(HKEY root) {
    HKEY key;
    if (RegOpenKeyExW(root, uninstallKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

void expectValue(const std::wstring& name, const std::wstring& expected) {
    std::wstring value;
    if (!readValue(HKEY_CURRENT_USER, name, value))
        fail("the uninstall entry has no " + n(name));
    else if (value != expected)
        fail("the uninstall entry's " + n(name) + " is \"" + n(value) + "\", not \"" + n(expected) + "\"");
}

// Runs a command line and waits for its end; its exit code, or -1.
long run(std::wstring commandLine) {
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return -1;
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(pi.hProcess, 120000) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<long>(code);
}

// Where the shortcut leads.
std::wstring shortcutTarget(const std::wstring& link) {
    IShellLinkW* shell = nullptr;
    std::wstring target;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&shell))))
        return target;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t path[MAX_PATH] = {};
        if (SUCCEEDED(file->Load(link.c_str(), STGM_READ)) &&
            SUCCEEDED(shell->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH)))
            target = path;
        file->Release();
    }
    shell->Release();
    return target;
}

// The menu window of the program, visible, with its title shown.
HWND waitForMenu(int milliseconds) {
    const ui::Form& menu = menu::menuForm();
    const std::wstring title = win32::widen(menu.caption);
    for (int waited = 0; waited < milliseconds; waited += 50) {
        HWND window = FindWindowW(L"JiaguForm", title.c_str());
        if (window && IsWindowVisible(window)) {
            HWND heading = GetDlgItem(window, win32::controlId(menu, menu::ctl::titles.member(0).name()));
            if (heading && IsWindowVisible(heading)) return window;
        }
        Sleep(50);
    }
    return nullptr;
}

// Starts the program as the Start menu's entry does, waits for its menu
// window and closes it; the program must end by itself with code 0.
void startAndClose(const std::wstring& shortcut, const std::wstring& program) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = shortcut.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info)) {
        fail("the Start-menu entry does not start");
        return;
    }
    HWND window = waitForMenu(60000);
    if (!window) {
        fail("the menu window did not show within 60 s");
        if (info.hProcess) {
            TerminateProcess(info.hProcess, 1);
            CloseHandle(info.hProcess);
        }
        return;
    }
    step("the menu window shows: " + menu::menuForm().caption);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    wchar_t image[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (process && QueryFullProcessImageNameW(process, 0, image, &size) && lstrcmpiW(image, program.c_str()) != 0)
        fail("the menu window belongs to " + n(image));
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (!process) {
        fail("the program's process cannot be opened");
    } else if (WaitForSingleObject(process, 30000) != WAIT_OBJECT_0) {
        fail("the program did not end within 30 s of its menu closing");
        TerminateProcess(process, 1);
    } else {
        DWORD code = 1;
        GetExitCodeProcess(process, &code);
        if (code != 0) fail("the program ended with code " + std::to_string(code));
    }
    if (process) CloseHandle(process);
    if (info.hProcess) CloseHandle(info.hProcess);
}

// A string value under HKCU, or "".
std::wstring userValue(const std::wstring& key, const std::wstring& name = L"") {
    wchar_t buffer[1024] = {};
    DWORD size = sizeof(buffer);
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name.empty() ? nullptr : name.c_str(), RRF_RT_REG_SZ, nullptr,
                     buffer, &size) != ERROR_SUCCESS)
        return L"";
    return buffer;
}

// A project file opened as Explorer opens it on a double click: the command
// registered for the type, "%1" the file. (Wine's shell reads the types of
// HKEY_CLASSES_ROOT alone, not the user's own, so the command is run as
// Explorer would run it.) The program starts with its project window, which
// shows the project; closing it brings the menu, closing the menu ends the
// program.
void openProjectFile(const std::wstring& folder, const std::wstring& command) {
    const std::wstring file = folder + L"\\双击.jgproj";
    {
        std::ofstream out(file.c_str(), std::ios::binary);
        out << "{\"format\": \"jiagu-project\", \"version\": \"1.0\", \"project\": {\"name\": \"双击工程\"}, "
               "\"members\": []}";
    }
    std::wstring line = command;
    if (const std::size_t at = line.find(L"%1"); at != std::wstring::npos) line.replace(at, 2, file);
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        fail("the project files' command does not start: " + n(line));
        DeleteFileW(file.c_str());
        return;
    }
    HWND window = nullptr;
    for (int waited = 0; !window && waited < 60000; waited += 50) {
        window = FindWindowW(L"JiaguForm", L"双击工程 - 工程");
        if (!window || !IsWindowVisible(window)) window = nullptr, Sleep(50);
    }
    if (!window) {
        fail("the project window did not show the project opened");
    } else {
        step("a project file opens in the project window");
        PostMessageW(window, WM_CLOSE, 0, 0);
        if (HWND menu = waitForMenu(30000)) PostMessageW(menu, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0) {
        fail("the program did not end after its windows closed");
        TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, 5000);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    DeleteFileW(file.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::printf("usage: win32_setup_test SETUP VERSION PORTABLE\n");
        return 2;
    }
    const std::wstring setup = argv[1], version = argv[2], portable = argv[3];
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    const std::wstring dir = knownFolder(FOLDERID_LocalAppData) + L"\\Programs\\jiagu";
    const std::wstring program = dir + L"\\jiagu.exe", uninstaller = dir + L"\\uninstall.exe";
    const std::wstring shortcut = knownFolder(FOLDERID_Programs) + L"\\" + displayName + L".lnk";
    if (exists(dir) || keyExists(HKEY_CURRENT_USER)) {
        fail("the Windows installation is not fresh: " + n(dir));
        return 1;
    }

    step("installing silently: " + n(setup));
    if (const long code = run(L"\"" + setup + L"\" /S"); code != 0)
        fail("the setup program ended with code " + std::to_string(code));

    // For this user alone: the user's own programs folder, HKCU.
    if (!isFile(program)) fail("not installed: " + n(program));
    if (!isFile(uninstaller)) fail("no uninstaller: " + n(uninstaller));
    if (isFile(program) && programBytes(program) != programBytes(portable))
        fail("the installed jiagu.exe differs from the portable zip's");
    expectValue(L"DisplayName", displayName);
    expectValue(L"DisplayVersion", version);
    expectValue(L"Publisher", L"桐岚特种结构工作室");
    expectValue(L"DisplayIcon", program);
    expectValue(L"InstallLocation", dir);
    expectValue(L"UninstallString", L"\"" + uninstaller + L"\"");
    expectValue(L"QuietUninstallString", L"\"" + uninstaller + L"\" /S");
    if (keyExists(HKEY_LOCAL_MACHINE)) fail("an uninstall entry for all users was written");
    if (!isFile(shortcut)) {
        fail("no Start-menu entry: " + n(shortcut));
    } else if (const std::wstring target = shortcutTarget(shortcut); lstrcmpiW(target.c_str(), program.c_str()) != 0) {
        fail("the Start-menu entry leads to \"" + n(target) + "\"");
    }
    if (failures) return failures;
    step("installed for this user: " + n(dir));

    startAndClose(shortcut, program);

    // The project files' type, for this user.
    const std::wstring type = L"Software\\Classes\\jiagu.project";
    if (userValue(L"Software\\Classes\\.jgproj") != L"jiagu.project") fail(".jgproj is not registered");
    if (userValue(type + L"\\DefaultIcon") != program + L",0") fail("the project files have not the program's icon");
    const std::wstring command = userValue(type + L"\\shell\\open\\command");
    if (command != L"\"" + program + L"\" \"%1\"") fail("the project files open otherwise: " + n(command));
    openProjectFile(dir, command);

    // As Apps & features does it: the quiet uninstall command. The
    // uninstaller goes on in a copy of itself; its work is awaited.
    step("uninstalling silently");
    std::wstring quiet;
    readValue(HKEY_CURRENT_USER, L"QuietUninstallString", quiet);
    if (const long code = run(quiet); code != 0) fail("the uninstaller ended with code " + std::to_string(code));
    for (int waited = 0; waited < 60000 && (exists(dir) || keyExists(HKEY_CURRENT_USER)); waited += 100) Sleep(100);
    if (exists(program)) fail("left after uninstalling: " + n(program));
    if (exists(dir)) fail("left after uninstalling: " + n(dir));
    if (exists(shortcut)) fail("left after uninstalling: " + n(shortcut));
    if (keyExists(HKEY_CURRENT_USER)) fail("the uninstall entry is left after uninstalling");
    if (!userValue(L"Software\\Classes\\.jgproj").empty() || !userValue(type + L"\\shell\\open\\command").empty())
        fail("the project files' type is left after uninstalling");
    if (!failures) step("uninstalled: nothing left");
    CoUninitialize();
    return failures;
}
