#pragma once
// Where a texture's rows are wholly transparent, wholly opaque, or neither, made once per
// texture: an unscaled sprite row then skips its transparent runs without reading them and
// copies its opaque ones in one go. Runs shorter than kShortest are counted as mixed, so
// that a noisy row costs no more to walk than to blend.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace gb {

class TextureRuns {
  public:
    enum class Kind : uint8_t { Clear, Opaque, Mixed };
    struct Run {
        uint32_t end;  // one past its last texel in the row
        Kind kind;
    };
    static constexpr int kShortest = 8;

    explicit TextureRuns(const Image& image);

    // The runs of row `y`, left to right, covering all of it.
    const Run* rowBegin(int y) const { return m_runs.data() + m_rowStart[size_t(y)]; }
    const Run* rowEnd(int y) const { return m_runs.data() + m_rowStart[size_t(y) + 1]; }
    // The run holding texel `x` of row `y`. Asked once a row of every unscaled sprite: inline.
    const Run* runAt(int y, int x) const {
        return std::upper_bound(rowBegin(y), rowEnd(y), uint32_t(x),
                                [](uint32_t at, const Run& run) { return at < run.end; });
    }
    // Whether every texel is opaque (a backdrop).
    bool opaque() const { return m_opaque; }

  private:
    std::vector<uint32_t> m_rowStart;  // height + 1 entries into m_runs
    std::vector<Run> m_runs;
    bool m_opaque = false;
};

}  // namespace gb
