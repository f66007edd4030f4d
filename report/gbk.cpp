#include "report/gbk.h"

namespace report {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 character at the start of `s`, or 0 when
// its first bytes are not one (an overlong form, a surrogate, a code beyond
// U+10FFFF, a missing continuation byte, a stray continuation byte).
std::size_t wellFormedLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t len;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < len || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < len; ++i)
        if (!isContinuation(byte(i))) return 0;
    return len;
}

}  // namespace

std::string toGbk(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {  // ASCII is the same in the code page
            out += utf8[pos++];
            continue;
        }
        std::size_t len = wellFormedLength(utf8.substr(pos));
        if (len > 0 && detail::appendCodePage936(utf8.substr(pos, len), out)) {
            pos += len;
            continue;
        }
        out += '?';
        if (len == 0) {
            // Not UTF-8: the byte and the continuation bytes after it, at
            // most four bytes in all, become one "?".
            len = 1;
            while (len < 4 && pos + len < utf8.size() && isContinuation(static_cast<unsigned char>(utf8[pos + len])))
                ++len;
        }
        pos += len;
    }
    return out;
}

}  // namespace report
