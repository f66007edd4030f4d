#pragma once
// The modal boxes of the program, titled with its title.
#include <windows.h>

#include <optional>
#include <string>

#include "form/services.h"

namespace win32 {

void showMessage(HWND owner, const std::string& text);
// Yes, No and Cancel, Yes the default; closing the box is Cancel.
form::Services::Answer askQuestion(HWND owner, const std::string& text);
// The prompt, an empty answer, 确定 and 取消; nullopt on 取消.
std::optional<std::string> askText(HWND owner, const std::string& prompt);
// The save dialog for a file of `fileType` listing the files of `pattern`
// ("*.doc", "*.rtf", which also gives the extension added to a bare name),
// in `folder` when it is not empty; the path chosen, or nullopt.
std::optional<std::wstring> askSavePath(HWND owner, const std::wstring& initialName, const std::wstring& fileType,
                                        const std::wstring& pattern, const std::wstring& folder);

// The open dialog for an existing file of `fileType` listing the files of
// `pattern`, in `folder` when it is not empty; the path chosen, or nullopt.
std::optional<std::wstring> askOpenPath(HWND owner, const std::wstring& fileType, const std::wstring& pattern,
                                        const std::wstring& folder);

}  // namespace win32
