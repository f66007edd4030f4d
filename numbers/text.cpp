/*
 * Joins lines with CR LF, sizing the result in advance.
 */
#include "numbers/text.h"

namespace numbers {

std::string joinLines(std::initializer_list<std::string_view> lines) {
    const std::string_view lineEnd = crlf;
    std::size_t size = 0;
    // Counts one line end per line, one more than is written, so the reserve is never short.
    for (const auto line : lines) size += line.size() + lineEnd.size();
    std::string out;
    out.reserve(size);
    bool first = true;
    for (const auto line : lines) {
        if (!first) out += lineEnd;
        out += line;
        first = false;
    }
    return out;
}

}  // namespace numbers
