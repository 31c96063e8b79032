/*
 * Gathers quads and hands each run of equal texture and blend mode to m_submit, when addQuad()
 * meets a different pair or when flush() or end() is called; begin() drops whatever was left
 * pending.
 */
#include "engine/render/QuadBatcher.h"

namespace gb {

void QuadBatcher::begin() {
    m_vertices.clear();
    m_indices.clear();
    m_current = RenderStats();
    m_submitted = false;
}

void QuadBatcher::addQuad(const Texture2D* texture, BlendMode blend,
                          const QuadVertex (&corners)[4]) {
    if (!m_indices.empty() && (texture != m_texture || blend != m_blend)) flush();
    m_texture = texture;
    m_blend = blend;
    // The second quad of a run has base 4, so its indices are 7, 4, 5, 5, 6, 7.
    const int base = int(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners, corners + 4);
    // Top-left, bottom-left, bottom-right, then back: SDL's software path recognises
    // axis-aligned quads in this order; in others it mirrors their texture.
    const int idx[6] = {base + 3, base, base + 1, base + 1, base + 2, base + 3};
    m_indices.insert(m_indices.end(), idx, idx + 6);
    ++m_current.quads;
}

void QuadBatcher::flush() {
    if (m_indices.empty()) return;
    m_submit(m_texture, m_blend, m_vertices, m_indices);
    ++m_current.submissions;
    // m_lastSubmitted may still hold the last frame's texture, so m_submitted makes the first
    // submission count as a run.
    if (!m_submitted || m_texture != m_lastSubmitted) ++m_current.textureRuns;
    m_submitted = true;
    m_lastSubmitted = m_texture;
    m_vertices.clear();
    m_indices.clear();
}

void QuadBatcher::end() {
    flush();
    m_last = m_current;
}

}  // namespace gb
