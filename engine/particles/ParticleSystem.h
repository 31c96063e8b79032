#pragma once
// A node that runs and draws one particle system from a file (format:
// docs/formats/particles.md). Particles live in the node's space and move with it.
#include <memory>
#include <string>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"

namespace gb {

class Sprite;

class ParticleSystem : public Node {
  public:
    // nullptr after one log line naming the file when it is missing or bad.
    // Systems from files remove themselves from their parent when finished.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithData(const ParticleData& data);
    bool init(const ParticleData& data);
    ~ParticleSystem() override;

    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setEmissionRate(float perSecond) { emitter_->setEmissionRate(perSecond); }
    float getEmissionRate() const { return emitter_->getEmissionRate(); }
    void setBlendAdditive(bool additive) { additive_ = additive; }
    bool isBlendAdditive() const { return additive_; }
    void stopSystem() { emitter_->stopSystem(); }
    void resetSystem() { emitter_->resetSystem(); }
    bool isActive() const { return emitter_->isActive(); }
    size_t getParticleCount() const { return emitter_->particles().size(); }
    float getDuration() const { return emitter_->data().duration; }

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override { return "ParticleSystem"; }

  private:
    std::unique_ptr<ParticleEmitter> emitter_;
    Sprite* texture_ = nullptr;  // retained; the image each particle shows
    bool autoRemove_ = false;
    bool additive_ = false;
};

}  // namespace gb
