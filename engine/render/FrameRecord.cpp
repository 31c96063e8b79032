/*
 * Records a frame's submissions and works out how it differs from another one. begin() sets size
 * and colour, then setClip() and add() follow in call order, each add() storing the clip in force
 * at that moment. sameAs() tests two records for equality, while changedParts() compares them quad
 * by quad and gathers the old and new place of each changed quad into a few disjoint boxes through
 * quadPixels() and addPart().
 */
#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture2D.h"

namespace gb {
namespace {

// Bit for bit: a vertex that moved by the least float step is a change.
template <typename T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// The pixels a quad can touch, one more all round; false when a corner is not finite.
bool quadPixels(const QuadVertex* quad, int frameHeight, PixelBox& box) {
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    for (int i = 0; i < 4; ++i) {
        const Vec2& p = quad[i].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    box =
        PixelBox::covering(Rect(minX - 1, minY - 1, maxX - minX + 2, maxY - minY + 2), frameHeight);
    return true;
}

bool overlapOrTouch(const PixelBox& a, const PixelBox& b) {
    // Boxes that only share an edge count too: x 0 to 10 and 10 to 20 meet.
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

long long area(const PixelBox& b) {
    return b.empty() ? 0 : (long long)(b.x1 - b.x0) * (b.y1 - b.y0);
}

// Adds `box` to disjoint `parts`, merging what it meets; past `most` parts, the two whose
// union wastes the fewest pixels become one.
void addPart(std::vector<PixelBox>& parts, PixelBox box, size_t most) {
    if (box.empty()) return;
    for (size_t i = 0; i < parts.size();) {
        if (overlapOrTouch(parts[i], box)) {
            box = box.unite(parts[i]);
            parts.erase(parts.begin() + long(i));
            // The grown box may now reach parts already passed, so the scan starts over; each
            // restart has removed a part, so it ends.
            i = 0;
        } else {
            ++i;
        }
    }
    parts.push_back(box);
    if (parts.size() <= most) return;
    size_t bestA = 0, bestB = 1;
    // Disjoint parts never give a negative waste, so -1 can mean that no pair was tried yet. Two
    // 10 by 10 boxes side by side with a gap of 10 waste 300 - 200 = 100 pixels.
    long long bestWaste = -1;
    for (size_t a = 0; a < parts.size(); ++a)
        for (size_t b = a + 1; b < parts.size(); ++b) {
            const long long waste =
                area(parts[a].unite(parts[b])) - area(parts[a]) - area(parts[b]);
            if (bestWaste < 0 || waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
        }
    const PixelBox merged = parts[bestA].unite(parts[bestB]);
    // bestB is the higher index, so erasing it first keeps bestA valid. The union may meet other
    // parts and therefore goes through addPart() again.
    parts.erase(parts.begin() + long(bestB));
    parts.erase(parts.begin() + long(bestA));
    addPart(parts, merged, most);
}

}  // namespace

// Padding bytes have no set value and could make equal vertices compare as different.
static_assert(sizeof(QuadVertex) == 5 * sizeof(float), "vertices are compared as bytes");

void FrameRecord::begin(int pixelWidth, int pixelHeight, const Color4F& clear) {
    m_width = pixelWidth;
    m_height = pixelHeight;
    m_clear = clear;
    m_clipped = false;
    m_count = 0;
}

void FrameRecord::setClip(const PixelBox* clip) {
    m_clipped = clip != nullptr;
    if (clip) m_clip = *clip;
}

void FrameRecord::add(const Texture2D* texture, BlendMode blend,
                      const std::vector<QuadVertex>& vertices, const std::vector<int>& indices) {
    // A reused slot still holds an earlier frame's submission, so every field must be overwritten
    // below.
    if (m_count == m_submissions.size()) m_submissions.emplace_back();
    Submission& s = m_submissions[m_count++];
    s.texture = texture;
    s.serial = texture ? texture->serial() : 0;
    s.blend = blend;
    s.clipped = m_clipped;
    // An unclipped submission stores a default box, so a left-over m_clip cannot make equal frames
    // compare as different.
    s.clip = m_clipped ? m_clip : PixelBox();
    s.vertices.assign(vertices.begin(), vertices.end());
    s.indices.assign(indices.begin(), indices.end());
}

bool FrameRecord::sameAs(const FrameRecord& other) const {
    if (m_width != other.m_width || m_height != other.m_height || m_count != other.m_count)
        return false;
    if (std::memcmp(&m_clear, &other.m_clear, sizeof m_clear) != 0) return false;
    for (size_t i = 0; i < m_count; ++i) {
        const Submission &a = m_submissions[i], &b = other.m_submissions[i];
        if (a.texture != b.texture || a.serial != b.serial || a.blend != b.blend ||
            a.clipped != b.clipped || a.clip != b.clip || !sameBits(a.vertices, b.vertices) ||
            !sameBits(a.indices, b.indices))
            return false;
    }
    return true;
}

// After false, parts may hold boxes from quads compared before the mismatch and must not be used.
bool FrameRecord::changedParts(const FrameRecord& drawn, std::vector<PixelBox>& parts) const {
    parts.clear();
    if (m_width != drawn.m_width || m_height != drawn.m_height || m_count != drawn.m_count)
        return false;
    if (std::memcmp(&m_clear, &drawn.m_clear, sizeof m_clear) != 0) return false;
    const PixelBox frame{0, 0, m_width, m_height};
    for (size_t i = 0; i < m_count; ++i) {
        const Submission &now = m_submissions[i], &was = drawn.m_submissions[i];
        if (now.clipped != was.clipped || now.clip != was.clip ||
            now.vertices.size() != was.vertices.size() || !sameBits(now.indices, was.indices) ||
            now.vertices.size() % 4 != 0)
            return false;
        // A new texture or blend mode changes every quad of the submission, even where the
        // vertices match.
        const bool restyled =
            now.texture != was.texture || now.serial != was.serial || now.blend != was.blend;
        for (size_t q = 0; q < now.vertices.size(); q += 4) {
            const QuadVertex* a = &now.vertices[q];
            const QuadVertex* b = &was.vertices[q];
            if (!restyled && std::memcmp(a, b, 4 * sizeof(QuadVertex)) == 0) continue;
            PixelBox before, after;
            if (!quadPixels(a, m_height, after) || !quadPixels(b, m_height, before)) return false;
            // Both places are needed: the new one to paint the quad, the old one to restore what
            // it covered. Quads off the frame intersect to nothing and add no part.
            addPart(parts, after.intersect(frame), kMaxParts);
            addPart(parts, before.intersect(frame), kMaxParts);
        }
    }
    return true;
}

}  // namespace gb
