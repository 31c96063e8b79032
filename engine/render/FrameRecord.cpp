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

bool overlap(const PixelBox& a, const PixelBox& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

long long area(const PixelBox& b) {
    return b.empty() ? 0 : (long long)(b.x1 - b.x0) * (b.y1 - b.y0);
}

// What a part costs beyond its pixels, in pixels: each part plays the frame's record once
// more (every triangle is tried against it), and is copied and shown on its own. Two boxes
// become one where their union wastes less than that.
constexpr long long kPartPixels = 768;

// The boxes given, overlapping, as disjoint boxes covering the same pixels and no others: in
// each band of rows between their edges, the columns where any of them lies, each run of
// columns one box (and one box with the band above where that has the same run). A quad's
// box so never has a part's left edge inside it: a span starting there would begin its
// texel steps at another pixel than the frame drawn whole does.
std::vector<PixelBox> inRowBands(const std::vector<PixelBox>& boxes) {
    std::vector<int> edges;
    for (const PixelBox& b : boxes) edges.insert(edges.end(), {b.y0, b.y1});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<PixelBox> out, above;
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int y0 = edges[e], y1 = edges[e + 1];
        std::vector<std::pair<int, int>> runs;
        for (const PixelBox& b : boxes)
            if (b.y0 < y1 && y0 < b.y1) runs.emplace_back(b.x0, b.x1);
        std::sort(runs.begin(), runs.end());
        std::vector<PixelBox> band;
        for (const auto& run : runs) {
            if (!band.empty() && run.first <= band.back().x1)
                band.back().x1 = std::max(band.back().x1, run.second);
            else
                band.push_back(PixelBox{run.first, y0, run.second, y1});
        }
        // Where the band above ends here with the same columns, it runs on instead.
        std::vector<PixelBox> next;
        for (PixelBox& box : band) {
            auto same = std::find_if(above.begin(), above.end(), [&](const PixelBox& up) {
                return up.y1 == y0 && up.x0 == box.x0 && up.x1 == box.x1;
            });
            if (same != above.end()) {
                box.y0 = same->y0;
                above.erase(same);
            }
            next.push_back(box);
        }
        out.insert(out.end(), above.begin(), above.end());
        above = std::move(next);
    }
    out.insert(out.end(), above.begin(), above.end());
    return out;
}

