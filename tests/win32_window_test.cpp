// Drives the Windows program as a user would, from outside, under Wine
// (cmake/wine-window-test.sh), by window messages and key strokes:
// - the menu found by its title, its pages turned by Enter (the focus on
//   each page's first button), 碳纤维加固 then 梁抗弯加固 pressed;
// - on the bending and shear sheets the keyboard: Tab walks the controls in
//   the order the shared focus rules give (an option group entered at its
//   selected member), Shift+Tab goes back; on the bending sheet the arrows move the selection within a
//   group and pass over the option lying under 一层, Enter on 计  算
//   calculates; the width and the bond length read back;
// - its report saved through the save dialog (the path typed, 保存 pressed,
//   the overwrite question answered 是), byte for byte the golden file but
//   for the time of the save in place of the tests' clock;
// - its calculation book exported by Ctrl+E through the project dialog (no
//   minimise box) and the save dialog;
// - the rebar-area tool calculated by Space on its button;
// - the shear sheet's results and report, its load distance answered in the
//   input box, a stirrup diameter refused once its edit has ended; the
//   anchorage sheet's results, 关闭 taking the focus in the place of 图例;
// - About from the menu's banner, every window closed, the program's end.
// The controls are found by the rule of win32/control_ids.h from the same
// layout tables; the windows are checked to be laid out at the DPI asked for.
//
//   win32_window_test.exe DPI [--shots FOLDER]
// With --shots, pictures of the windows it passes are written to FOLDER as
// BMP files.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_sheet.h"
#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "numbers/datetime.h"
#include "form/dialog_texts.h"
#include "form/project_dialog.h"
#include "form/focus_rules.h"
#include "menu/menu.h"
#include "menu/menu_controls.h"
#include "files/file_system.h"
#include "project/project_controls.h"
#include "project/project_file.h"
#include "project/project_session.h"
#include "project/project_window.h"
#include "rebar_area/rebar_area_controls.h"
#include "rebar_area/rebar_area_sheet.h"
#include "shear/shear_controls.h"
#include "shear/shear_legends.h"
#include "shear/shear_sheet.h"
#include "tests/fake_services.h"
#include "win32/control_ids.h"
#include "win32/look.h"
#include "win32/resource_ids.h"
#include "win32/wide.h"

