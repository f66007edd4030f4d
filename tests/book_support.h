#pragma once
// The calculation books as the tests read them: each sheet calculated from
// its defaults (with changes), its book exported through the sheet core,
// and the text a reader of the document sees.
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_sheet.h"
#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "fake_services.h"
#include "shear/shear_controls.h"
#include "shear/shear_sheet.h"

namespace testing_support {

// The project block every book of the tests is written for.
inline form::ProjectInfo testProject() { return {"滨江花园3号楼", "KL-1", "张工", "李工", "王工"}; }

inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The text of an RTF document as UTF-8: \uN? decoded (surrogate pairs
// joined), \par and \line as line ends, \cell as " | ", every other control
// word and group brace dropped, the font table and the \\* destinations
// (a field's instruction) left out.
inline std::string rtfText(const std::string& rtf) {
    std::string out;
    char32_t high = 0;
    std::size_t i = 0;
    int depth = 0, skipBelow = -1;  // the font table's group is skipped
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            // The font table and the destinations a reader does not see
            // (a field's instruction).
            if ((rtf.compare(i, 9, "{\\fonttbl") == 0 || rtf.compare(i, 3, "{\\*") == 0) && skipBelow < 0)
                skipBelow = depth;
            ++i;
        } else if (c == '}') {
            if (depth == skipBelow) skipBelow = -1;
            --depth;
            ++i;
        } else if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            if (n == '\\' || n == '{' || n == '}') {
                if (skipBelow < 0) out += n;
                i += 2;
                continue;
            }
            if (n == '\'') {
                i += 4;
                continue;
            }
            std::size_t j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
            const std::string word = rtf.substr(i + 1, j - i - 1);
            std::size_t k = j;
            if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) ++k;
            while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
            const std::string number = rtf.substr(j, k - j);
            if (k < rtf.size() && rtf[k] == ' ') ++k;
            i = k;
            if (word.empty()) {
                ++i;  // a control symbol such as \*
                continue;
            }
            if (skipBelow >= 0) continue;
            if (word == "u") {
                const auto unit = static_cast<char32_t>(static_cast<std::uint16_t>(std::stoi(number)));
                if (i < rtf.size() && rtf[i] == '?') ++i;
                if (unit >= 0xD800 && unit < 0xDC00) {
                    high = unit;
                } else if (unit >= 0xDC00 && unit < 0xE000) {
                    appendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
                } else {
                    appendUtf8(out, unit);
                }
            } else if (word == "par" || word == "line") {
                out += '\n';
            } else if (word == "cell") {
                out += " | ";
            }
        } else if (c == '\n' || c == '\r') {
            ++i;
        } else {
            if (skipBelow < 0) out += c;
            ++i;
        }
    }
    return out;
}

// Boxes and the texts typed into them.
using Boxes = std::vector<std::pair<ui::TextBox, std::string>>;

// A sheet of the tests: made, loaded, its boxes changed and calculated.
template <class Sheet> struct Calculated {
    FakeServices services;
    Sheet sheet{services};
    // `answers` answer the input boxes the clicks bring (a load's distance).
    Calculated(const Boxes& boxes, const std::vector<ui::Ref>& clicks, ui::Button calculate,
               const std::vector<std::string>& answers = {}) {
        for (const std::string& a : answers) services.inputs.push_back(a);
        sheet.load();
        for (const auto& [box, text] : boxes) sheet.userTextEdited(box, text);
        for (const ui::Ref& control : clicks) sheet.userClicked(control);
        sheet.userClicked(calculate);
    }
    // The book the sheet exports now, for the test project at the fake
    // clock's time, written to `path`; its bytes.
    std::string exported(const std::filesystem::path& path) {
        services.projects.push_back(testProject());
        const std::u8string u8 = path.u8string();
        services.savePaths.push_back(std::string(u8.begin(), u8.end()));
        sheet.exportBook();
        return readBytes(path);
    }
};

}  // namespace testing_support
