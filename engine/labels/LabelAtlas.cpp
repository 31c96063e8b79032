/*
 * Turns a string into a row of equal cells cut from one image, each code point choosing its cell
 * by its distance from the start character. create() adopts the texture only when a cell fits
 * inside it, and layout() rebuilds the glyph list and the content size from the stored text.
 * GlyphRunNode draws the result.
 */
#include "engine/labels/LabelAtlas.h"

#include "engine/base/Log.h"
#include "engine/labels/BMFontParser.h"
#include "engine/render/TextureCache.h"

namespace gb {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, int startChar) {
    auto* label = new LabelAtlas();
    label->init();
    label->autorelease();
    label->m_itemWidth = itemWidth;
    label->m_itemHeight = itemHeight;
    label->m_startChar = startChar;
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture) {
        gb::log("LabelAtlas: character map \"%s\" unusable", charMapFile.c_str());
    } else if (itemWidth <= 0 || itemHeight <= 0 || itemWidth > texture->getPixelsWide() ||
               itemHeight > texture->getPixelsHigh()) {
        gb::log("LabelAtlas: \"%s\": cell %dx%d does not fit the %dx%d image", charMapFile.c_str(),
                itemWidth, itemHeight, texture->getPixelsWide(), texture->getPixelsHigh());
    } else {
        label->setTexture(texture);
    }
    label->m_text = text;
    label->layout();
    return label;
}

// HUD counters are set every frame, mostly to what they already show: the same text is laid
// out as it is.
void LabelAtlas::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layout();
}

void LabelAtlas::layout() {
    m_glyphs.clear();
    Texture2D* texture = getTexture();
    const std::vector<uint32_t> chars = decodeUtf8(m_text);
    // A refused cell size also leaves the texture unset, so the divisions below cannot meet a zero
    // cell or zero columns.
    if (!texture) {
        setContentSize(Size());
        return;
    }
    // Whole cells only: a 100-pixel-wide image with 32-pixel cells has 3 columns.
    const int columns = texture->getPixelsWide() / m_itemWidth;
    const int cells = columns * (texture->getPixelsHigh() / m_itemHeight);
    for (size_t i = 0; i < chars.size(); ++i) {
        // With start character 48 and 10 columns, code 65 is cell 17: column 7 of row 1.
        const long cell = long(chars[i]) - m_startChar;
        // A character outside the grid draws nothing but keeps its place, as positions come from
        // i.
        if (cell < 0 || cell >= cells) continue;
        Glyph g;
        g.local.origin = Vec2(float(i * m_itemWidth), 0);
        g.local.size = Size(float(m_itemWidth), float(m_itemHeight));
        g.texels.origin =
            Vec2(float((cell % columns) * m_itemWidth), float((cell / columns) * m_itemHeight));
        g.texels.size = g.local.size;
        m_glyphs.push_back(g);
    }
    setContentSize(Size(float(chars.size() * m_itemWidth), float(m_itemHeight)));
}

}  // namespace gb
