/*
 * Reads a particle description from property-list XML into ParticleData, checking types and ranges
 * on the way. PlistDict indexes the key and value pairs of one dict, and parseParticleFile() pulls
 * each member out by name, with a fallback for optional ones. The first fault sticks in a shared
 * error string and turns the later reads into fallbacks, so the parser runs straight through and
 * tests the outcome once at the end.
 */
#include "engine/particles/ParticleData.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>

#include <tinyxml2.h>

#include "engine/ui/DataFile.h"

namespace gb {

namespace {

using tinyxml2::XMLElement;

// Typed access to one <dict>. It keeps pointers into the XML document and a reference to the
// caller's error string, so both must outlive it, and the string must be empty at the start
// because ok() takes any text there as a fault.
class PlistDict {
  public:
    PlistDict(const XMLElement* dict, std::string& error) : m_error(error) {
        for (const XMLElement* key = dict->FirstChildElement(); key;
             key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key") != 0) {
                fail(std::string("<") + key->Name() + "> where a <key> belongs");
                return;
            }
            // Keys and values are siblings, so each pass consumes two elements. Two keys in a row
            // mean the first has no value.
            const XMLElement* value = key->NextSiblingElement();
            const char* name = key->GetText() ? key->GetText() : "";
            if (!value || std::strcmp(value->Name(), "key") == 0) {
                fail(std::string("key \"") + name + "\" has no value");
                return;
            }
            // A repeated key keeps its last value.
            m_values[name] = value;
            key = value;
        }
    }

    bool ok() const { return m_error.empty(); }
    bool has(const char* key) const { return m_values.count(key) != 0; }
    const XMLElement* element(const char* key) const {
        auto found = m_values.find(key);
        return found == m_values.end() ? nullptr : found->second;
    }

    // Keeps the first fault, as later ones may only follow from it.
    void fail(const std::string& what) {
        if (m_error.empty()) m_error = what;
    }

    // A missing key gives the fallback without a fault; a value that is present but malformed is a
    // fault.
    float number(const char* key, float fallback) {
        const XMLElement* value = element(key);
        if (!ok() || !value) return fallback;
        const char* text = value->GetText();
        bool numeric =
            std::strcmp(value->Name(), "real") == 0 || std::strcmp(value->Name(), "integer") == 0;
        // end stays null when there is no text, so the test below must check text before it reads
        // *end. "12px" is refused because strtod stops at the p, and 1e39 because it fits a double
        // but not a float.
        char* end = nullptr;
        double parsed = text ? std::strtod(text, &end) : 0;
        // Beyond a float's range a value reads as an infinity, which turns the
        // emitter's arithmetic into NaNs.
        if (!numeric || !text || *end != '\0' || !std::isfinite(parsed) ||
            std::fabs(parsed) > std::numeric_limits<float>::max()) {
            fail(std::string("\"") + key + "\" must be a number");
            return fallback;
        }
        return static_cast<float>(parsed);
    }

    bool boolean(const char* key, bool fallback) {
        const XMLElement* value = element(key);
        if (!ok() || !value) return fallback;
        if (std::strcmp(value->Name(), "true") == 0) return true;
        if (std::strcmp(value->Name(), "false") == 0) return false;
        fail(std::string("\"") + key + "\" must be <true/> or <false/>");
        return fallback;
    }

    std::string string(const char* key) {
        const XMLElement* value = element(key);
        if (!ok() || !value) return "";
        if (std::strcmp(value->Name(), "string") != 0) {
            fail(std::string("\"") + key + "\" must be a <string>");
            return "";
        }
        return value->GetText() ? value->GetText() : "";
    }

    void require(const char* key) {
        if (ok() && !has(key)) fail(std::string("\"") + key + "\" is missing");
    }

    // Called after number(); the ok() test keeps a fallback from being judged once a fault is
    // recorded.
    void atLeastZero(const char* key, float value) {
        if (ok() && value < 0) fail(std::string("\"") + key + "\" must not be negative");
    }

    ParticleColor color(const char* key, const ParticleColor& fallback) {
        const XMLElement* value = element(key);
        if (!ok() || !value) return fallback;
        if (std::strcmp(value->Name(), "dict") != 0) {
            fail(std::string("\"") + key + "\" must be a <dict> of r, g, b, a");
            return fallback;
        }
        // The nested dict reports into its own string, so that the fault can be passed on with the
        // colour's name in front: "startColor": r must be 0..1.
        std::string inner;
        PlistDict parts(value, inner);
        ParticleColor out;
        float* channels[] = {&out.r, &out.g, &out.b, &out.a};
        const char* names[] = {"r", "g", "b", "a"};
        // A colour that is given needs all four channels; the fallback replaces only a whole
        // missing colour.
        for (int i = 0; i < 4 && parts.ok(); ++i) {
            parts.require(names[i]);
            *channels[i] = parts.number(names[i], 0);
            if (parts.ok() && (*channels[i] < 0 || *channels[i] > 1))
                parts.fail(std::string(names[i]) + " must be 0..1");
        }
        if (!parts.ok()) fail(std::string("\"") + key + "\": " + inner);
        return out;
    }

