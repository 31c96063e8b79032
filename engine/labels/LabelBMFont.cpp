#include "engine/labels/LabelBMFont.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace gb {
namespace {

struct LoadedFont {
    std::shared_ptr<const BMFontData> data;
    std::string pageFile;  // resource name of the page image
};

std::unordered_map<std::string, LoadedFont>& fontCache() {
    static std::unordered_map<std::string, LoadedFont> cache;
    return cache;
}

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
    std::string sibling = FileUtils::directoryOf(fntFile) + data->pageFile;
    out.pageFile = FileUtils::instance().isFileExist(sibling) ? sibling : data->pageFile;
    out.data = data;
    cache[fntFile] = out;
    return true;
}

}  // namespace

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
        Texture2D* page = TextureCache::getInstance()->addImage(font.pageFile);
        if (page) {
            label->m_font = font.data;
            label->setTexture(page);
        } else {
            gb::log("LabelBMFont: font \"%s\": page image \"%s\" unusable", fntFile.c_str(),
                    font.pageFile.c_str());
        }
    }
    label->setString(text);
    return label;
}

void LabelBMFont::setString(const std::string& text) {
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
        if (it == font.glyphs.end()) {
            if (c == ' ') pen += font.lineHeight / 4.0f;
            previous = 0;
            continue;
        }
        const BMFontGlyph& g = it->second;
        if (previous) pen += float(font.kerning(previous, c));
        if (g.width > 0 && g.height > 0) {
            Glyph glyph;
            glyph.local.origin = Vec2(pen + g.xOffset, lineTop - g.yOffset - g.height);
            glyph.local.size = Size(float(g.width), float(g.height));
            glyph.texels.origin = Vec2(float(g.x), float(g.y));
            glyph.texels.size = glyph.local.size;
            m_glyphs.push_back(glyph);
        }
        pen += float(g.xAdvance);
        previous = c;
    }
    maxWidth = std::max(maxWidth, pen);
    setContentSize(Size(maxWidth, height));
}

}  // namespace gb