// Adds `box` to disjoint `parts`. A part takes it in where the union of the two wastes fewer
// pixels than a part costs; otherwise it and the parts it overlaps become boxes in bands of
// rows (inRowBands). Each moving thing so keeps a box of its own, rather than all that moved
// becoming one box around them. Past `most` parts, the two whose union wastes the fewest
// pixels become one, with every part that union meets.
void addPart(std::vector<PixelBox>& parts, PixelBox box, size_t most) {
    if (box.empty()) return;
    for (size_t i = 0; i < parts.size();) {
        const PixelBox united = box.unite(parts[i]);
        const long long both = area(parts[i]) + area(box) - area(box.intersect(parts[i]));
        if (area(united) - both <= kPartPixels) {
            parts.erase(parts.begin() + long(i));
            box = united;
            i = 0;
        } else {
            ++i;
        }
    }
    std::vector<PixelBox> met{box};
    for (size_t i = 0; i < parts.size();) {
        if (overlap(parts[i], box)) {
            met.push_back(parts[i]);
            parts.erase(parts.begin() + long(i));
        } else {
            ++i;
        }
    }
    if (met.size() == 1)
        parts.push_back(box);
    else
        for (const PixelBox& piece : inRowBands(met)) parts.push_back(piece);
    while (parts.size() > most) {
        size_t bestA = 0, bestB = 1;
        long long bestWaste = -1;
        for (size_t a = 0; a < parts.size(); ++a)
            for (size_t b = a + 1; b < parts.size(); ++b) {
                const long long waste =
                    area(parts[a].unite(parts[b])) - area(parts[a]) - area(parts[b]);
                if (bestWaste < 0 || waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
            }
        PixelBox merged = parts[bestA].unite(parts[bestB]);
        parts.erase(parts.begin() + long(bestB));
        parts.erase(parts.begin() + long(bestA));
        for (size_t i = 0; i < parts.size();) {
            if (overlap(parts[i], merged)) {
                merged = merged.unite(parts[i]);
                parts.erase(parts.begin() + long(i));
                i = 0;
            } else {
                ++i;
            }
        }
        parts.push_back(merged);
    }
}

// Whether the submission is quads of four vertices each, drawn as two triangles in the one
// order the batcher gives: then its pixels lie within its quads' corners.
bool standardQuads(const std::vector<QuadVertex>& vertices, const std::vector<int>& indices) {
    if (vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6) return false;
    for (size_t q = 0, i = 0; q < vertices.size(); q += 4, i += 6) {
        const int b = int(q);
        if (indices[i] != b + 3 || indices[i + 1] != b || indices[i + 2] != b + 1 ||
            indices[i + 3] != b + 1 || indices[i + 4] != b + 2 || indices[i + 5] != b + 3)
            return false;
    }
    return true;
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
    if (m_count == m_submissions.size()) m_submissions.emplace_back();
    Submission& s = m_submissions[m_count++];
    s.texture = texture;
    s.serial = texture ? texture->serial() : 0;
    s.blend = blend;
    s.clipped = m_clipped;
    s.clip = m_clipped ? m_clip : PixelBox();
    s.vertices.assign(vertices.begin(), vertices.end());
    s.indices.assign(indices.begin(), indices.end());
    s.quads = standardQuads(vertices, indices);
    // One box round all its corners, as quadPixels() makes one round a quad's.
    const PixelBox frame{0, 0, m_width, m_height};
    s.reach = s.quads ? PixelBox() : frame;
    if (s.quads && !s.vertices.empty()) {
        float minX = s.vertices[0].position.x, maxX = minX, minY = s.vertices[0].position.y,
              maxY = minY;
        bool finite = true;
        for (const QuadVertex& v : s.vertices) {
            finite = finite && std::isfinite(v.position.x) && std::isfinite(v.position.y);
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        s.reach = finite ? PixelBox::covering(
                               Rect(minX - 1, minY - 1, maxX - minX + 2, maxY - minY + 2), m_height)
                               .intersect(frame)
                         : frame;
    }
    if (s.clipped) s.reach = s.reach.intersect(s.clip);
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

bool FrameRecord::changedParts(const FrameRecord& drawn, std::vector<PixelBox>& parts,
                               const Alike& alike) const {
    parts.clear();
    if (m_width != drawn.m_width || m_height != drawn.m_height) return false;
    if (std::memcmp(&m_clear, &drawn.m_clear, sizeof m_clear) != 0) return false;
    for (size_t i = 0; i < m_count; ++i)
        if (!m_submissions[i].quads) return false;
    for (size_t i = 0; i < drawn.m_count; ++i)
        if (!drawn.m_submissions[i].quads) return false;
    // Submissions paired from the front and from the back while they have the same clip,
    // texture, blend and length; the rest (a particle system that grew, a node that came or
    // went) count as changed all over. A pixel outside every changed quad of either frame is
    // then covered by the same quads in the same order in both.
    auto pairs = [](const Submission& a, const Submission& b) {
        return a.clipped == b.clipped && a.clip == b.clip && a.texture == b.texture &&
               a.serial == b.serial && a.blend == b.blend && a.vertices.size() == b.vertices.size();
    };
    const size_t shorter = std::min(m_count, drawn.m_count);
    size_t front = 0, back = 0;
    while (front < shorter && pairs(m_submissions[front], drawn.m_submissions[front])) ++front;
    while (back < shorter - front &&
           pairs(m_submissions[m_count - 1 - back], drawn.m_submissions[drawn.m_count - 1 - back]))
        ++back;
    const PixelBox frame{0, 0, m_width, m_height};
    // The pixels one quad of a submission can touch; false when that cannot be told.
    auto addQuad = [&](const Submission& s, const QuadVertex* quad) {
        PixelBox box;
        if (!quadPixels(quad, m_height, box)) return false;
        addPart(parts, box.intersect(s.clipped ? s.clip : frame), kMaxParts);
        return true;
    };
    auto addAll = [&](const Submission& s) {
        for (size_t q = 0; q < s.vertices.size(); q += 4)
            if (!addQuad(s, &s.vertices[q])) return false;
        return true;
    };
    auto addChanged = [&](const Submission& now, const Submission& was) {
        for (size_t q = 0; q < now.vertices.size(); q += 4) {
            const QuadVertex* a = &now.vertices[q];
            const QuadVertex* b = &was.vertices[q];
            if (std::memcmp(a, b, 4 * sizeof(QuadVertex)) == 0) continue;
            if (alike && alike(now, a, b)) continue;
            if (!addQuad(now, a) || !addQuad(was, b)) return false;
        }
        return true;
    };
    for (size_t i = 0; i < front; ++i)
        if (!addChanged(m_submissions[i], drawn.m_submissions[i])) return false;
    for (size_t i = 0; i < back; ++i)
        if (!addChanged(m_submissions[m_count - 1 - i], drawn.m_submissions[drawn.m_count - 1 - i]))
            return false;
    for (size_t i = front; i < m_count - back; ++i)
        if (!addAll(m_submissions[i])) return false;
    for (size_t i = front; i < drawn.m_count - back; ++i)
        if (!addAll(drawn.m_submissions[i])) return false;
    return true;
}

}  // namespace gb
