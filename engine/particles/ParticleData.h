#pragma once
// A particle-system file read into plain data.
#include <string>

namespace gb {

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleData {
    std::string texture;
    bool textureIsFrame = false;
    float duration = -1;  // -1: for ever
    float emissionRate = 0;
    int maxParticles = 0;
    float life = 0, lifeVariance = 0;
    float speed = 0, speedVariance = 0;
    float angle = 0, angleVariance = 0;
    float gravityX = 0, gravityY = 0;
    float startSize = 0, startSizeVariance = 0, endSize = 0, endSizeVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0}, endColor,
        endColorVariance{0, 0, 0, 0};
    float positionVarianceX = 0, positionVarianceY = 0;
    bool additive = false;

    // The latest moment a particle of a finite system can still live.
    float longestLife() const { return life + lifeVariance; }
};

// False with error set to the fault.
bool parseParticleFile(const std::string& text, ParticleData& out, std::string& error);

// Reads a particle file by resource name; false after one log line
// "ParticleSystem: <file>: <fault>".
bool loadParticleFile(const std::string& file, ParticleData& out);

}  // namespace gb
