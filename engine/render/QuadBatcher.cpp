#include "engine/render/QuadBatcher.h"

namespace gb {

void QuadBatcher::begin() {
    m_vertices.clear();
    m_indices.clear();
    m_current = RenderStats();
}

void QuadBatcher::switchTo(Texture2D* texture, BlendMode blend) {
    if (!m_indices.empty() && (texture != m_texture || blend != m_blend)) flush();
    m_texture = texture;
    m_blend = blend;
}

void QuadBatcher::addQuad(Texture2D* texture, BlendMode blend, const Quad& quad) {
    switchTo(texture, blend);
    const int base = int(m_vertices.size());
    m_vertices.push_back(quad.tl);
    m_vertices.push_back(quad.bl);
    m_vertices.push_back(quad.tr);
    m_vertices.push_back(quad.br);
    const int idx[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
    m_indices.insert(m_indices.end(), idx, idx + 6);
    ++m_current.quads;
    m_current.triangles += 2;
}

void QuadBatcher::addTriangles(Texture2D* texture, BlendMode blend, const Vertex* vertices,
                               int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount < 3) return;
    const int usable = indexCount - indexCount % 3;
    // An index outside the given vertices would make the device read past them.
    for (int i = 0; i < usable; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount) return;
    switchTo(texture, blend);
    const int base = int(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < usable; ++i) m_indices.push_back(base + indices[i]);
    m_current.triangles += usable / 3;
}

void QuadBatcher::flush() {
    if (m_indices.empty()) return;
    m_submit(m_texture, m_blend, m_vertices, m_indices);
    ++m_current.submissions;
    m_vertices.clear();
    m_indices.clear();
}

void QuadBatcher::end() {
    flush();
    m_last = m_current;
}

}  // namespace gb
