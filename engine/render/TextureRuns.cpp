/*
 * Sorts each row's texels by alpha into clear, opaque and mixed runs held in one flat vector. The
 * constructor scans every row once, left to right, and notes where its runs begin. Later lookups
 * only index that table and search within a row.
 */
#include "engine/render/TextureRuns.h"

#include <algorithm>

namespace gb {
namespace {

TextureRuns::Kind kindOf(uint8_t alpha) {
    return alpha == 0     ? TextureRuns::Kind::Clear
           : alpha == 255 ? TextureRuns::Kind::Opaque
                          : TextureRuns::Kind::Mixed;
}

// Appends [begin, end) of `kind` to a row's runs, joining a neighbour of the same kind.
void append(std::vector<TextureRuns::Run>& runs, size_t rowFirst, uint32_t end,
            TextureRuns::Kind kind) {
    if (runs.size() > rowFirst && runs.back().kind == kind)
        runs.back().end = end;
    else
        runs.push_back(TextureRuns::Run{end, kind});
}

}  // namespace

TextureRuns::TextureRuns(const Image& image) {
    m_rowStart.reserve(size_t(std::max(0, image.height)) + 1);
    for (int y = 0; y < image.height; ++y) {
        const size_t rowFirst = m_runs.size();
        m_rowStart.push_back(uint32_t(rowFirst));
        const uint8_t* texel = image.at(0, y);
        int x = 0;
        while (x < image.width) {
            const Kind kind = kindOf(texel[size_t(x) * 4 + 3]);
            int end = x + 1;
            while (end < image.width && kindOf(texel[size_t(end) * 4 + 3]) == kind) ++end;
            // Ten clear texels, four opaque and six clear give {10, Clear} and {20, Mixed}: both
            // short stretches turn mixed and join.
            append(m_runs, rowFirst, uint32_t(end),
                   end - x >= kShortest || kind == Kind::Mixed ? kind : Kind::Mixed);
            x = end;
        }
    }
    // The closing entry lets rowEnd() read index y + 1 for the last row too.
    m_rowStart.push_back(uint32_t(m_runs.size()));
    m_runs.shrink_to_fit();
    // Rows of opaque texels only are one run each.
    m_opaque = image.height > 0 && m_runs.size() == size_t(image.height) &&
               std::all_of(m_runs.begin(), m_runs.end(),
                           [](const Run& run) { return run.kind == Kind::Opaque; });
}

}  // namespace gb
