#pragma once
// The simulation of one particle system, apart from any node: emission,
// motion, ageing and the finished test. Positions are in the emitter's space.
#include <vector>

#include "engine/particles/ParticleData.h"

namespace gb {

struct Particle {
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    float age = 0, life = 0;
    float size = 0, sizePerSecond = 0;
    ParticleColor color, colorPerSecond{0, 0, 0, 0};
};

class ParticleEmitter {
  public:
    explicit ParticleEmitter(const ParticleData& data);

    // Ages and moves the particles, drops the dead, then emits for dt.
    void update(float dt);

    void setEmissionRate(float perSecond);
    float getEmissionRate() const { return m_emissionRate; }
    // Stops emitting; live particles play out.
    void stopSystem() { m_active = false; }
    void resetSystem();

    bool isActive() const { return m_active; }
    // No more emission and no live particle.
    bool isFinished() const { return !m_active && m_particles.empty(); }
    float elapsed() const { return m_elapsed; }

    const std::vector<Particle>& particles() const { return m_particles; }
    const ParticleData& data() const { return m_data; }

  private:
    void emitOne();

    ParticleData m_data;
    std::vector<Particle> m_particles;
    float m_emissionRate;
    float m_emitDebt = 0;  // fraction of a particle owed by earlier frames
    float m_elapsed = 0;
    bool m_active = true;
};

}  // namespace gb
