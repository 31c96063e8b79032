#pragma once
// A parent for many sprites of one texture. The renderer already merges consecutive
// quads of one texture into one submission, so the batch node's job is to keep such
// sprites together in the drawing order; a child of another texture still draws, but
// breaks the run (and is logged once).
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace gb {

class SpriteBatchNode : public Node {
  public:
    // nullptr-free: an unusable image gives a batch without texture (logged).
    static SpriteBatchNode* create(const std::string& file, int capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = 29);
    ~SpriteBatchNode() override;

    Texture2D* getTexture() const { return m_texture; }
    void addChild(Node* child, int localZOrder, int tag) override;
    using Node::addChild;

  private:
    SpriteBatchNode() = default;
    Texture2D* m_texture = nullptr;
    bool m_warned = false;
};

}  // namespace gb
