#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace numbers {

// Line end of every multi-line text and of the report file.
inline constexpr char crlf[] = "\r\n";

// Joins lines with CR LF between them; no line end after the last one.
std::string joinLines(std::initializer_list<std::string_view> lines);

}  // namespace numbers