namespace {

int failures = 0;
std::wstring shots;
PROCESS_INFORMATION program{};

void fail(const std::string& what) {
    std::printf("FAILED: %s\n", what.c_str());
    std::fflush(stdout);
    ++failures;
}

std::wstring textOf(HWND hwnd) {
    wchar_t buffer[1024] = {};
    SendMessageW(hwnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

bool ours(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid == program.dwProcessId;
}

// The program has handled what it was given (a window message round trip).
void settle() {
    Sleep(100);
    HWND any = FindWindowW(L"JiaguForm", nullptr);
    DWORD_PTR result = 0;
    if (any) SendMessageTimeoutW(any, WM_NULL, 0, 0, SMTO_BLOCK, 3000, &result);
}

// The window shows the form's controls, each with the id of its place in
// the table (the menu and About share a title).
bool showsForm(HWND hwnd, const ui::Form& form) {
    std::pair<int, int> ids{static_cast<int>(form.controls.size()), 0};  // how many, how many found
    EnumChildWindows(
        hwnd,
        [](HWND child, LPARAM data) {
            auto* f = reinterpret_cast<std::pair<int, int>*>(data);
            // A table's heading is the table's own.
            wchar_t cls[64] = {};
            GetClassNameW(GetParent(child), cls, 64);
            if (std::wstring(cls) == L"SysListView32") return TRUE;
            const int index = GetDlgCtrlID(child) - win32::firstControlId;
            f->second += index >= 0 && index < f->first ? 1 : 1000;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ids));
    return ids.second == ids.first;
}

HWND waitForWindow(const ui::Form& form, int milliseconds = 30000, const std::string& titled = {}) {
    const std::wstring title = win32::widen(titled.empty() ? form.caption : titled);
    for (int waited = 0; waited < milliseconds; waited += 50) {
        for (HWND hwnd = FindWindowW(L"JiaguForm", title.c_str()); hwnd;
             hwnd = FindWindowExW(nullptr, hwnd, L"JiaguForm", title.c_str()))
            if (IsWindowVisible(hwnd) && showsForm(hwnd, form)) return hwnd;
        Sleep(50);
    }
    std::string open;
    for (HWND hwnd = FindWindowW(L"JiaguForm", nullptr); hwnd; hwnd = FindWindowExW(nullptr, hwnd, L"JiaguForm", nullptr))
        if (IsWindowVisible(hwnd)) open += " \"" + win32::narrow(textOf(hwnd)) + "\"";
    fail("window " + form.name + " did not show; open:" + open);
    return nullptr;
}

void closeAndWait(HWND window, const std::string& name) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    // Wine without a window manager waits a second for the window to go.
    for (int waited = 0; IsWindow(window) && waited < 5000; waited += 50) Sleep(50);
    if (IsWindow(window)) fail(name + " stays after WM_CLOSE");
}

// A modal box of the program with that title, once it shows.
HWND waitForDialog(const std::string& title, int milliseconds = 10000) {
    struct Search {
        std::wstring title;
        HWND found;
    } search{win32::widen(title), nullptr};
    for (int waited = 0; waited < milliseconds; waited += 50) {
        EnumWindows(
            [](HWND hwnd, LPARAM data) {
                auto* s = reinterpret_cast<Search*>(data);
                wchar_t cls[64] = {};
                GetClassNameW(hwnd, cls, 64);
                if (std::wstring(cls) != L"#32770" || !IsWindowVisible(hwnd) || !ours(hwnd) || textOf(hwnd) != s->title)
                    return TRUE;
                s->found = hwnd;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found) return search.found;
        Sleep(50);
    }
    fail("no box titled " + title + " showed");
    return nullptr;
}

void pressInDialog(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The program's message box says `expected`; 确定 closes it.
void answerMessage(const std::string& expected) {
    HWND box = waitForDialog(form::appTitle);
    if (!box) return;
    const std::string said = win32::narrow(textOf(GetDlgItem(box, 0xFFFF)));
    if (said != expected) fail("the message box says " + said + ", not " + expected);
    pressInDialog(box, IDOK);
    for (int waited = 0; IsWindow(box) && waited < 5000; waited += 50) Sleep(50);
}

// The save dialog's file name box: the edit in the combo box of an
// Explorer-style dialog, or the combo box, or the old dialog's edit.
HWND fileNameBox(HWND dialog) {
    HWND box = GetDlgItem(dialog, 0x47C);
    if (HWND edit = box ? FindWindowExW(box, nullptr, L"Edit", nullptr) : nullptr) box = edit;
    if (!box) box = GetDlgItem(dialog, 0x480);
    if (!box) fail("the save dialog has no file name box");
    return box;
}

HWND control(HWND window, const ui::Form& form, const std::string& name) {
    HWND hwnd = win32::controlWindow(window, form, name);
    if (!hwnd) fail(form.name + "." + name + " not found");
    return hwnd;
}

std::string textIn(HWND window, const ui::Form& form, const std::string& name) {
    HWND hwnd = control(window, form, name);
    return hwnd ? win32::narrow(textOf(hwnd)) : std::string();
}

// The controls read what is expected: (control, text) pairs.
void expectTexts(HWND window, const ui::Form& form, std::initializer_list<std::pair<std::string, std::string>> texts) {
    for (const auto& [name, expected] : texts) {
        std::string got;
        for (int waited = 0; waited < 3000; waited += 50) {  // a result shows once its handler has run
            if ((got = textIn(window, form, name)) == expected) break;
            Sleep(50);
        }
        if (got != expected) fail(form.name + "." + name + " reads \"" + got + "\", not \"" + expected + "\"");
    }
}

void press(HWND window, const ui::Form& form, const std::string& name, const std::string& caption) {
    HWND button = control(window, form, name);
    if (!button) return;
    if (win32::narrow(textOf(button)) != caption) fail(form.name + "." + name + " is not captioned " + caption);
    if (!IsWindowVisible(button)) fail(form.name + "." + name + " is hidden");
    SendMessageW(button, BM_CLICK, 0, 0);
}

// A press whose handler opens a modal box: the click is posted.
void pressLater(HWND window, const ui::Form& form, const std::string& name) {
    if (HWND button = control(window, form, name)) PostMessageW(button, BM_CLICK, 0, 0);
}

// The window's client area and one control at the DPI asked for.
void expectScaled(HWND window, const ui::Form& form, const std::string& name, UINT dpi) {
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

// A picture of the window's client area as the screen shows it, as a 24-bit
// BMP.
void shoot(HWND window, const std::wstring& name) {
    if (shots.empty() || !window) return;
    // In front and painted whole: without a window manager nothing repaints
    // what a window that went left on the screen.
    SetForegroundWindow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(400);
    // The client area: without a window manager Wine draws no frame.
    RECT r;
    GetClientRect(window, &r);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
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
void visit(HWND from, const ui::Form& fromForm, const std::string& button, const ui::Form& form) {
    HWND control = ::control(from, fromForm, button);
    if (!control) return;
    SendMessageW(control, BM_CLICK, 0, 0);
    if (HWND window = waitForWindow(form, 5000)) {
        shoot(window, win32::widen(form.name));
        closeAndWait(window, form.name);
    }
}

// --- the keyboard -----------------------------------------------------------

HWND focusHolder(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// Strokes a key in the window in front, with Shift held when asked, and
// waits for the focus to move (Tab, the arrows) or for the key's handler.
void key(HWND window, WORD vk, bool shift = false) {
    SetForegroundWindow(window);
    const HWND before = focusHolder(window);
    std::vector<INPUT> strokes;
    auto stroke = [&strokes](WORD k, bool up) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = k;
        in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(k, MAPVK_VK_TO_VSC));
        const bool extended = k == VK_LEFT || k == VK_RIGHT || k == VK_UP || k == VK_DOWN;
        in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
        strokes.push_back(in);
    };
    if (shift) stroke(VK_SHIFT, false);
    stroke(vk, false);
    stroke(vk, true);
    if (shift) stroke(VK_SHIFT, true);
    SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
    const bool moves = vk != VK_RETURN && vk != VK_SPACE;
    for (int waited = 0; moves && focusHolder(window) == before && waited < 3000; waited += 20) Sleep(20);
    Sleep(moves ? 50 : 300);
}

// The control of `form` holding the keyboard focus: its name, or "".
std::string focused(HWND window, const ui::Form& form) {
    HWND holder = focusHolder(window);
    const int index = GetDlgCtrlID(holder) - win32::firstControlId;
    if (!holder || index < 0 || index >= static_cast<int>(form.controls.size())) return "";
    return form.controls[static_cast<size_t>(index)].name();
}

bool showing(const form::FormCore& core, const std::string& name) {
    for (const ui::Control& c : core.form().controls)
        if (c.name() == name) return core.visible(c) && (c.parent.empty() || showing(core, c.parent));
    return false;
}

// Where Tab stops on a sheet in its state as loaded, by the shared rules.
template <class Sheet> std::vector<std::string> sharedTabStops() {
    testing_support::FakeServices services;
    Sheet sheet(services);
    sheet.load();
    const std::vector<form::ControlFocus> rules = form::focusRules(sheet);
    std::vector<std::string> stops;
    for (const std::string& name : form::tabChain(sheet.form())) {
        const auto rule = std::find_if(rules.begin(), rules.end(), [&](const auto& r) { return r.name == name; });
        if (rule != rules.end() && rule->taking == form::FocusTaking::Tab && showing(sheet, name)) stops.push_back(name);
    }
    return stops;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

// Tab until `name` has the focus; false if it never comes.
bool tabTo(HWND window, const ui::Form& form, const std::string& name) {
    for (size_t i = 0; i <= form.controls.size() && focused(window, form) != name; ++i) key(window, VK_TAB);
    if (focused(window, form) == name) return true;
    fail(form.name + ": Tab never reaches " + name);
    return false;
}

// Tab from the first stop round to it again, then Shift+Tab once: the stops
// are those the shared focus rules give the sheet as it opened, each option
// group entered at its selected member.
template <class Sheet> void tabWalk(HWND sheet, const ui::Form& form) {
    const std::vector<std::string> stops = sharedTabStops<Sheet>();
    std::vector<std::string> walked{focused(sheet, form)};
    for (size_t i = 0; i < stops.size(); ++i) {
        key(sheet, VK_TAB);
        walked.push_back(focused(sheet, form));
        HWND at = control(sheet, form, walked.back());
        if (at && form.controls[static_cast<size_t>(GetDlgCtrlID(at) - win32::firstControlId)].kind == ui::Kind::Option &&
            SendMessageW(at, BM_GETCHECK, 0, 0) != BST_CHECKED)
            fail("Tab stops at " + walked.back() + ", which is not its group's selection");
    }
    std::vector<std::string> expected = stops;
    if (!stops.empty()) expected.push_back(stops.front());
    if (walked != expected)
        fail(form.name + ": Tab walks " + joined(walked) + "\n  the shared order is " + joined(expected));
    key(sheet, VK_TAB, true);
    if (!stops.empty() && focused(sheet, form) != stops.back())
        fail(form.name + ": Shift+Tab from the first stop reaches " + focused(sheet, form));
}

// The bending sheet as it opened: the Tab walk, the option groups, Enter.
void bendingKeyboard(HWND sheet) {
    const ui::Form& form = bending::bendingForm();
    tabWalk<bending::BendingSheet>(sheet, form);

    // The arrows within 碳纤维布层数, in the order of the screen (一层 is
    // member 1, 两层 member 3, 三层 member 2, 四层 member 4), stopping at
    // either end as on the Linux face; member 0 lies under 一层 and is
    // passed over.
    const std::string layer[5] = {bending::ctl::layers.member(0), bending::ctl::layers.member(1),
                                  bending::ctl::layers.member(2), bending::ctl::layers.member(3),
                                  bending::ctl::layers.member(4)};
    if (tabTo(sheet, form, layer[1])) {
        const struct {
            WORD vk;
            int lands;
        } arrows[] = {{VK_RIGHT, 3}, {VK_DOWN, 2}, {VK_DOWN, 4}, {VK_DOWN, 4}, {VK_LEFT, 2}, {VK_UP, 3},
                      {VK_UP, 1}, {VK_UP, 1}};
        for (const auto& a : arrows) {
            key(sheet, a.vk);
            const std::string at = focused(sheet, form);
            if (at != layer[a.lands]) fail("an arrow in the layers' group lands on " + at + ", not " + layer[a.lands]);
            for (int m = 0; m < 5; ++m)
                if ((SendMessageW(control(sheet, form, layer[m]), BM_GETCHECK, 0, 0) == BST_CHECKED) != (m == a.lands))
                    fail("after an arrow " + layer[m] + (m == a.lands ? " is not selected" : " is selected"));
        }
    }
    expectTexts(sheet, form, {{bending::ctl::widthResult, ""}});
    // As the sheet opens, an important member: its sheet is wider than the
    // beam, which is said.
    if (tabTo(sheet, form, bending::ctl::calculate)) {
        key(sheet, VK_RETURN);
        answerMessage("碳纤维布宽度大于梁宽，请增加层数或厚度");
    }
}

// --- files ------------------------------------------------------------------

std::string readFile(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::wstring& path, const std::string& bytes) {
    std::ofstream(path.c_str(), std::ios::binary) << bytes;
}

std::wstring folder;  // where reports are saved, in the prefix's temporary folder
const auto started = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());

// Presses the sheet's report button, types `name` into the save dialog's
// file name and presses 保存; answers 是 when the program asks to
// overwrite; then the file must hold the golden report.
void saveReport(HWND sheet, const ui::Form& form, const std::string& button, const std::wstring& name,
                const char* golden, bool exists) {
    const std::wstring path = folder + L"\\" + name;
    if (exists) {
        writeFile(path, "old report\r\n");
    } else {
        DeleteFileW(path.c_str());  // from an earlier run
    }
    pressLater(sheet, form, button);
    HWND dialog = waitForDialog(form::dialog::saveTitle);
    if (!dialog) return;
    HWND box = fileNameBox(dialog);
    if (!box) return;
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    pressInDialog(dialog, IDOK);
    if (exists) {
        HWND question = waitForDialog(form::appTitle);
        if (!question) return;
        const std::string asked = win32::narrow(textOf(GetDlgItem(question, 0xFFFF)));
        if (asked != form::dialog::bookExists) fail("the overwrite question reads " + asked);
        pressInDialog(question, IDYES);
    }
    // The golden report was written at the tests' clock; the program's
    // report says the time of its calculation in its place, a second of
    // this run.
    const std::string expected = readFile(win32::widen(JIAGU_GOLDEN_DIR "/") + win32::widen(golden));
    const std::string goldenTime = numbers::dateTimeText(testing_support::FakeServices().clock);
    const size_t at = expected.find(goldenTime);
    if (expected.size() < 1000 || at == std::string::npos) return fail(std::string("golden file ") + golden + " not read");
    std::string written;
    for (int waited = 0; waited < 10000; waited += 100) {
        written = readFile(path);
        for (auto second = started; second <= std::chrono::system_clock::now(); second += std::chrono::seconds(1)) {
            std::string now = expected;
            now.replace(at, goldenTime.size(), numbers::dateTimeText(numbers::localDateTime(second)));
            if (written == now) return;
        }
        Sleep(100);
    }
    fail(win32::narrow(name) + " is not " + golden + " with the time of the save: " + std::to_string(written.size()) +
         " bytes, " + golden + " " + std::to_string(expected.size()));
}

// Ctrl+E on a sheet: the project dialog, a window of the program from its
// layout, takes the member's number and 确定; the save dialog proposes the
// member's book and takes the path typed; the book is written.
void exportBook(HWND sheet, const std::wstring& name) {
    const std::wstring path = folder + L"\\" + name;
    DeleteFileW(path.c_str());  // from an earlier run
    SetForegroundWindow(sheet);
    std::vector<INPUT> strokes;
    for (const auto& [vk, up] : {std::pair<WORD, bool>{VK_CONTROL, false}, {'E', false}, {'E', true}, {VK_CONTROL, true}}) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        strokes.push_back(in);
    }
    SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
    const ui::Form& form = form::projectDialogForm();
    HWND dialog = waitForWindow(form, 10000);
    if (!dialog) return;
    shoot(dialog, L"FormBook");
    // Modal over its owner, which waits disabled: it cannot be shrunk away.
    if (GetWindowLongW(dialog, GWL_STYLE) & WS_MINIMIZEBOX) fail("the project dialog has a minimise box");
    SendMessageW(control(dialog, form, form::project_ctl::member), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"KL-1"));
    pressLater(dialog, form, form::project_ctl::ok);
    HWND save = waitForDialog(form::dialog::saveTitle);
    if (!save) return;
    HWND box = fileNameBox(save);
    if (!box) return;
    if (const std::string proposed = win32::narrow(textOf(box)); proposed != "KL-1计算书.rtf")
        fail("the save dialog proposes " + proposed);
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    pressInDialog(save, IDOK);
    std::string book;
    for (int waited = 0; waited < 10000 && book.empty(); waited += 100) {
        Sleep(100);
        book = readFile(path);
    }
    if (book.rfind("{\\rtf1", 0) != 0 || book.find("KL-1") == std::string::npos || book.find("295.9mm") == std::string::npos)
        fail(win32::narrow(name) + " is no book of the member: " + std::to_string(book.size()) + " bytes");
}

// --- the sheets ---------------------------------------------------------------

// The menu's pages turned by the keyboard: each puts the focus on its first
// button, as the menu does when it opens.
void menuPages(HWND menu) {
    const ui::Form& form = menu::menuForm();
    if (!tabTo(menu, form, menu::ctl::carbonFibre)) return;
    key(menu, VK_RETURN);
    if (focused(menu, form) != std::string(menu::ctl::bending))
        fail("碳纤维加固 leaves the focus on " + focused(menu, form));
    if (!tabTo(menu, form, menu::ctl::back)) return;
    key(menu, VK_RETURN);
    if (focused(menu, form) != std::string(menu::ctl::carbonFibre))
        fail("返回上级菜单 leaves the focus on " + focused(menu, form));
}

void rebarAreaBySpace(HWND bendingSheet) {
    const ui::Form& form = rebar_area::rebarAreaForm();
    SendMessageW(control(bendingSheet, bending::bendingForm(), bending::ctl::rebarAreaCalculator), BM_CLICK, 0, 0);
    HWND tool = waitForWindow(form, 5000);
    if (!tool) return;
    expectTexts(tool, form, {{rebar_area::ctl::total, ""}});
    if (tabTo(tool, form, rebar_area::ctl::calculate)) key(tool, VK_SPACE);
    expectTexts(tool, form, {{rebar_area::ctl::total, "508.92"}});
    shoot(tool, L"Form8");
    closeAndWait(tool, form.name);
}

void shearSheet(HWND menu, UINT dpi) {
    const ui::Form& menuForm = menu::menuForm();
    const ui::Form& form = shear::shearForm();
    press(menu, menuForm, menu::ctl::carbonFibre, "碳纤维加固");
    press(menu, menuForm, menu::ctl::shear, "梁抗剪加固");
    HWND sheet = waitForWindow(form);
    if (!sheet) return;
    expectScaled(sheet, form, shear::ctl::calculate, dpi);
    shoot(sheet, L"Form4");
    settle();
    tabWalk<shear::ShearSheet>(sheet, form);
    SendMessageW(control(sheet, form, shear::ctl::calculate), BM_CLICK, 0, 0);
    // As the sheet opens, an important member: strips wider than their
    // spacing.
    expectTexts(sheet, form,
                {{shear::ctl::widthResult, "条带过宽，请改变厚度或层数"},
                 {shear::ctl::layersResult, "1层"},
                 {shear::ctl::adhesiveResult, "宜选用A级胶"},
                 {shear::ctl::waistStripResult, "可不设置纵向腰压带"}});
    shoot(sheet, L"Form4_calculated");
    saveReport(sheet, form, shear::ctl::writeReport, L"剪一.doc", "shear_default.doc", false);
    visit(sheet, form, shear::ctl::stripSpacingLegend, shear::uHoopLegendForm());
    visit(sheet, form, shear::ctl::hoopFormLegend, shear::bondingFormLegendForm());

    // A stirrup diameter below 4 is refused once its edit has ended (Tab
    // out of the box): the message, then 6 in the box, which has the focus.
    if (tabTo(sheet, form, shear::ctl::stirrupDiameter)) {
        SendMessageW(control(sheet, form, shear::ctl::stirrupDiameter), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"3"));
        key(sheet, VK_TAB);
        if (HWND box = waitForDialog(form::appTitle)) {
            const std::string said = win32::narrow(textOf(GetDlgItem(box, 0xFFFF)));
            if (said != "数据不正确，请重新输入") fail("a diameter of 3 brings " + said);
            pressInDialog(box, IDOK);
            for (int waited = 0; IsWindow(box) && waited < 5000; waited += 50) Sleep(50);
        }
        expectTexts(sheet, form, {{shear::ctl::stirrupDiameter, "6"}});
        settle();
        if (focused(sheet, form) != std::string(shear::ctl::stirrupDiameter)) fail("after the refusal the focus is on " + focused(sheet, form));
        SendMessageW(control(sheet, form, shear::ctl::stirrupDiameter), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"8"));
    }

    // An ordinary member under 集中荷载, which asks for the load's distance
    // from the support (in mm) in an input box.
    SendMessageW(control(sheet, form, shear::ctl::memberClass.member(1)), BM_CLICK, 0, 0);
    const std::string prompt = "请输入此梁上集中荷载至支座或节点边缘的距离(mm)";
    pressLater(sheet, form, shear::ctl::loadType.member(1));
    if (HWND box = waitForDialog(form::appTitle)) {
        const std::string asked = win32::narrow(textOf(GetDlgItem(box, JIAGU_INPUT_PROMPT)));
        if (asked != prompt) fail("the input box asks " + asked);
        SendMessageW(GetDlgItem(box, JIAGU_INPUT_ANSWER), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1000"));
        pressInDialog(box, IDOK);
        for (int waited = 0; IsWindow(box) && waited < 5000; waited += 50) Sleep(50);
    }
    // The same answer given to the sheet's core here.
    testing_support::FakeServices services;
    shear::ShearSheet expected(services);
    expected.load();
    expected.userClicked(shear::ctl::memberClass.member(1));
    services.inputs = {"1000"};
    expected.userClicked(shear::ctl::loadType.member(1));
    expected.userClicked(shear::ctl::calculate);
    if (services.prompts != std::vector<std::string>{prompt} || !services.messages.empty())
        fail("the shear sheet's core asks otherwise for the load distance");
    settle();
    SendMessageW(control(sheet, form, shear::ctl::calculate), BM_CLICK, 0, 0);
    expectTexts(sheet, form, {{shear::ctl::widthResult, expected.text(shear::ctl::widthResult)}});
    if (expected.text(shear::ctl::widthResult) == "157mm") fail("the load distance changes nothing");
    closeAndWait(sheet, form.name);
}

void anchorageSheet(HWND menu) {
    const ui::Form& form = anchorage::anchorageForm();
    press(menu, menu::menuForm(), menu::ctl::anchorage, "植   筋");
    HWND sheet = waitForWindow(form, 5000);
    if (!sheet) return;
    SendMessageW(control(sheet, form, anchorage::ctl::calculate), BM_CLICK, 0, 0);
    expectTexts(sheet, form,
                {{anchorage::ctl::pullOut, "113.1KN"},
                 {anchorage::ctl::adhesive, "A级胶"},
                 {anchorage::ctl::tensionLength, "501mm"},
                 {anchorage::ctl::compressionLength, "501mm"},
                 {anchorage::ctl::minThickness, "553mm"}});
    shoot(sheet, L"Form9");
    // 关闭 comes over 图例 and takes the focus in its place, and back.
    if (tabTo(sheet, form, anchorage::ctl::showDiagram)) {
        key(sheet, VK_RETURN);
        if (focused(sheet, form) != std::string(anchorage::ctl::hideDiagram)) fail("图例 pressed leaves the focus on " + focused(sheet, form));
        key(sheet, VK_RETURN);
        if (focused(sheet, form) != std::string(anchorage::ctl::showDiagram)) fail("关闭 pressed leaves the focus on " + focused(sheet, form));
    }
    closeAndWait(sheet, form.name);
}

// Starts jiagu.exe with the arguments given; false when it did not start.
bool start(const std::wstring& path, const std::wstring& arguments) {
    std::wstring line = L"\"" + path + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &program))
        return true;
    fail("jiagu.exe did not start");
    return false;
}

