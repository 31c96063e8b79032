/*
 * Lays out text with a bitmap font whose parsed description is shared between labels through a
 * cache keyed by file name. create() fetches the description, loads its page images and hands them
 * to GlyphRunNode. layout() then walks the code points with a pen, adding kerning and advances and
 * emitting one rectangle for each visible glyph. Without a font the label keeps its text but has
 * no glyphs and no size.
 */
#include "engine/labels/LabelBMFont.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace gb {
namespace {

struct LoadedFont {
    std::shared_ptr<const BMFontData> data;
    std::map<int, std::string> pageFiles;  // resource names of the page images by id
};

std::unordered_map<std::string, LoadedFont>& fontCache() {
    static std::unordered_map<std::string, LoadedFont> cache;
    return cache;
}

// Only successes are cached, so a bad font is read and logged again at the next create().
bool loadFont(const std::string& fntFile, LoadedFont& out) {
    auto& cache = fontCache();
    auto it = cache.find(fntFile);
    if (it != cache.end()) {
        out = it->second;
        return true;
    }
    std::string text, error;
    auto data = std::make_shared<BMFontData>();
    if (!FileUtils::instance().readText(fntFile, text)) {
        gb::log("LabelBMFont: cannot read font \"%s\"", fntFile.c_str());
        return false;
    }
    if (!parseBMFont(text, *data, error)) {
        gb::log("LabelBMFont: bad font \"%s\": %s", fntFile.c_str(), error.c_str());
        return false;
    }
    // A page image beside the font file wins; otherwise its name is used as written.
    for (const auto& page : data->pages) {
        std::string sibling = FileUtils::directoryOf(fntFile) + page.second;
        out.pageFiles[page.first] =
            FileUtils::instance().isFileExist(sibling) ? sibling : page.second;
    }
    out.data = data;
    cache[fntFile] = out;
    return true;
}

}  // namespace

// Labels hold their own reference to the font data, so those on screen keep working; the next
// create() parses the file again.
void LabelBMFont::purgeCachedFonts() {
    fontCache().clear();
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    auto* label = new LabelBMFont();
    label->init();
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->autorelease();
    LoadedFont font;
    if (loadFont(fntFile, font)) {
        // Without page 0 the label stays empty; another missing page loses its glyphs only.
        std::vector<Texture2D*> pages(size_t(font.pageFiles.rbegin()->first) + 1, nullptr);
        // Slots are indexed by page id: pages 0 and 2 give three slots, with slot 1 left null.
        for (const auto& file : font.pageFiles) {
            pages[size_t(file.first)] = TextureCache::getInstance()->addImage(file.second);
            if (!pages[size_t(file.first)])
                gb::log("LabelBMFont: font \"%s\": page image \"%s\" unusable", fntFile.c_str(),
                        file.second.c_str());
        }
        if (pages[0]) {
            label->m_font = font.data;
            label->setPages(pages);
        }
    }
    label->m_text = text;
    label->layout();
    return label;
}

// HUD counters are set every frame, mostly to what they already show: the same text is laid
// out as it is.
void LabelBMFont::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layout();
}

void LabelBMFont::layout() {
    m_glyphs.clear();
    if (!m_font) {
        setContentSize(Size());
        return;
    }
    const BMFontData& font = *m_font;
    const std::vector<uint32_t> chars = decodeUtf8(m_text);
    const int lines = 1 + int(std::count(chars.begin(), chars.end(), uint32_t('\n')));
    const float height = float(lines * font.lineHeight);
    // The pen runs rightwards from 0 on each line, while lineTop falls from the full height
    // because y points up.
    float maxWidth = 0, pen = 0, lineTop = height;
    uint32_t previous = 0;
    for (uint32_t c : chars) {
        if (c == '\n') {
            maxWidth = std::max(maxWidth, pen);
            pen = 0;
            lineTop -= float(font.lineHeight);
            previous = 0;
            continue;
        }
        auto it = font.glyphs.find(c);
        // A space the font lacks is a quarter of the line height wide; other missing characters
        // take no width. Either one breaks the kerning pair, 0 meaning no previous glyph.
        if (it == font.glyphs.end()) {
            if (c == ' ') pen += font.lineHeight / 4.0f;
            previous = 0;
            continue;
        }
        const BMFontGlyph& g = it->second;
        if (previous) pen += float(font.kerning(previous, c));
        // Glyphs without area, such as a space, only move the pen.
        if (g.width > 0 && g.height > 0) {
            Glyph glyph;
            // yOffset counts down from the line top: with lineTop 40, yOffset 3 and height 10 the
            // bottom edge is at 27.
            glyph.local.origin = Vec2(pen + g.xOffset, lineTop - g.yOffset - g.height);
            glyph.local.size = Size(float(g.width), float(g.height));
            glyph.texels.origin = Vec2(float(g.x), float(g.y));
            glyph.texels.size = glyph.local.size;
            glyph.page = size_t(g.page);
            m_glyphs.push_back(glyph);
        }
        pen += float(g.xAdvance);
        previous = c;
    }
    // The last line has no newline after it to record its width.
    maxWidth = std::max(maxWidth, pen);
    setContentSize(Size(maxWidth, height));
}

}  // namespace gb
