/*
 * Groups sprites of one texture under one parent and keeps that texture retained for the node's
 * lifetime.
 */
#include "engine/sprites/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace gb {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) gb::log("SpriteBatchNode: image \"%s\" unusable", file.c_str());
    return createWithTexture(texture, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* batch = new SpriteBatchNode();
    batch->init();
    batch->m_texture = texture;
    if (texture) texture->retain();
    batch->autorelease();
    return batch;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (m_texture) m_texture->release();
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // The texture is compared only at the moment of adding. A child that is not a Sprite, or a
    // sprite still without a frame, counts as a mismatch too; the child is added in either case.
    if (!m_warned && m_texture && (!sprite || sprite->getTexture() != m_texture)) {
        gb::log("SpriteBatchNode: a child of another texture breaks the batch of \"%s\"",
                m_texture->getName().c_str());
        m_warned = true;
    }
    Node::addChild(child, localZOrder, tag);
}

}  // namespace gb
