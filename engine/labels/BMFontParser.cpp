/*
 * Turns the text form of a bitmap font into lookup tables, and UTF-8 strings into the code points
 * that index them. parseBMFont walks the text line by line: the first word picks the kind of line,
 * parsePairs splits the rest and intOf reads the numbers with bounds. Lines of other kinds are
 * skipped. Checks that need the whole text, such as whether a glyph's page exists, wait until the
 * last line has been read.
 */
#include "engine/labels/BMFontParser.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace gb {
namespace {

// key=value pairs of one line; quoted values may hold spaces.
std::unordered_map<std::string, std::string> parsePairs(const std::string& line, size_t from) {
    // A word without '=' is dropped, and the next pass skips the blank that ended it. When a key
    // is repeated on a line, the last value wins.
    std::unordered_map<std::string, std::string> pairs;
    size_t i = from;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // A missing closing quote gives the value the rest of the line. The index then moves
            // past the end, which finishes the loop.
            if (close == std::string::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t valueStart = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        if (!key.empty()) pairs[key] = value;
    }
    return pairs;
}

// The fallback covers both a missing key and a value with no leading digits; "12abc" still reads
// as 12. Values are held within 2^24 (16777216) either way, a range in which a float is exact for
// every whole number, since the labels convert these to float.
int intOf(const std::unordered_map<std::string, std::string>& pairs, const char* key,
          int fallback = 0) {
    auto it = pairs.find(key);
    if (it == pairs.end()) return fallback;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    if (end == it->second.c_str()) return fallback;
    if (v > 1 << 24) return 1 << 24;
    if (v < -(1 << 24)) return -(1 << 24);
    return static_cast<int>(v);
}

}  // namespace

int BMFontData::kerning(uint32_t first, uint32_t second) const {
    auto it = kernings.find({first, second});
    return it == kernings.end() ? 0 : it->second;
}

// The output is reset first, so nothing of an earlier font survives. After a failure it may hold
// part of this one, so use it only when the result is true.
bool parseBMFont(const std::string& text, BMFontData& out, std::string& error) {
    out = BMFontData();
    bool haveCommon = false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline strips only the newline, so a '\r' from Windows line ends must also end the tag.
        size_t tagEnd = line.find_first_of(" \t\r");
        std::string tag = line.substr(0, tagEnd);
        if (tagEnd == std::string::npos) tagEnd = line.size();
        if (tag == "common") {
            auto p = parsePairs(line, tagEnd);
            out.lineHeight = intOf(p, "lineHeight");
            out.base = intOf(p, "base");
            haveCommon = true;
        } else if (tag == "page") {
            auto p = parsePairs(line, tagEnd);
            const int id = intOf(p, "id", -1);
            if (id >= 0 && id < BMFontData::kMaxPages && p.count("file") && !p["file"].empty())
                out.pages[id] = p["file"];
        } else if (tag == "char") {
            auto p = parsePairs(line, tagEnd);
            int id = intOf(p, "id", -1);
            const int page = intOf(p, "page");
            // A missing id reads as -1 and drops the glyph, while a missing page means page 0.
            if (id < 0 || page < 0 || page >= BMFontData::kMaxPages) continue;
            BMFontGlyph g;
            g.page = page;
            g.x = intOf(p, "x");
            g.y = intOf(p, "y");
            g.width = std::max(0, intOf(p, "width"));
            g.height = std::max(0, intOf(p, "height"));
            g.xOffset = intOf(p, "xoffset");
            g.yOffset = intOf(p, "yoffset");
            g.xAdvance = intOf(p, "xadvance");
            out.glyphs[static_cast<uint32_t>(id)] = g;
        } else if (tag == "kerning") {
            auto p = parsePairs(line, tagEnd);
            int first = intOf(p, "first", -1), second = intOf(p, "second", -1);
            if (first >= 0 && second >= 0)
                out.kernings[{uint32_t(first), uint32_t(second)}] = intOf(p, "amount");
        }
    }
    if (!haveCommon) {
        error = "no \"common\" line";
        return false;
    }
    // Glyphs on a page no line names could never be drawn.
    for (auto it = out.glyphs.begin(); it != out.glyphs.end();)
        it = out.pages.count(it->second.page) ? std::next(it) : out.glyphs.erase(it);
    if (out.pages.count(0)) out.pageFile = out.pages[0];
    if (out.pageFile.empty()) {
        error = "no page 0 with a file";
        return false;
    }
    return true;
}

std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        // The top bits of the lead byte tell how many bytes follow; -1 marks a byte that cannot
        // start a character. For C3 A9, one byte follows: C3 keeps its low five bits (3), and 3 <<
        // 6 | 0x29 gives U+00E9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        bool ok = extra >= 0 && i + extra < n;
        uint32_t cp = ok ? (extra == 0 ? c : (c & (0x3F >> extra))) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding resumes at the very next one. A cut-off E2 82
            // at the end of the text gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace gb
