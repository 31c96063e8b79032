#pragma once
// How near two frames are, the way the GLES renderer is held to the software one: each
// pixel's largest difference over red, green and blue (alpha is left out: a window's frame
// has none), and the share of pixels where that difference is over a threshold. Quads meet
// the pixel grid by the same centre rule in both, but edges of turned quads and texels on
// the border between two can fall either way by a rounding, so a few pixels may differ
// wholly while the rest agree to a count or two.
#include <cstdlib>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Image.h"

namespace gbtest {

struct PixelMatch {
    int differentAbove = 8;            // a pixel differs when a channel is off by more than this
    double maxShareDiffering = 0.005;  // at most this share of the pixels may differ
};

struct PixelDifference {
    long pixels = 0;
    long differing = 0;            // over the threshold
    int largest = 0;               // largest channel difference anywhere
    double meanOfAgreeing = 0;     // mean channel difference of the pixels that agree
    int firstX = -1, firstY = -1;  // the first differing pixel, rows from the top

    double share() const { return pixels ? double(differing) / double(pixels) : 1.0; }
};

inline PixelDifference difference(const gb::Image& a, const gb::Image& b, int threshold) {
    PixelDifference d;
    if (a.width != b.width || a.height != b.height) {
        d.pixels = 1;
        d.differing = 1;
        return d;
    }
    double agreeingSum = 0;
    long agreeing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const uint8_t* p = a.at(x, y);
            const uint8_t* q = b.at(x, y);
            int worst = 0, sum = 0;
            for (int c = 0; c < 3; ++c) {
                const int diff = std::abs(int(p[c]) - int(q[c]));
                worst = std::max(worst, diff);
                sum += diff;
            }
            ++d.pixels;
            d.largest = std::max(d.largest, worst);
            if (worst > threshold) {
                if (d.differing++ == 0) {
                    d.firstX = x;
                    d.firstY = y;
                }
            } else {
                agreeingSum += sum / 3.0;
                ++agreeing;
            }
        }
    d.meanOfAgreeing = agreeing ? agreeingSum / double(agreeing) : 0;
    return d;
}

inline ::testing::AssertionResult framesMatch(const gb::Image& gles, const gb::Image& software,
                                              const PixelMatch& match = PixelMatch()) {
    if (gles.width != software.width || gles.height != software.height)
        return ::testing::AssertionFailure() << "sizes " << gles.width << "x" << gles.height
                                             << " and " << software.width << "x" << software.height;
    const PixelDifference d = difference(gles, software, match.differentAbove);
    ::testing::AssertionResult result = d.share() <= match.maxShareDiffering
                                            ? ::testing::AssertionSuccess()
                                            : ::testing::AssertionFailure();
    result << d.differing << " of " << d.pixels << " pixels (" << d.share() * 100
           << " %) differ by more than " << match.differentAbove << " (first at " << d.firstX << ","
           << d.firstY << "); largest difference " << d.largest << "; mean difference of the rest "
           << d.meanOfAgreeing;
    return result;
}

}  // namespace gbtest
