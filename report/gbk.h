#pragma once
#include <string>
#include <string_view>

namespace report {

// UTF-8 text in the GBK code page (code page 936), no byte-order mark. The
// private-use character U+E010 becomes the user-defined code AA B1; a
// character the code page cannot hold, or a byte that is not UTF-8, becomes
// "?".
std::string toGbk(std::string_view utf8);

namespace detail {

// Appends the code-page-936 bytes of `character`, one well-formed UTF-8
// character that is not ASCII, to `out`. False, with nothing appended, when
// the code page has no code for it; no look-alike is ever substituted.
//
// Built from the system's own tables: glibc's iconv (gbk_iconv.cpp) or
// Windows' code page 936 (gbk_win.cpp). They agree on every character but
// 107 private-use characters (in U+E76C..U+E864, and U+F8F5) that Windows
// maps onto codes GB18030 gives to standard characters, such as U+E7C7 onto
// A8 BC: Windows writes those codes; glibc has no table for them, and "?" is
// written.
bool appendCodePage936(std::string_view character, std::string& out);

}  // namespace detail

}  // namespace report
