/*
 * Keeps sprite frames by name for the whole program and fills them from sprite-sheet lists.
 * Loading a list reads and parses it, finds its image and stores one frame for each rectangle that
 * fits inside that image. Two maps work together: one holds the retained frames, the other
 * remembers which names each list brought, so that a list can be removed or replaced as a unit.
 * The single instance also tells the texture cache which textures are held only by frames nobody
 * shows.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteSheetParser.h"

namespace gb {
namespace {

SpriteFrameCache* g_instance = nullptr;

// Only a dot after the last slash starts an extension: "ui/icons.plist" becomes "ui/icons.png",
// while "ui.v2/icons" keeps its folder's dot and becomes "ui.v2/icons.png".
std::string withExtension(const std::string& file, const std::string& extension) {
    size_t slash = file.find_last_of('/');
    size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return file + extension;
    return file.substr(0, dot) + extension;
}

// The sheet's image lies next to its list, or else wherever the search paths find it.
Texture2D* loadSheetTexture(const std::string& plist, const std::string& textureName) {
    FileUtils& files = FileUtils::instance();
    std::string sibling = FileUtils::directoryOf(plist) + textureName;
    std::string chosen = files.isFileExist(sibling) ? sibling : textureName;
    if (!files.isFileExist(chosen)) return nullptr;
    return TextureCache::getInstance()->addImage(chosen);
}

// A rotated frame is stored turned a quarter, so it covers its height across.
bool liesInside(const SpriteSheetFrame& frame, const Texture2D& texture) {
    // The list gives the unrotated size, so the sides are swapped here. A rotated 30x50 frame at
    // (100,0) covers 50 across and 30 down and needs an image at least 150 pixels wide.
    float across = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
    float down = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
    return frame.rect.origin.x >= 0 && frame.rect.origin.y >= 0 &&
           frame.rect.origin.x + across <= texture.getPixelsWide() &&
           frame.rect.origin.y + down <= texture.getPixelsHigh();
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_instance) {
        g_instance = new SpriteFrameCache();
        // A frame only this cache holds draws nothing: a sheet whose frames are all such has
        // pixels the texture cache may give up until a sprite shows one of them again.
        TextureCache::getInstance()->setIdleHolders(
            [](std::unordered_map<const Texture2D*, int>& counts) {
                // The callback looks up the global on each call instead of capturing an instance,
                // so it does nothing once destroyInstance() has cleared the pointer.
                if (g_instance) g_instance->countIdleFrames(counts);
            });
    }
    return g_instance;
}

void SpriteFrameCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

// A reference count of 1 is the cache's own retain, so nothing else holds that frame. Counts are
// added to what the map already contains; it is not cleared first.
void SpriteFrameCache::countIdleFrames(std::unordered_map<const Texture2D*, int>& counts) const {
    for (const auto& entry : m_frames)
        if (entry.second->getReferenceCount() == 1 && entry.second->getTexture())
            ++counts[entry.second->getTexture()];
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string text;
    if (!FileUtils::instance().readText(plist, text)) {
        gb::log("SpriteFrameCache: cannot read sprite sheet \"%s\"", plist.c_str());
        return false;
    }
    SpriteSheetData sheet;
    std::string error;
    std::vector<std::string> warnings;
    if (!parseSpriteSheet(text, sheet, error, &warnings)) {
        gb::log("SpriteFrameCache: bad sprite sheet \"%s\": %s", plist.c_str(), error.c_str());
        return false;
    }
    for (const std::string& warning : warnings)
        gb::log("SpriteFrameCache: \"%s\": %s", plist.c_str(), warning.c_str());
    std::string textureName =
        sheet.textureFileName.empty() ? withExtension(plist, ".png") : sheet.textureFileName;
    // loadSheetTexture() puts the list's folder in front, so the derived name must lose its own:
    // "ui/icons.png" is cut to "icons.png". Without a slash rfind() gives npos, and npos + 1 wraps
    // to 0, which keeps the whole name.
    if (sheet.textureFileName.empty()) textureName = textureName.substr(textureName.rfind('/') + 1);
    Texture2D* texture = loadSheetTexture(plist, textureName);
    if (!texture) {
        gb::log("SpriteFrameCache: sprite sheet \"%s\": image \"%s\" cannot be loaded",
                plist.c_str(), textureName.c_str());
        return false;
    }
    // The old frames go only now, when the new list and its image are both usable, so a failed
    // reload leaves them in place. This must also come before the reference below is taken,
    // because it erases that map entry.
    removeSpriteFramesFromFile(plist);
    std::vector<std::string>& names = m_framesByFile[plist];
    for (const SpriteSheetFrame& def : sheet.frames) {
        if (!liesInside(def, *texture)) {
            gb::log(
                "SpriteFrameCache: \"%s\": frame \"%s\" {{%g,%g},{%g,%g}}%s lies outside "
                "the %dx%d image \"%s\"; skipped",
                plist.c_str(), def.name.c_str(), double(def.rect.origin.x),
                double(def.rect.origin.y), double(def.rect.size.width),
                double(def.rect.size.height), def.rotated ? " rotated" : "",
                texture->getPixelsWide(), texture->getPixelsHigh(), textureName.c_str());
            continue;
        }
        SpriteFrame* frame =
            SpriteFrame::create(texture, def.rect, def.rotated, def.offset, def.originalSize);
        addSpriteFrame(frame, def.name);
        names.push_back(def.name);
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = m_framesByFile.find(plist);
    if (it == m_framesByFile.end()) return;
    // Removing a frame by name changes only m_frames, so the iterator into m_framesByFile stays
    // valid until the erase below.
    for (const std::string& name : it->second) removeSpriteFrameByName(name);
    m_framesByFile.erase(it);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retaining before the old frame is released matters when the same frame is added again under
    // its name: its count goes from 1 to 2 and back, never to 0.
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames[name] = frame;
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    it->second->release();
    m_frames.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : m_frames) entry.second->release();
    m_frames.clear();
    m_framesByFile.clear();
}

// The frame is not retained for the caller, who must retain it to keep it beyond its removal from
// the cache.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second;
}

}  // namespace gb
