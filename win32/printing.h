#pragma once
// Printing a report: the system's print dialog, then the text on A4 in
// 宋体 10.5 pt, one line per CR LF, long lines wrapped, as many pages as it
// takes; the area mark U+E010 printed as "²".
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace win32 {

// The text's lines wrapped to `width` (as `measure` says how many of a
// line's first characters fit) and cut into pages of `linesPerPage`.
std::vector<std::vector<std::wstring>> pagesOf(std::wstring text, int linesPerPage,
                                               const std::function<size_t(std::wstring_view)>& fitting);

// False when the dialog was cancelled.
bool printWithDialog(HWND owner, const std::wstring& documentName, const std::wstring& text);

}  // namespace win32
