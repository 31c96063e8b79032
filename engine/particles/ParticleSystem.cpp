/*
 * Joins a ParticleEmitter to the scene: update steps the simulation, and draw paints one textured
 * square for each visible particle. The image comes from a Sprite that is never added as a child;
 * it only supplies the texture and its corner texels. init must run before the other calls, since
 * they use emitter_ without a check.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "engine/render/QuadDrawing.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/ImageNodes.h"

namespace gb {

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleData data;
    if (!loadParticleFile(plistFile, data)) return nullptr;
    ParticleSystem* system = createWithData(data);
    // Systems built directly through createWithData keep the default and stay in the scene when
    // finished.
    system->setAutoRemoveOnFinish(true);
    return system;
}

ParticleSystem* ParticleSystem::createWithData(const ParticleData& data) {
    ParticleSystem* system = new ParticleSystem();
    system->init(data);
    system->autorelease();
    return system;
}

bool ParticleSystem::init(const ParticleData& data) {
    emitter_ = std::make_unique<ParticleEmitter>(data);
    additive_ = data.additive;
    texture_ = static_cast<Sprite*>(createImageNode(ImageRef{data.texture, data.textureIsFrame}));
    // Paired with the release in the destructor; it keeps the sprite alive between frames.
    if (texture_) texture_->retain();
    scheduleUpdate();
    return true;
}

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

void ParticleSystem::update(float dt) {
    emitter_->update(dt);
    // Kept last because removal may drop the final reference to this node.
    if (autoRemove_ && emitter_->isFinished() && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    if (!texture_ || texture_->isEmpty()) return;
    Vec2 texels[4];
    texture_->cornerTexels(texels);
    BlendMode blend = additive_ ? BlendMode::Additive : BlendMode::Normal;
    Color4B node = displayedColorOf(this);
    for (const Particle& p : emitter_->particles()) {
        if (p.size <= 0) continue;
        // Particle channels are 0..1 factors on the node's colour: 0.5 of 200 gives 100.
        Color4B color(static_cast<uint8_t>(std::lround(p.color.r * node.r)),
                      static_cast<uint8_t>(std::lround(p.color.g * node.g)),
                      static_cast<uint8_t>(std::lround(p.color.b * node.b)),
                      static_cast<uint8_t>(std::lround(p.color.a * node.a)));
        // The particle position is the centre: x 10 with size 8 starts the square at 6.
        float half = p.size / 2;
        drawTextureRect(renderer, texture_->getTexture(), blend,
                        Rect(p.x - half, p.y - half, p.size, p.size), texels, worldTransform,
                        color);
    }
}

}  // namespace gb
