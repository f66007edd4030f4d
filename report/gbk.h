#pragma once
#include <string>
#include <string_view>

namespace report {

// UTF-8 text in the GBK code page (code page 936), no byte-order mark. The
// private-use character U+E010 becomes the user-defined code AA B1; a
// character GBK cannot hold, or a byte that is not UTF-8, becomes "?".
std::string toGbk(std::string_view utf8);

}  // namespace report
