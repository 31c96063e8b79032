#pragma once
// Reads the text form of bitmap-font descriptions (docs/formats/bmfont.md).
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace gb {

struct BMFontGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the page image, origin top-left
    int xOffset = 0, yOffset = 0;             // from the pen and the top of the line
    int xAdvance = 0;
    int page = 0;  // which page image holds it
};

struct BMFontData {
    int lineHeight = 0;
    int base = 0;
    static constexpr int kMaxPages = 256;
    std::string pageFile;              // page 0, as written in the file
    std::map<int, std::string> pages;  // every page by id, page 0 included
    std::unordered_map<uint32_t, BMFontGlyph> glyphs;
    std::map<std::pair<uint32_t, uint32_t>, int> kernings;

    int kerning(uint32_t first, uint32_t second) const;
};

// False with a reason when the text has no common line or no page 0.
bool parseBMFont(const std::string& text, BMFontData& out, std::string& error);

// Code points of UTF-8 text; malformed bytes become U+FFFD rather than stopping.
std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace gb
