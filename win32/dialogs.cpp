/*
 * Wraps the modal boxes the program uses: a message box, a Yes/No/Cancel question, a one-line text
 * prompt built from a dialog resource, and the common open and save file dialogs. Text arrives as
 * narrow strings and is widened, with bare LF line ends turned into CR LF, before a box shows it;
 * the prompt's answer is narrowed back on the way out. The prompt dialog receives its InputState
 * through DialogBoxParamW's lParam and keeps the pointer in DWLP_USER, so inputProc can read it on
 * every later message. Both file dialogs go through one builder that differs only in the call made
 * and its flags.
 */
#include "win32/dialogs.h"

#include <commdlg.h>

#include <vector>

#include "form/dialog_texts.h"
#include "win32/resource_ids.h"
#include "win32/wide.h"

namespace win32 {

namespace {

// Widened once, on first use, and then shared by the message boxes and the prompt dialog as their
// title.
const std::wstring& title() {
    static const std::wstring t = widen(form::appTitle);
    return t;
}

// CR LF line ends as the boxes want them.
std::wstring boxText(const std::string& text) {
    std::wstring out;
    for (wchar_t c : widen(text)) {
        // A CR goes in before each LF that does not already follow one. So "a\nb" becomes
        // "a\r\nb", while "a\r\nb" stays as it is.
        if (c == L'\n' && (out.empty() || out.back() != L'\r')) out += L'\r';
        out += c;
    }
    return out;
}

// Lent by address to the prompt dialog for its whole run: the prompt goes in, and the typed answer
// comes out after OK.
struct InputState {
    std::wstring prompt;
    std::wstring answer;
};

INT_PTR CALLBACK inputProc(HWND dialog, UINT message, WPARAM w, LPARAM l) {
    // Null until WM_INITDIALOG stores the pointer; any message arriving before that falls to the
    // default case, which does not use it.
    auto* state = reinterpret_cast<InputState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, l);
        state = reinterpret_cast<InputState*>(l);
        SetWindowTextW(dialog, title().c_str());
        SetDlgItemTextW(dialog, JIAGU_INPUT_PROMPT, state->prompt.c_str());
        SetDlgItemTextW(dialog, IDOK, widen(form::dialog::ok).c_str());
        SetDlgItemTextW(dialog, IDCANCEL, widen(form::dialog::cancel).c_str());
        SetFocus(GetDlgItem(dialog, JIAGU_INPUT_ANSWER));
        return FALSE;  // the focus is set
    case WM_COMMAND:
        if (LOWORD(w) == IDOK) {
            HWND edit = GetDlgItem(dialog, JIAGU_INPUT_ANSWER);
            // The buffer is sized for the text plus its terminating null, then cut to the count
            // GetWindowTextW copied, so the answer holds no trailing null.
            state->answer.assign(static_cast<size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
            state->answer.resize(static_cast<size_t>(
                GetWindowTextW(edit, state->answer.data(), static_cast<int>(state->answer.size()))));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(w) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

void showMessage(HWND owner, const std::string& text) {
    MessageBoxW(owner, boxText(text).c_str(), title().c_str(), MB_OK);
}

form::Services::Answer askQuestion(HWND owner, const std::string& text) {
    // Any result other than IDYES or IDNO, IDCANCEL included, maps to Cancel.
    switch (MessageBoxW(owner, boxText(text).c_str(), title().c_str(), MB_YESNOCANCEL | MB_DEFBUTTON1)) {
    case IDYES: return form::Services::Answer::Yes;
    case IDNO: return form::Services::Answer::No;
    default: return form::Services::Answer::Cancel;
    }
}

std::optional<std::string> askText(HWND owner, const std::string& prompt) {
    InputState state{boxText(prompt), {}};
    // Blocks until the dialog ends, so the state on this stack frame outlives every message that
    // reads it through the pointer.
    const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(JIAGU_INPUT_DIALOG), owner,
                                           inputProc, reinterpret_cast<LPARAM>(&state));
    // Anything but IDOK gives nullopt, a failure to create the dialog included.
    if (result != IDOK) return std::nullopt;
    return narrow(state.answer);
}

namespace {

// The common file dialog: save (proposing `initialName`, the pattern's
// extension added to a bare name) or open (an existing file).
std::optional<std::wstring> fileDialog(HWND owner, bool save, const std::wstring& initialName,
                                       const std::wstring& fileType, const std::wstring& pattern,
                                       const std::wstring& folder) {
    // "计算书 (*.doc)", then the pattern, each ended by a null character.
    std::wstring filter = fileType + L" (" + pattern + L")";
    // The filter is a list of null-ended strings closed by one more null; c_str() supplies that
    // last one after these two.
    filter += L'\0';
    filter += pattern;
    filter += L'\0';
    // 32768 wide characters give room for the longest extended path. The proposed name is copied
    // in but cut short so that at least one null stays at the end.
    std::vector<wchar_t> path(32768, L'\0');
    initialName.copy(path.data(), std::min(initialName.size(), path.size() - 1));
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path.data();
    ofn.nMaxFile = static_cast<DWORD>(path.size());
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    const std::wstring title = widen(save ? form::dialog::saveTitle : form::dialog::openTitle);
    ofn.lpstrTitle = title.c_str();
    // The extension is what follows the last dot, so "*.doc" gives "doc". With no dot, npos + 1
    // wraps to 0 and the whole pattern is taken.
    const std::wstring extension = pattern.substr(pattern.find_last_of(L'.') + 1);
    // Only the save dialog appends this to a name typed without an extension.
    ofn.lpstrDefExt = save ? extension.c_str() : nullptr;
    // The writers ask about an existing file themselves.
    ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (save ? 0 : OFN_FILEMUSTEXIST);
    // A false result covers both a cancelled dialog and a dialog error; either one gives nullopt.
    if (!(save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn))) return std::nullopt;
    // The chosen path is read up to its first null.
    return std::wstring(path.data());
}

}  // namespace

std::optional<std::wstring> askSavePath(HWND owner, const std::wstring& initialName, const std::wstring& fileType,
                                        const std::wstring& pattern, const std::wstring& folder) {
    return fileDialog(owner, true, initialName, fileType, pattern, folder);
}

std::optional<std::wstring> askOpenPath(HWND owner, const std::wstring& fileType, const std::wstring& pattern,
                                        const std::wstring& folder) {
    return fileDialog(owner, false, L"", fileType, pattern, folder);
}

}  // namespace win32
