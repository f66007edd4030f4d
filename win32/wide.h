#pragma once
// UTF-8 (the cores' texts) to UTF-16 (the W functions of Windows) and back.
#include <string>
#include <string_view>

namespace win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace win32
