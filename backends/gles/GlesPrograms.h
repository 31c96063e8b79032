#pragma once
// The two shader programs quads are drawn with: textured (the texel times the vertex
// colour) and solid (the vertex colour). Both take positions in frame pixels and turn them
// into clip space with the frame size.
#include <string>

namespace gb {
namespace gles {

// Attribute slots, bound before linking so that one vertex layout serves both programs.
enum GlesAttribute : unsigned { kPositionSlot = 0, kTexCoordSlot = 1, kColorSlot = 2 };

struct GlesProgram {
    unsigned id = 0;
    int frameSize = -1;  // uniform vec2: the target in pixels
    int sampler = -1;    // textured only
};

class GlesPrograms {
  public:
    // Compiles and links both in the current context; false with the compiler's words.
    bool build(std::string& error);
    // Deletes both from the current context.
    void destroy();
    // Forgets both without deleting: their context is gone.
    void forget() { m_textured = m_solid = GlesProgram(); }
    // Tells both programs the target's size.
    void setFrameSize(int width, int height);

    const GlesProgram& textured() const { return m_textured; }
    const GlesProgram& solid() const { return m_solid; }

  private:
    GlesProgram m_textured;
    GlesProgram m_solid;
};

}  // namespace gles
}  // namespace gb
