// Code page 936 through glibc's iconv.
#include <iconv.h>

#include <stdexcept>

#include "report/gbk.h"

namespace report::detail {

namespace {

class Converter {
public:
    explicit Converter(const char* to) : cd_(iconv_open(to, "UTF-8")) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no iconv for ") + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The bytes of one character, empty when the converter refuses it.
    std::string convert(std::string_view character) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(character.data());
        std::size_t left = character.size();
        char buffer[16];
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        if (iconv(cd_, &src, &left, &dst, &room) == static_cast<std::size_t>(-1) || left != 0) return {};
        return std::string(buffer, static_cast<std::size_t>(dst - buffer));
    }

private:
    iconv_t cd_;
};

bool isPrivateUse(std::string_view character) {
    // U+E000..U+F8FF: EE 80 80 .. EF A3 BF
    const auto lead = static_cast<unsigned char>(character[0]);
    return character.size() == 3 &&
           (lead == 0xEE || (lead == 0xEF && static_cast<unsigned char>(character[1]) <= 0xA3));
}

}  // namespace

bool appendCodePage936(std::string_view character, std::string& out) {
    // glibc's CP936 is GBK without the user-defined area; GB18030 has that
    // area where code page 936 has it. Only private-use characters are taken
    // from GB18030: its two-byte codes for standard characters (U+1E3F,
    // U+2E81, ...) are private-use characters in code page 936. glibc skips
    // the tag characters U+E0000..U+E007F silently; they count as refused.
    thread_local Converter gbk("CP936");
    thread_local Converter gb18030("GB18030");
    std::string bytes = gbk.convert(character);
    if (bytes.empty() && isPrivateUse(character)) {
        bytes = gb18030.convert(character);
        if (bytes.size() != 2) bytes.clear();
    }
    out += bytes;
    return !bytes.empty();
}

}  // namespace report::detail
