#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gb {

namespace {

// v ± variance, uniform; every draw goes through lrand48 so a seed replays.
float vary(float value, float variance) {
    // Zero variance consumes no draw, so changing a variance to or from 0 shifts the random
    // sequence for later values.
    if (variance == 0) return value;
    // lrand48 gives 0 to 2^31 - 1, so u lies in [0, 1). Value 10 with variance 4 and u = 0.75
    // gives 12.
    double u = static_cast<double>(lrand48()) / 2147483648.0;
    return value + variance * static_cast<float>(2 * u - 1);
}

ParticleColor varyColor(const ParticleColor& value, const ParticleColor& variance) {
    auto channel = [](float v, float var) { return std::clamp(vary(v, var), 0.0f, 1.0f); };
    // Braced initialisation evaluates left to right, which fixes the draw order as r, g, b, a.
    return ParticleColor{channel(value.r, variance.r), channel(value.g, variance.g),
                         channel(value.b, variance.b), channel(value.a, variance.a)};
}

constexpr float kPi = 3.14159265358979f;

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleData& data)
    : m_data(data), m_emissionRate(data.emissionRate) {
    m_particles.reserve(static_cast<size_t>(data.maxParticles));
}

void ParticleEmitter::setEmissionRate(float perSecond) {
    m_emissionRate = std::max(0.0f, perSecond);
}

// A rate set through setEmissionRate survives the reset.
void ParticleEmitter::resetSystem() {
    m_particles.clear();
    m_emitDebt = 0;
    m_elapsed = 0;
    m_active = true;
}

void ParticleEmitter::update(float dt) {
    if (dt <= 0) return;
    for (Particle& p : m_particles) {
        p.age += dt;
        p.vx += m_data.gravityX * dt;
        p.vy += m_data.gravityY * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.color.r = std::clamp(p.color.r + p.colorPerSecond.r * dt, 0.0f, 1.0f);
        p.color.g = std::clamp(p.color.g + p.colorPerSecond.g * dt, 0.0f, 1.0f);
        p.color.b = std::clamp(p.color.b + p.colorPerSecond.b * dt, 0.0f, 1.0f);
        p.color.a = std::clamp(p.color.a + p.colorPerSecond.a * dt, 0.0f, 1.0f);
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.age >= p.life; }),
                      m_particles.end());

    if (!m_active) return;
    // Emit only for the part of this frame that lies inside the duration.
    float emitTime = dt;
    if (m_data.duration >= 0) emitTime = std::min(dt, std::max(0.0f, m_data.duration - m_elapsed));
    m_elapsed += dt;
    m_emitDebt += m_emissionRate * emitTime;
    // Particles owed beyond the cap are dropped, not emitted one by one: a huge
    // rate must not cost a frame more than the cap.
    float owed = std::floor(m_emitDebt);
    m_emitDebt -= owed;
    int room = m_data.maxParticles - static_cast<int>(m_particles.size());
    // Written so that a debt that is not a number emits to the cap rather than
    // casting a NaN.
    int count = owed < static_cast<float>(room) ? static_cast<int>(owed) : room;
    for (int i = 0; i < count; ++i) emitOne();
    if (m_data.duration >= 0 && m_elapsed >= m_data.duration) m_active = false;
}

void ParticleEmitter::emitOne() {
    Particle p;
    p.life = std::max(0.0f, vary(m_data.life, m_data.lifeVariance));
    // Leaves before the divisions by life below; the owed particle is still used up.
    if (p.life <= 0) return;
    p.x = vary(0, m_data.positionVarianceX);
    p.y = vary(0, m_data.positionVarianceY);
    float angle = vary(m_data.angle, m_data.angleVariance) * kPi / 180.0f;
    float speed = vary(m_data.speed, m_data.speedVariance);
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.size = std::max(0.0f, vary(m_data.startSize, m_data.startSizeVariance));
    float endSize = std::max(0.0f, vary(m_data.endSize, m_data.endSizeVariance));
    p.sizePerSecond = (endSize - p.size) / p.life;
    p.color = varyColor(m_data.startColor, m_data.startColorVariance);
    ParticleColor end = varyColor(m_data.endColor, m_data.endColorVariance);
    p.colorPerSecond = ParticleColor{(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life,
                                     (end.b - p.color.b) / p.life, (end.a - p.color.a) / p.life};
    m_particles.push_back(p);
}

}  // namespace gb
