/*
 * Shows a string as a single picture made by the installed text rasterizer. A change of text or
 * size goes through rasterize(), which replaces the texture, the one glyph covering it and the
 * content size together.
 */
#include "engine/labels/LabelTTF.h"

#include "engine/base/Log.h"
#include "engine/render/ImageCodec.h"

namespace gb {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto* label = new LabelTTF();
    label->init();
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->autorelease();
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->m_text = text;
    label->rasterize();
    return label;
}

void LabelTTF::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    rasterize();
}

// An unchanged size keeps the present texture, sparing a full redraw.
void LabelTTF::setFontSize(float size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    rasterize();
}

// The old picture goes first, so an early return leaves an empty label of zero size, not stale
// text.
void LabelTTF::rasterize() {
    m_glyphs.clear();
    setTexture(nullptr);
    setContentSize(Size());
    if (m_text.empty()) return;
    std::shared_ptr<TextRasterizer> rasterizer = TextRasterizer::installed();
    if (!rasterizer) {
        gb::log("LabelTTF: no text rasterizer installed, \"%s\" not drawn", m_text.c_str());
        return;
    }
    Image image;
    std::string error;
    if (!rasterizer->rasterize(m_text, m_fontName, m_fontSize, image, error)) {
        gb::log("LabelTTF: font \"%s\": %s", m_fontName.c_str(), error.c_str());
        return;
    }
    // Taken before the image is moved into the texture.
    const Size size(float(image.width), float(image.height));
    Texture2D* texture = Texture2D::createWithImage(std::move(image), "text:" + m_text);
    if (!texture) return;
    // Drawn again, text for text, when a device loses its copy with its context.
    texture->setSource(
        [text = m_text, font = m_fontName, pixels = m_fontSize](Image& out, std::string& why) {
            // Works from captured copies and looks the rasterizer up anew, so it depends on
            // neither the label's current text nor its lifetime.
            std::shared_ptr<TextRasterizer> again = TextRasterizer::installed();
            if (!again) {
                why = "no text rasterizer";
                return false;
            }
            return again->rasterize(text, font, pixels, out, why);
        });
    setTexture(texture);
    // One glyph spans the whole texture, on page 0 by default.
    Glyph whole;
    whole.local.size = size;
    whole.texels.size = size;
    m_glyphs.push_back(whole);
    setContentSize(size);
}

}  // namespace gb