  private:
    std::string& m_error;
    std::map<std::string, const XMLElement*> m_values;
};

}  // namespace

bool parseParticleFile(const std::string& text, ParticleData& out, std::string& error) {
    // PlistDict would take text left from an earlier call for a fault.
    error.clear();
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not valid XML: ") + document.ErrorStr();
        return false;
    }
    const XMLElement* top = document.RootElement();
    // The <dict> may sit inside a <plist> or be the root itself.
    if (top && std::strcmp(top->Name(), "plist") == 0) top = top->FirstChildElement();
    if (!top || std::strcmp(top->Name(), "dict") != 0) {
        error = "no top-level <dict>";
        return false;
    }
    PlistDict d(top, error);
    d.require("texture");
    d.require("maxParticles");
    d.require("life");
    out.texture = d.string("texture");
    if (d.ok() && out.texture.empty()) d.fail("\"texture\" is empty");
    out.textureIsFrame = d.boolean("textureIsFrame", false);
    // -1 means endless and is the only negative value accepted; -0.5 is refused.
    out.duration = d.number("duration", -1);
    if (d.ok() && out.duration < 0 && out.duration != -1)
        d.fail("\"duration\" must be -1 or not negative");
    float maxParticles = d.number("maxParticles", 0);
    // ParticleEmitter reserves room for this many particles up front, so the upper bound also
    // limits that memory.
    const bool countable =
        maxParticles >= 1 && maxParticles <= 100000 && std::floor(maxParticles) == maxParticles;
    if (d.ok() && !countable) d.fail("\"maxParticles\" must be a whole number 1..100000");
    // A file already refused for another member may hold any number here, an
    // infinity too, which no int can take.
    out.maxParticles = countable ? static_cast<int>(maxParticles) : 0;
    out.life = d.number("life", 0);
    d.atLeastZero("life", out.life);
    out.lifeVariance = d.number("lifeVariance", 0);
    d.atLeastZero("lifeVariance", out.lifeVariance);
    // The default rate keeps the system about full: 200 particles living 4 seconds give 50 per
    // second. A life of 0 would divide by zero, so the count itself serves as the rate.
    float defaultRate =
        out.life > 0 ? out.maxParticles / out.life : static_cast<float>(out.maxParticles);
    out.emissionRate = d.number("emissionRate", defaultRate);
    d.atLeastZero("emissionRate", out.emissionRate);
    out.speed = d.number("speed", 0);
    out.speedVariance = d.number("speedVariance", 0);
    d.atLeastZero("speedVariance", out.speedVariance);
    out.angle = d.number("angle", 0);
    out.angleVariance = d.number("angleVariance", 0);
    out.gravityX = d.number("gravityX", 0);
    out.gravityY = d.number("gravityY", 0);
    out.startSize = d.number("startSize", 0);
    out.startSizeVariance = d.number("startSizeVariance", 0);
    // Falls back to the start size, already read above, so a file without an end size gets no
    // change of size by default; endColor does the same with startColor.
    out.endSize = d.number("endSize", out.startSize);
    out.endSizeVariance = d.number("endSizeVariance", 0);
    out.startColor = d.color("startColor", ParticleColor{});
    // Zeros are spelled out because a default ParticleColor is opaque white, which as a variance
    // would scatter every channel.
    out.startColorVariance = d.color("startColorVariance", ParticleColor{0, 0, 0, 0});
    out.endColor = d.color("endColor", out.startColor);
    out.endColorVariance = d.color("endColorVariance", ParticleColor{0, 0, 0, 0});
    out.positionVarianceX = d.number("positionVarianceX", 0);
    d.atLeastZero("positionVarianceX", out.positionVarianceX);
    out.positionVarianceY = d.number("positionVarianceY", 0);
    d.atLeastZero("positionVarianceY", out.positionVarianceY);
    out.additive = d.boolean("additive", false);
    // On failure out holds a mix of read values and fallbacks, so it is usable only after true.
    return d.ok();
}

bool loadParticleFile(const std::string& file, ParticleData& out) {
    return loadDataFile("ParticleSystem", file, out, parseParticleFile);
}

}  // namespace gb
