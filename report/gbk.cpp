#include "report/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace report {

namespace {

// Length of the UTF-8 sequence that starts with `lead`, 0 if it cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

class Converter {
public:
    Converter(const char* to) : cd_(iconv_open(to, "UTF-8")) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no iconv for ") + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of `in` as it can, appending to `out`; returns the
    // number of input bytes consumed. Stops at the first character it cannot
    // convert (or an incomplete or invalid sequence).
    std::size_t convert(std::string_view in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        char buffer[4096];
        while (left > 0) {
            char* dst = buffer;
            std::size_t room = sizeof buffer;
            const std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return in.size() - left;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::string toGbk(std::string_view utf8) {
    // glibc's CP936 is GBK without the user-defined area; GB18030 has that
    // area where GBK has it, and four-byte codes GBK has not.
    Converter gbk("CP936");
    Converter wide("GB18030");
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        pos += gbk.convert(utf8.substr(pos), out);
        if (pos >= utf8.size()) break;
        // One character CP936 refused.
        std::size_t len = sequenceLength(static_cast<unsigned char>(utf8[pos]));
        if (len == 0 || pos + len > utf8.size()) len = 1;
        std::string two;
        const std::size_t used = len > 1 ? wide.convert(utf8.substr(pos, len), two) : 0;
        if (used == len && two.size() == 2) {
            out += two;
        } else {
            out += '?';
            if (used != len) {
                // Not a whole UTF-8 character: skip its bytes one at a time.
                len = 1;
                while (pos + len < utf8.size() && (static_cast<unsigned char>(utf8[pos + len]) & 0xC0) == 0x80 &&
                       len < 4)
                    ++len;
            }
        }
        pos += len;
    }
    return out;
}

}  // namespace report
