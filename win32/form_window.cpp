/*
 * Hosts one form of the program as a top-level window whose child controls are made from the
 * form's layout table, and relays between those controls and a session over the form's core.
 * build() creates each control with id firstControlId plus its table index and maps the control's
 * window back to its Item. layout() places and fonts the controls for the current DPI and composes
 * the background that labels, pictures, frames and options copy from. User input reaches handle()
 * and goes to the session as edits, clicks, row changes and commands. The show* methods apply what
 * the core decides, setting updating_ around their own changes so the notices these raise are not
 * reported back; buttons, options, labels and pictures are painted here by owner draw or custom
 * draw.
 */
#include "win32/form_window.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>

#include "form/project_dialog.h"

#include "win32/artwork.h"
#include "win32/captions.h"
#include "win32/control_ids.h"
#include "win32/look.h"
#include "win32/resource_ids.h"
#include "win32/services.h"
#include "win32/wide.h"

namespace win32 {

namespace {

constexpr wchar_t className[] = L"JiaguForm";
// The timer that defers finishing an edit; WM_TIMER with any other id is ignored.
constexpr UINT_PTR editTimer = 1;
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// WS_EX_CONTROLPARENT lets keyboard navigation step into child windows that hold controls of their
// own, such as the group boxes.
constexpr DWORD windowExStyle = WS_EX_CONTROLPARENT;

bool anyMouseButtonHeld() {
    // The high bit of GetKeyState is set while that button is down.
    return (GetKeyState(VK_LBUTTON) | GetKeyState(VK_RBUTTON) | GetKeyState(VK_MBUTTON)) & 0x8000;
}

std::wstring windowText(HWND hwnd) {
    // Room for the text and its null, then trimmed to the count copied, so the result holds no
    // trailing null.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A face pressed in: a light face a good deal darker, a dark one lighter.
ui::Rgb pressedFace(ui::Rgb rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // Max plus min of the channels is twice the HSL lightness, so a face counts as light from 256
    // up. A light face is scaled to 100/135: 0xF0F0F0 gives 240 * 100 / 135 = 177 per channel. A
    // dark face is raised by half, capped at 255: 0x404040 gives 96.
    const bool light = std::max({r, g, b}) + std::min({r, g, b}) >= 256;
    auto f = [light](int c) { return light ? c * 100 / 135 : std::min(255, c * 3 / 2); };
    return static_cast<ui::Rgb>((f(r) << 16) | (f(g) << 8) | f(b));
}

// Drawn as a face of its own rather than beside a mark: a button or option that is marked
// graphical or is given a picture.
bool isGraphical(const ui::Control& c) {
    return (c.kind == ui::Kind::Button || c.kind == ui::Kind::Option) && (c.graphical || !c.picture.empty());
}

}  // namespace

// proc recovers the FormWindow from GWLP_USERDATA. No background brush is set, because
// WM_ERASEBKGND paints the composed background itself.
void FormWindow::registerClass(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = className;
    RegisterClassExW(&wc);
}

FormWindow::FormWindow(Win32Services& host, form::FormCore& core)
    : host_(host),
      core_(core),
      session_(core, *this, [&host, &core](const std::function<void()>& event) { host.deliver(core, event); }),
      // A dialog is modal over its owner, which waits disabled: it cannot be
      // shrunk to an icon.
      style_(dynamic_cast<form::DialogCore*>(&core) ? windowStyle & ~WS_MINIMIZEBOX : windowStyle) {
    const ui::Form& form = core_.form();
    // Created at a placeholder 100×100 size. proc stores hwnd_ on WM_NCCREATE before
    // CreateWindowExW returns, and build() and layout() both need it; layout() then gives the
    // window its real size for its DPI.
    CreateWindowExW(windowExStyle, className, widen(form.caption).c_str(), style_, CW_USEDEFAULT,
                    CW_USEDEFAULT, 100, 100, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    build();
    layout(GetDpiForWindow(hwnd_));
}

FormWindow::~FormWindow() {
    if (hwnd_) {
        // The user-data pointer is cleared first, so messages sent during DestroyWindow go to
        // DefWindowProcW and not to this object being destroyed.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    if (tooltip_) DestroyWindow(tooltip_);
    if (backgroundBrush_) DeleteObject(backgroundBrush_);
    if (background_) DeleteObject(background_);
    for (HICON icon : icons_)
        if (icon) DestroyIcon(icon);
}

// Creates the controls in table order. The Item for each keeps the control's description, its
// window and, when the control is nested, the index of its frame.
void FormWindow::build() {
    const ui::Form& form = core_.form();
    std::map<std::string, size_t> frames;
    items_.reserve(form.controls.size());
    for (size_t i = 0; i < form.controls.size(); ++i) {
        const ui::Control& c = form.controls[i];
        Item item{&c};
        HWND parent = hwnd_;
        // A control names its frame in c.parent. It is nested only when a frame of that name came
        // earlier in the table; otherwise it becomes a child of the window itself.
        if (auto it = frames.find(c.parent); !c.parent.empty() && it != frames.end()) {
            item.frame = static_cast<int>(it->second);
            parent = items_[it->second].hwnd;
        }
        // The child id is firstControlId plus the table index, the same rule controlId() uses, so
        // command() can map a notice back to its Item.
        item.hwnd = createControl(c, parent, firstControlId + static_cast<int>(i));
        if (c.kind == ui::Kind::Frame) {
            frames[c.name()] = i;
            // The subclass data carries this, so frameProc can reach the form window from a group
            // box.
            SetWindowSubclass(item.hwnd, frameProc, 1, reinterpret_cast<DWORD_PTR>(this));
        } else if (c.kind == ui::Kind::TextBox || c.kind == ui::Kind::Button || c.kind == ui::Kind::Option ||
                   c.kind == ui::Kind::Table) {
            SetWindowSubclass(item.hwnd, focusableProc, 1, reinterpret_cast<DWORD_PTR>(this));
        }
        // Lets itemOf find a control's Item from its window handle.
        byHwnd_[item.hwnd] = i;
        items_.push_back(item);
        if (!c.description.empty()) addTooltip(item.hwnd, c.description);
    }
    // Later controls lie on top of earlier ones: each goes to the top of its
    // siblings in turn.
    for (const Item& item : items_)
        SetWindowPos(item.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Picks the window class and styles by kind. A text box is created empty, and every other kind
// takes its caption as its window text.
HWND FormWindow::createControl(const ui::Control& c, HWND parent, int id) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (c.visible ? WS_VISIBLE : 0);
    DWORD exStyle = 0;
    const wchar_t* cls = L"STATIC";
    switch (c.kind) {
    case ui::Kind::Label:
        // Its caption is set as the layout wants it (win32/captions.h).
        style |= SS_OWNERDRAW | SS_NOPREFIX;
        // SS_NOTIFY makes the static send STN_CLICKED, and command() then reports a click only for
        // a clickable label.
        if (c.clickable) style |= SS_NOTIFY;
        if (c.border) style |= WS_BORDER;
        break;
    // Painted by drawItem, which draws the picture at its own size.
    case ui::Kind::Picture: style |= SS_OWNERDRAW; break;
    case ui::Kind::TextBox:
        cls = L"EDIT";
        style |= WS_TABSTOP | ES_AUTOHSCROLL;
        exStyle |= WS_EX_CLIENTEDGE;
        break;
    case ui::Kind::Button:
        cls = L"BUTTON";
        style |= WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE;
        break;
    case ui::Kind::Option:
        cls = L"BUTTON";
        // A graphical option looks like a push button, and customDraw paints it as a button face.
        style |= BS_AUTORADIOBUTTON | BS_MULTILINE | (c.graphical ? BS_PUSHLIKE : 0);
        break;
    case ui::Kind::Frame:
        cls = L"BUTTON";
        style |= BS_GROUPBOX | WS_CLIPCHILDREN;
        exStyle |= WS_EX_CONTROLPARENT;
        break;
    case ui::Kind::Table:
        cls = WC_LISTVIEWW;
        style |= WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
        exStyle |= WS_EX_CLIENTEDGE;
        break;
    }
    HWND hwnd = CreateWindowExW(exStyle, cls, widen(c.kind == ui::Kind::TextBox ? "" : c.caption).c_str(), style,
                                0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
    // Options of another colour than the theme's keep the classic look,
    // whose text takes the colour the window gives it.
    if (c.kind == ui::Kind::Option && !c.graphical && c.fore && *c.fore != 0) SetWindowTheme(hwnd, L"", L"");
    if (c.kind == ui::Kind::Table) {
        // A text longer than its cell shows whole under the mouse.
        ListView_SetExtendedListViewStyle(hwnd, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_LABELTIP);
        for (size_t i = 0; i < c.columns.size(); ++i) {
            std::wstring heading = widen(c.columns[i].caption);
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            column.pszText = heading.data();
            // Column widths start from the table's units through ui::pixels; layout() sets them
            // again for the DPI.
            column.cx = ui::pixels(c.columns[i].width);
            column.iSubItem = static_cast<int>(i);
            ListView_InsertColumn(hwnd, static_cast<int>(i), &column);
        }
    }
    return hwnd;
}

void FormWindow::addTooltip(HWND control, const std::string& text) {
    // One tooltip window serves every control and is made on the first call. Its tips wrap at 400
    // pixels and stay up for 30 seconds.
    if (!tooltip_) {
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 400);
        SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, 30000);
    }
    std::wstring wide = widen(text);
    TOOLINFOW info{};
    info.cbSize = sizeof(info);
    // TTF_IDISHWND makes uId the control's window; TTF_SUBCLASS has the tooltip watch that
    // window's mouse messages itself.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = hwnd_;
    info.uId = reinterpret_cast<UINT_PTR>(control);
    info.lpszText = wide.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

// Runs at creation and again on each DPI change, and redoes everything that depends on DPI: the
// window size, each control's rectangle and font, the column widths, the background and the icons.
void FormWindow::layout(UINT dpi) {
    dpi_ = dpi;
    const ui::Form& form = core_.form();
    RECT frame{0, 0, scaled(form.width, dpi), scaled(form.height, dpi)};
    // The form gives the client size, and AdjustWindowRectExForDpi grows it by the caption and
    // borders at this DPI to get the outer size.
    AdjustWindowRectExForDpi(&frame, style_, FALSE, windowExStyle, dpi);
    SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const Item& item : items_) {
        const ui::Control& c = *item.desc;
        SetWindowPos(item.hwnd, nullptr, scaled(c.left, dpi), scaled(c.top, dpi), scaled(c.width, dpi),
                     scaled(c.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(item.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(c.font, form.font, dpi)), FALSE);
        for (size_t i = 0; i < c.columns.size(); ++i)
            ListView_SetColumnWidth(item.hwnd, static_cast<int>(i), scaled(c.columns[i].width, dpi));
    }
    composeBackground();
    // The previous DPI's icons are destroyed. New ones are loaded only when the form names an
    // icon, at this DPI's big and small icon sizes.
    for (HICON& icon : icons_)
        if (icon) DestroyIcon(icon);
    if (!form.icon.empty()) {
        const int sizes[2] = {GetSystemMetricsForDpi(SM_CXICON, dpi), GetSystemMetricsForDpi(SM_CXSMICON, dpi)};
        for (int i = 0; i < 2; ++i) {
            icons_[i] = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(JIAGU_ICON),
                                                      IMAGE_ICON, sizes[i], sizes[i], 0));
            SendMessageW(hwnd_, WM_SETICON, i == 0 ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icons_[i]));
        }
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// Keeps the background in one of two ways. An opaque raw image already covering the client area is
// kept as pixels and drawn straight from them. Otherwise a bitmap the size of the client area is
// filled with the form's colour (or the button face), and the picture is drawn onto it.
void FormWindow::composeBackground() {
    const ui::Form& form = core_.form();
    RECT client{0, 0, scaled(form.width, dpi_), scaled(form.height, dpi_)};
    if (backgroundBrush_) DeleteObject(backgroundBrush_);
    backgroundBrush_ = nullptr;  // made when a control first asks for one
    if (background_) DeleteObject(background_);
    background_ = nullptr;
    // An opaque picture kept raw and covering the window is drawn straight
    // from the program's image: nothing copied, nothing blended.
    backgroundPixels_ = form.background.empty() ? Pixels{} : opaquePixels(form.background, dpi_);
    if (backgroundPixels_.bits && backgroundPixels_.width >= client.right && backgroundPixels_.height >= client.bottom)
        return;
    backgroundPixels_ = {};
    HDC screen = GetDC(hwnd_);
    // The bitmap is made compatible with the screen DC, because a fresh memory DC would give only
    // a one-bit bitmap.
    HBITMAP composed = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, composed);
    FillRect(dc, &client, form.back ? brushFor(*form.back) : GetSysColorBrush(COLOR_BTNFACE));
    if (!form.background.empty()) win32::drawPicture(dc, picture(form.background, dpi_), 0, 0);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(hwnd_, screen);
    background_ = composed;
}

// Copies the window's background at (x, y), `width` × `height`, to (x, y)
// less `offset` in `dc`.
void FormWindow::copyBackground(HDC dc, POINT offset, int x, int y, int width, int height) {
    // The raw pixels are used when composeBackground kept them, else the composed bitmap. Example:
    // a child at (40, 20) asking for x = 40, y = 20 with that offset gets the background's (40,
    // 20) drawn at its own (0, 0).
    if (backgroundPixels_.bits) {
        drawPixels(dc, backgroundPixels_, x - offset.x, y - offset.y, x, y, width, height);
        return;
    }
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, background_);
    BitBlt(dc, x - offset.x, y - offset.y, width, height, source, x, y, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

// The background as a brush, for a control that has Windows fill what lies
// under it.
HBRUSH FormWindow::backgroundBrush() {
    // Made on first request and kept until the next composeBackground. When raw pixels were kept
    // there is no composed bitmap, so the form's picture supplies the pattern; with neither, the
    // result is null.
    if (backgroundBrush_) return backgroundBrush_;
    HBITMAP bitmap = background_;
    if (!bitmap) bitmap = picture(core_.form().background, dpi_).bitmap;
    backgroundBrush_ = bitmap ? CreatePatternBrush(bitmap) : nullptr;
    return backgroundBrush_;
}

// Fills a child's client area with what lies under it: its frame's face,
// or the window's background.
void FormWindow::paintBackground(HDC dc, HWND child) {
    RECT area;
    GetClientRect(child, &area);
    const Item* item = itemOf(child);
    // Inside a frame that has a colour of its own, the child shows that colour; otherwise it shows
    // the window background under it.
    if (item && item->frame >= 0 && items_[static_cast<size_t>(item->frame)].desc->back) {
        FillRect(dc, &area, brushFor(*items_[static_cast<size_t>(item->frame)].desc->back));
        return;
    }
    POINT origin{0, 0};
    // The child's client origin in window coordinates picks out the piece of the background that
    // lies under it.
    MapWindowPoints(child, hwnd_, &origin, 1);
    copyBackground(dc, origin, origin.x + area.left, origin.y + area.top, area.right - area.left,
                   area.bottom - area.top);
}

// Answers the WM_CTLCOLOR messages. The text colour is the dimmed colour first, then the control's
// own, then the system default; the return value is the brush Windows fills behind the control.
LRESULT FormWindow::colours(HDC dc, HWND child, bool edit) {
    const Item* item = itemOf(child);
    if (!item) return 0;
    const ui::Control& c = *item->desc;
    SetTextColor(dc, item->dimmed ? colour(ui::dimmedText)
                     : c.fore     ? colour(*c.fore)
                                  : GetSysColor(edit ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    if (c.back) {
        SetBkColor(dc, colour(*c.back));
        return reinterpret_cast<LRESULT>(brushFor(*c.back));
    }
    if (edit) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    // A control without a face of its own shows what lies under it.
    SetBkMode(dc, TRANSPARENT);
    if (item->frame >= 0 && items_[static_cast<size_t>(item->frame)].desc->back)
        return reinterpret_cast<LRESULT>(brushFor(*items_[static_cast<size_t>(item->frame)].desc->back));
    POINT origin{0, 0};
    MapWindowPoints(child, hwnd_, &origin, 1);
    // The pattern brush is aligned to the window, not the child: for a child at (40, 20) the
    // origin moves to (-40, -20), so its pixels match the background under it.
    SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
    return reinterpret_cast<LRESULT>(backgroundBrush());
}

// A picture box, or a label: its face, then its picture at its own size
// from the top-left corner (not scaled), or its caption.
void FormWindow::drawItem(const DRAWITEMSTRUCT& d) {
    const Item* item = itemOf(d.hwndItem);
    if (!item) return;
    const ui::Control& c = *item->desc;
    if (c.back) {
        FillRect(d.hDC, &d.rcItem, brushFor(*c.back));
    } else {
        paintBackground(d.hDC, d.hwndItem);
    }
    if (c.kind == ui::Kind::Picture) {
        if (!c.picture.empty()) win32::drawPicture(d.hDC, picture(c.picture, dpi_), 0, 0);
        return;
    }
    RECT client;
    GetClientRect(d.hwndItem, &client);
    SetTextColor(d.hDC, item->dimmed ? colour(ui::dimmedText) : c.fore ? colour(*c.fore) : GetSysColor(COLOR_BTNTEXT));
    // Only a centred label is centred across, and drawCaptionOf centres a label down only when it
    // is centred.
    drawCaptionOf(d.hDC, *item, client, c.align == ui::Align::Center);
}

void FormWindow::drawCaptionOf(HDC dc, const Item& item, const RECT& client, bool centre) {
    const ui::Control& c = *item.desc;
    // The text is read back from the control window, so whatever showText set is what gets drawn.
    // The control's font is selected before layCaption measures, and the old font is put back
    // afterwards.
    const RECT area = captionArea(c, client, dpi_);
    HGDIOBJ oldFont = SelectObject(dc, fontFor(c.font, core_.form().font, dpi_));
    const std::wstring text = windowText(item.hwnd);
    // Buttons and options are always centred down; a label starts from the top unless it is
    // centred.
    const bool middle = c.kind != ui::Kind::Label || c.align == ui::Align::Center;
    drawCaption(dc, layCaption(dc, text, area.right - area.left, area.bottom - area.top), area, centre, middle);
    SelectObject(dc, oldFont);
}

// An option beside its mark: what lies under it, the mark, the caption, and
// the focus around the caption.
void FormWindow::drawOption(NMCUSTOMDRAW& cd, const Item& item) {
    const ui::Control& c = *item.desc;
    HDC dc = cd.hdc;
    RECT client;
    GetClientRect(cd.hdr.hwndFrom, &client);
    if (c.back) {
        FillRect(dc, &client, brushFor(*c.back));
    } else {
        paintBackground(dc, cd.hdr.hwndFrom);
    }
    const int mark = optionMark(dpi_);
    // The mark is centred down against the left edge: a client 40 high with a 13-pixel mark gives
    // top 13 and bottom 26.
    RECT box{client.left, client.top + (client.bottom - client.top - mark) / 2, client.left + mark, 0};
    box.bottom = box.top + mark;
    const bool checked = SendMessageW(cd.hdr.hwndFrom, BM_GETCHECK, 0, 0) == BST_CHECKED;
    DrawFrameControl(dc, &box, DFC_BUTTON,
                     DFCS_BUTTONRADIO | (checked ? DFCS_CHECKED : 0) | ((cd.uItemState & CDIS_SELECTED) ? DFCS_PUSHED : 0));
    SetTextColor(dc, c.fore ? colour(*c.fore) : GetSysColor(COLOR_BTNTEXT));
    drawCaptionOf(dc, item, client, false);
    // The focus rectangle is drawn only when the window's UI state is not hiding focus cues.
    if ((cd.uItemState & CDIS_FOCUS) && !(SendMessageW(hwnd_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
        RECT focus = captionArea(c, client, dpi_);
        DrawFocusRect(dc, &focus);
    }
}

// A button: its face (coloured, or a picture for its face), its edge raised
// or pressed in, the caption, and the focus; a push-button-style option the
// same; an option beside its mark (drawOption).
LRESULT FormWindow::customDraw(NMCUSTOMDRAW& cd) {
    const Item* item = itemOf(cd.hdr.hwndFrom);
    // Only the prepaint stage is handled. Every other stage, and any control the window does not
    // know, gets the default drawing.
    if (!item || cd.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
    const ui::Control& c = *item->desc;
    if (c.kind == ui::Kind::Option && !isGraphical(c)) {
        drawOption(cd, *item);
        return CDRF_SKIPDEFAULT;
    }
    if (c.kind != ui::Kind::Button && c.kind != ui::Kind::Option) return CDRF_DODEFAULT;
    // A push-like option stays drawn down for as long as it is checked.
    const bool down = (cd.uItemState & CDIS_SELECTED) ||
                      SendMessageW(cd.hdr.hwndFrom, BM_GETCHECK, 0, 0) == BST_CHECKED;
    HDC dc = cd.hdc;
    RECT area = cd.rc;
    // The default face turns the system COLORREF (0x00BBGGRR) into the 0xRRGGBB form that
    // pressedFace and brushFor read.
    const ui::Rgb face = c.back.value_or(static_cast<ui::Rgb>(
        (GetRValue(GetSysColor(COLOR_BTNFACE)) << 16) | (GetGValue(GetSysColor(COLOR_BTNFACE)) << 8) |
        GetBValue(GetSysColor(COLOR_BTNFACE))));
    // A pressed button with a picture keeps its face colour; its border marks it as down instead.
    FillRect(dc, &area, brushFor(down && c.picture.empty() ? pressedFace(face) : face));
    if (!c.picture.empty()) {
        const Picture& p = picture(c.picture, dpi_);
        // A border of 30 in the layout's units, scaled to this DPI, keeps the picture clear of the
        // edge and sets the width of the pressed frame.
        const int border = scaled(30, dpi_);
        RECT inner = area;
        InflateRect(&inner, -border, -border);
        if (p.bitmap && p.width > 0 && p.height > 0) {
            const int saved = SaveDC(dc);
            IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
            // Tiling starts at or left of the inner edge so that one tile is centred. With an
            // inner width of 100 and a picture 30 wide, left goes +35 → +5 → −25, and tiles land
            // at −25, 5, 35, 65 and 95. A picture wider than the area gives a negative start,
            // drawn once and clipped.
            int left = inner.left + (inner.right - inner.left - p.width) / 2;
            while (left > inner.left) left -= p.width;
            int top = inner.top + (inner.bottom - inner.top - p.height) / 2;
            while (top > inner.top) top -= p.height;
            for (int y = top; y < inner.bottom; y += p.height)
                for (int x = left; x < inner.right; x += p.width) win32::drawPicture(dc, p, x, y);
            RestoreDC(dc, saved);
        }
        if (down) {
            // PS_INSIDEFRAME keeps the thick pen within area.
            HPEN pen = CreatePen(PS_INSIDEFRAME, border, colour(0xFFD000));
            HGDIOBJ oldPen = SelectObject(dc, pen);
            HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
            Rectangle(dc, area.left, area.top, area.right, area.bottom);
            SelectObject(dc, oldBrush);
            SelectObject(dc, oldPen);
            DeleteObject(pen);
        } else {
            DrawEdge(dc, &area, EDGE_RAISED, BF_RECT);
        }
    } else {
        DrawEdge(dc, &area, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
    SetTextColor(dc, c.fore ? colour(*c.fore) : GetSysColor(COLOR_BTNTEXT));
    RECT textArea = area;
    // When down, the caption shifts one pixel right and down, as a pressed button's text does.
    if (down) OffsetRect(&textArea, 1, 1);
    drawCaptionOf(dc, *item, textArea, true);
    if ((cd.uItemState & CDIS_FOCUS) && !(SendMessageW(hwnd_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
        RECT focus = area;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
    return CDRF_SKIPDEFAULT;
}

// Maps the control id back to its Item. Ids below firstControlId or past the table, and any notice
// raised while updating_, are dropped.
void FormWindow::command(int id, int code) {
    const size_t index = static_cast<size_t>(id - firstControlId);
    if (id < firstControlId || index >= items_.size() || updating_) return;
    const Item& item = items_[index];
    const ui::Control& c = *item.desc;
    switch (c.kind) {
    case ui::Kind::TextBox:
        if (code == EN_CHANGE) {
            session_.edited(c, narrow(windowText(item.hwnd)));
        } else if (code == EN_KILLFOCUS && !closing_) {
            session_.editEnded(c);
        }
        break;
    case ui::Kind::Button:
    case ui::Kind::Option:
        if (code == BN_CLICKED) {
            // An option that takes the focus without the mouse reports a
            // click; only a real click or a checked option selects.
            if (c.kind == ui::Kind::Option && SendMessageW(item.hwnd, BM_GETCHECK, 0, 0) != BST_CHECKED) break;
            session_.clicked(c);
        }
        break;
    case ui::Kind::Label:
        if (code == STN_CLICKED && c.clickable) session_.clicked(c);
        break;
    default: break;
    }
}

void FormWindow::finishEditLater() {
    // A message the finish shows must not come inside the mouse press that
    // moved the focus away: the press would be lost. It comes once the
    // buttons are up (after the click of the button pressed).
    SetTimer(hwnd_, editTimer, USER_TIMER_MINIMUM, nullptr);
}

// Each tick checks the mouse buttons. Once all of them are up, the timer stops and the session
// finishes the edit, unless the window is closing.
void FormWindow::finishEdit() {
    if (anyMouseButtonHeld()) return;  // the timer comes again
    KillTimer(hwnd_, editTimer);
    if (!closing_) session_.finishEdit();
}

void FormWindow::contextMenu(HWND control, POINT at) {
    const Item* item = itemOf(control);
    if (!item) return;
    const std::vector<const form::Command*> commands = session_.contextMenu(*item->desc);
    if (commands.empty()) return;
    HMENU menu = CreatePopupMenu();
    for (size_t i = 0; i < commands.size(); ++i) {
        std::wstring text = widen(commands[i]->caption);
        if (commands[i]->key) text += L"\t" + widen(form::shortcutText(*commands[i]->key));
        // Menu ids are indexes plus one, because TrackPopupMenu returns 0 when nothing is chosen.
        AppendMenuW(menu, MF_STRING, i + 1, text.c_str());
    }
    // (-1, -1) means the menu came from the keyboard, so it opens at the control's bottom-left
    // corner.
    if (at.x == -1 && at.y == -1) {
        RECT r;
        GetWindowRect(control, &r);
        at = {r.left, r.bottom};
    }
    const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_, nullptr);
    DestroyMenu(menu);
    if (chosen > 0 && static_cast<size_t>(chosen) <= commands.size()) session_.command(*commands[chosen - 1]);
}

// Only hides the window. closing_ makes this happen once and from then on mutes edit endings, edit
// finishing and table notices.
void FormWindow::close() {
    if (closing_) return;
    closing_ = true;
    ShowWindow(hwnd_, SW_HIDE);
}

void FormWindow::show() {
    ShowWindow(hwnd_, SW_SHOW);
    // The focus is left where it is when it already lies within this window.
    SetForegroundWindow(hwnd_);
    // The first stop of the tab order.
    if (!GetFocus() || GetAncestor(GetFocus(), GA_ROOT) != hwnd_) session_.focusFirst();
}

void FormWindow::raise() {
    if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
    show();
}

void FormWindow::showText(const ui::Control& c, const std::string& text) {
    const Item& item = itemFor(c);
    const std::wstring wide = widen(text);
    // A text that already matches is left alone, so no EN_CHANGE is raised. Labels are owner
    // drawn, so they are repainted by hand.
    if (windowText(item.hwnd) == wide) return;
    updating_ = true;  // no change to report: the core set it
    SetWindowTextW(item.hwnd, wide.c_str());
    updating_ = false;
    if (c.kind == ui::Kind::Label) InvalidateRect(item.hwnd, nullptr, TRUE);
}

void FormWindow::showChecked(const ui::Control& option, bool checked) {
    const Item& item = itemFor(option);
    const WPARAM check = checked ? BST_CHECKED : BST_UNCHECKED;
    // Skipped when the check already matches, so no notice is raised for nothing.
    if (static_cast<WPARAM>(SendMessageW(item.hwnd, BM_GETCHECK, 0, 0)) == check) return;
    updating_ = true;
    SendMessageW(item.hwnd, BM_SETCHECK, check, 0);
    updating_ = false;
}

void FormWindow::showVisible(const ui::Control& c, bool visible) {
    const Item& item = itemFor(c);
    // SW_SHOWNA shows the control without activating it.
    if (((GetWindowLongW(item.hwnd, GWL_STYLE) & WS_VISIBLE) != 0) != visible)
        ShowWindow(item.hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void FormWindow::showDimmed(const ui::Control& c, bool dimmed) {
    Item& item = itemFor(c);
    if (item.dimmed == dimmed) return;
    // dimmed is read only when painting, so invalidating the control brings the change in.
    item.dimmed = dimmed;
    InvalidateRect(item.hwnd, nullptr, TRUE);
}

void FormWindow::setFocusTaking(const ui::Control& c, form::FocusTaking taking, bool) {
    Item& item = itemFor(c);
    item.taking = taking;
    const LONG style = GetWindowLongW(item.hwnd, GWL_STYLE);
    // Only Tab gives the control a tab stop; any other taking removes it.
    const LONG wanted = taking == form::FocusTaking::Tab ? style | WS_TABSTOP : style & ~WS_TABSTOP;
    if (wanted != style) SetWindowLongW(item.hwnd, GWL_STYLE, wanted);
}

void FormWindow::focus(const ui::Control& c) {
    const Item& item = itemFor(c);
    if (!shows(item)) return;
    // An option that takes the focus reports a click; the focus alone
    // selects nothing (command() lets it pass while unchecked).
    SetFocus(item.hwnd);
    // A text box that gets the focus has its whole text selected.
    if (c.kind == ui::Kind::TextBox) SendMessageW(item.hwnd, EM_SETSEL, 0, -1);
}

void FormWindow::tableNotice(const Item& item, const NMHDR& header) {
    if (updating_ || closing_) return;
    switch (header.code) {
    case LVN_ITEMCHANGED: {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        // Reports only a row that becomes selected, so the notice for the old row losing its
        // selection is ignored.
        if ((change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_SELECTED) &&
            !(change.uOldState & LVIS_SELECTED))
            session_.rowSelected(*item.desc, change.iItem);
        break;
    }
    case NM_DBLCLK: {
        const int row = reinterpret_cast<const NMITEMACTIVATE&>(header).iItem;
        // A double click that lands off any row has iItem −1 and is ignored.
        if (row >= 0) session_.rowOpened(*item.desc, row);
        break;
    }
    case LVN_COLUMNCLICK:
        session_.columnClicked(*item.desc, reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
        break;
    default: break;
    }
}

void FormWindow::showRows(const ui::Control& c, const form::FormCore::Rows& rows) {
    const Item& item = itemFor(c);
    updating_ = true;
    // Redrawing is off during the rebuild and is turned back on, with a repaint, at the end.
    // updating_ mutes the selection notices raised while the rows are cleared and inserted.
    SendMessageW(item.hwnd, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(item.hwnd);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t col = 0; col < c.columns.size(); ++col) {
            // A row shorter than the columns gets empty cells, and values beyond the last column
            // are dropped.
            std::wstring text = widen(col < rows[r].size() ? rows[r][col] : std::string());
            LVITEMW cell{};
            cell.mask = LVIF_TEXT;
            cell.iItem = static_cast<int>(r);
            cell.iSubItem = static_cast<int>(col);
            cell.pszText = text.data();
            // Column 0 inserts the row, and later columns fill its subitems.
            if (col == 0) {
                ListView_InsertItem(item.hwnd, &cell);
            } else {
                ListView_SetItem(item.hwnd, &cell);
            }
        }
    }
    SendMessageW(item.hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(item.hwnd, nullptr, TRUE);
    updating_ = false;
}

void FormWindow::showSelectedRow(const ui::Control& c, int row) {
    const Item& item = itemFor(c);
    updating_ = true;
    // Index −1 clears the selection and focus from every row, so a row of −1 leaves none selected.
    ListView_SetItemState(item.hwnd, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row >= 0) {
        ListView_SetItemState(item.hwnd, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(item.hwnd, row, FALSE);
    }
    updating_ = false;
}

void FormWindow::showTitle(const std::string& title) {
    const std::wstring wide = widen(title);
    if (windowText(hwnd_) != wide) SetWindowTextW(hwnd_, wide.c_str());
}

const ui::Control* FormWindow::focused() const {
    // Null when the focus is outside this window's controls.
    const Item* item = itemOf(GetFocus());
    return item ? item->desc : nullptr;
}

LRESULT CALLBACK FormWindow::proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    // From WM_NCCREATE on, the pointer sits in GWLP_USERDATA. Messages before it, and those after
    // the destructor clears it, go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return self ? self->handle(message, w, l) : DefWindowProcW(hwnd, message, w, l);
}

// A group box holds its options: what they report goes to the window, and
// it shows its face without a frame line.
LRESULT CALLBACK FormWindow::frameProc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR self) {
    auto* window = reinterpret_cast<FormWindow*>(self);
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    // A group box's children send these messages to the box, their parent. Passing them on lets
    // handle() treat nested controls like direct children.
    case WM_CTLCOLOREDIT: return SendMessageW(window->hwnd_, message, w, l);
    // HTCLIENT in place of the group box's usual HTTRANSPARENT, which would pass the mouse to the
    // window beneath.
    case WM_NCHITTEST: return HTCLIENT;
    // Erasing is skipped because WM_PAINT fills the whole update region.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        const Item* item = window->itemOf(hwnd);
        if (item && item->desc->back) {
            FillRect(dc, &ps.rcPaint, brushFor(*item->desc->back));
        } else {
            window->paintBackground(dc, hwnd);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    default: return DefSubclassProc(hwnd, message, w, l);
    }
}

LRESULT FormWindow::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hwnd_, &client);
        // The whole client area gets the background, and returning 1 tells Windows it has been
        // erased.
        copyBackground(reinterpret_cast<HDC>(w), {0, 0}, 0, 0, client.right, client.bottom);
        return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return colours(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l), false);
    case WM_CTLCOLOREDIT: return colours(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l), true);
    case WM_DRAWITEM: drawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(l)); return TRUE;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(l);
        if (const Item* item = itemOf(header->hwndFrom); item && item->desc->kind == ui::Kind::Table) {
            tableNotice(*item, *header);
            return 0;
        }
        if (header->code == NM_CUSTOMDRAW) return customDraw(*reinterpret_cast<NMCUSTOMDRAW*>(l));
        return 0;
    }
    case WM_COMMAND:
        // l is zero for menu and accelerator commands, so only control notices reach command().
        if (l) command(LOWORD(w), HIWORD(w));
        return 0;
    case WM_TIMER:
        if (w == editTimer) finishEdit();
        return 0;
    case WM_SETCURSOR: {
        const Item* item = itemOf(reinterpret_cast<HWND>(w));
        // A clickable control shows the hand cursor; others fall through to the default cursor.
        if (item && item->desc->clickable) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    }
    case WM_CONTEXTMENU: contextMenu(reinterpret_cast<HWND>(w), {GET_X_LPARAM(l), GET_Y_LPARAM(l)}); return 0;
    case WM_DPICHANGED: {
        const RECT* suggested = reinterpret_cast<const RECT*>(l);
        // Only the suggested position is taken; layout() sets the size from the form's size at the
        // new DPI.
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        layout(HIWORD(w));
        return 0;
    }
    case WM_SETFOCUS:
        // The window activated: the focus goes back to the control that held
        // it, else to the first stop of the tab order.
        if (const Item* held = itemOf(lastFocus_); held && shows(*held) && held->taking != form::FocusTaking::None) {
            SetFocus(held->hwnd);
        } else {
            session_.focusFirst();
        }
        return 0;
    case WM_CLOSE:
        // A dialog's close box is its Cancel.
        session_.closeRequested();
        return 0;
    default: break;
    }
    return DefWindowProcW(hwnd_, message, w, l);
}

}  // namespace win32