// Waits for the program to end, its last window closed.
void ended() {
    if (WaitForSingleObject(program.hProcess, failures ? 0 : 15000) != WAIT_OBJECT_0) {
        if (!failures) fail("jiagu.exe did not end when its last window closed");
        TerminateProcess(program.hProcess, 1);
    }
    DWORD code = 1;
    GetExitCodeProcess(program.hProcess, &code);
    if (!failures && code != 0) fail("jiagu.exe ended with " + std::to_string(code));
    CloseHandle(program.hThread);
    CloseHandle(program.hProcess);
}

int rowsOf(HWND window) {
    HWND table = control(window, project::projectForm(), project::ctl::members);
    return table ? static_cast<int>(SendMessageW(table, LVM_GETITEMCOUNT, 0, 0)) : -1;
}

// A project file given on the command line (a double click in Explorer)
// opens in the project window; 全部计算 and 保存 write the results to it;
// the program opens it again as saved.
void projectFromCommandLine(const std::wstring& program) {
    project::Project given;
    given.head.project = "测试工程";
    for (project::Kind kind : {project::Kind::Bending, project::Kind::Shear, project::Kind::Anchorage})
        given.members.push_back({project::nextId(given, kind), kind, project::defaultInputs(kind), std::nullopt, false});
    const std::string path = win32::narrow(folder) + "\\测试工程.jgproj";
    files::LocalFileSystem files;
    if (!files.replace(path, project::toFile(given))) {
        fail("the project file could not be written");
        return;
    }
    const ui::Form& form = project::projectForm();
    if (!start(program, L"\"" + win32::widen(path) + L"\"")) return;
    if (HWND window = waitForWindow(form, 30000, "测试工程 - 工程")) {
        if (rowsOf(window) != 3) fail("the project window shows " + std::to_string(rowsOf(window)) + " rows");
        expectTexts(window, form, {{project::ctl::name, "测试工程"}, {project::ctl::count, "共 3 个构件"}});
        press(window, form, project::ctl::calculateAll, "全部计算");
        if (win32::narrow(textOf(window)) != "测试工程 * - 工程") fail("after 全部计算 the title is " + win32::narrow(textOf(window)));
        shoot(window, L"Form10");
        press(window, form, project::ctl::save, "保存");
        if (win32::narrow(textOf(window)) != "测试工程 - 工程") fail("after 保存 the title is " + win32::narrow(textOf(window)));
        const project::Opened saved = project::open(files, path);
        if (!saved.project || saved.project->members.size() != 3) {
            fail("the saved project does not open: " + saved.refusal);
        } else {
            // Each as the sheet's own calculation gives it.
            for (const project::Member& m : saved.project->members)
                if (!m.result || m.result != project::calculate(m.kind, m.inputs))
                    fail(m.id + " has not its result in the saved file");
            if (saved.project->members[2].result->figures != std::vector<std::string>{"501mm", "553mm"})
                fail("the anchorage's figures are not 501mm and 553mm");
        }
        closeAndWait(window, form.name);
        // The menu comes in its place; the program ends with it.
        if (HWND menu = waitForWindow(menu::menuForm(), 5000)) PostMessageW(menu, WM_CLOSE, 0, 0);
    }
    ended();
    if (failures || !start(program, L"\"" + win32::widen(path) + L"\"")) return;
    if (HWND window = waitForWindow(form, 30000, "测试工程 - 工程")) {
        if (rowsOf(window) != 3) fail("reopened, the project window shows " + std::to_string(rowsOf(window)) + " rows");
        closeAndWait(window, form.name);
        if (HWND menu = waitForWindow(menu::menuForm(), 5000)) PostMessageW(menu, WM_CLOSE, 0, 0);
    }
    ended();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const UINT dpi = argc > 1 ? static_cast<UINT>(_wtoi(argv[1])) : 96;
    if (argc > 3 && std::wstring(argv[2]) == L"--shots") shots = argv[3];
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder = std::wstring(temp) + L"jiagu-window-test";
    CreateDirectoryW(folder.c_str(), nullptr);

    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"jiagu.exe";
    if (!start(path, L"")) return 1;

    const ui::Form& menuForm = menu::menuForm();
    const ui::Form& bendingForm = bending::bendingForm();
    if (HWND menu = waitForWindow(menuForm)) {
        expectScaled(menu, menuForm, menu::ctl::carbonFibre, dpi);
        shoot(menu, L"form1");
        menuPages(menu);
        press(menu, menuForm, menu::ctl::carbonFibre, "碳纤维加固");
        shoot(menu, L"form1_carbon_fibre");
        press(menu, menuForm, menu::ctl::bending, "梁抗弯加固");
    }
    if (HWND sheet = failures ? nullptr : waitForWindow(bendingForm)) {
        expectScaled(sheet, bendingForm, bending::ctl::calculate, dpi);
        settle();
        bendingKeyboard(sheet);
        expectTexts(sheet, bendingForm, {{bending::ctl::widthResult, "295.9mm"}, {bending::ctl::bondLengthResult, "510.5mm"}});
        shoot(sheet, L"form3_calculated");
        saveReport(sheet, bendingForm, bending::ctl::writeReport, L"梁一.doc", "bending_default.doc", true);
        exportBook(sheet, L"梁一.rtf");
        // A changed box leaves the result stale: the report waits for 计算.
        SendMessageW(control(sheet, bendingForm, bending::ctl::momentAfter), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"280"));
        pressLater(sheet, bendingForm, bending::ctl::writeReport);
        answerMessage("输入已修改，请先按“计算”重新计算，再生成计算书");
        rebarAreaBySpace(sheet);
        // The menu comes back at its first page when the sheet closes.
        closeAndWait(sheet, bendingForm.name);
    }
    if (HWND menu = failures ? nullptr : waitForWindow(menuForm)) shearSheet(menu, dpi);
    if (HWND menu = failures ? nullptr : waitForWindow(menuForm)) {
        anchorageSheet(menu);
        // The banner opens About in place of the menu; the menu comes back.
        HWND banner = control(menu, menuForm, menu::ctl::banner);
        PostMessageW(banner, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        PostMessageW(banner, WM_LBUTTONUP, 0, 0);
        if (HWND about = waitForWindow(menu::aboutForm(), 5000)) {
            shoot(about, L"form2");
            closeAndWait(about, "form2");
        }
    }
    // The program ends with the menu, its last window.
    if (HWND menu = failures ? nullptr : waitForWindow(menuForm)) PostMessageW(menu, WM_CLOSE, 0, 0);
    ended();
    if (!failures) projectFromCommandLine(path);
    if (failures) {
        std::printf("%d failed\n", failures);
    } else {
        std::printf("passed at %u dpi\n", dpi);
    }
    return failures ? 1 : 0;
}
