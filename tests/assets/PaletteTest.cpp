// Bubbles told apart without colour vision: the seven plain colours stay far apart in
// CIEDE2000, to normal sight and under protanopia, deuteranopia and tritanopia, and each
// carries a symbol of its own shape.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "BubblePalette.h"
#include "backends/sdl/SdlCodecs.h"

namespace {

struct Lab {
    double L, a, b;
};
using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

double toLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double toEncoded(double c) {
    c = std::min(1.0, std::max(0.0, c));
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// sRGB (0..1, D65) to CIE L*a*b*.
Lab labOf(const Rgb& srgb) {
    const double r = toLinear(srgb[0]), g = toLinear(srgb[1]), b = toLinear(srgb[2]);
    const double X = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double Y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double Z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    const double fx = f(X / 0.95047), fy = f(Y / 1.0), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double degrees(double radians) {
    return radians * 180 / M_PI;
}
double radians(double deg) {
    return deg * M_PI / 180;
}

// CIEDE2000 (Sharma, Wu and Dalal 2005), kL = kC = kH = 1.
double deltaE2000(const Lab& p, const Lab& q) {
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    const double dL = q.L - p.L, dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double lMean = (p.L + q.L) / 2, cMean = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::fabs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cMeanP7 = std::pow(cMean, 7);
    const double rC = 2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cMean, sH = 1 + 0.015 * cMean * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                     rT * (dC / sC) * (dH / sH));
}

// Machado, Oliveira and Fernandes 2009, severity 1.0 (dichromacy), applied to linear RGB.
struct Vision {
    const char* name;
    bool simulated;
    Matrix matrix;
};
const Vision kVisions[] = {
    {"normal", false, {}},
    {"protanopia",
     true,
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     true,
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     true,
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

Rgb seenBy(const Vision& vision, const Rgb& srgb) {
    if (!vision.simulated) return srgb;
    const Rgb lin = {toLinear(srgb[0]), toLinear(srgb[1]), toLinear(srgb[2])};
    Rgb out{};
    for (int i = 0; i < 3; ++i)
        out[i] = toEncoded(vision.matrix[i][0] * lin[0] + vision.matrix[i][1] * lin[1] +
                           vision.matrix[i][2] * lin[2]);
    return out;
}

Rgb paletteColour(int code) {
    const assetgen::PaletteColour& c = assetgen::kBubblePalette[code - 1];
    return {c.r, c.g, c.b};
}

const char* const kColourNames[] = {"green", "red", "yellow", "purple", "blue", "orange", "pink"};

// Normal sight: at least this far apart; under each dichromacy at least kSimulatedMin,
// which is six times the distance at which a difference becomes noticeable (about 2.3).
constexpr double kNormalMin = 25;
constexpr double kSimulatedMin = 15;

TEST(Palette, ColourDistanceMatchesThePublishedReferencePairs) {
    // Pairs 1, 7, 17 to 20 and 25 of the CIEDE2000 test data (Sharma et al. 2005).
    const struct {
        Lab p, q;
        double expected;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const auto& pair : pairs) {
        EXPECT_NEAR(deltaE2000(pair.p, pair.q), pair.expected, 1e-4);
        EXPECT_NEAR(deltaE2000(pair.q, pair.p), pair.expected, 1e-4);
    }
    const Lab white = labOf({1, 1, 1});
    EXPECT_NEAR(white.L, 100, 1e-3);
    // A dichromat sees white and grey as they are.
    for (const Vision& vision : kVisions)
        for (double grey : {1.0, 0.5}) {
            const Rgb seen = seenBy(vision, {grey, grey, grey});
            EXPECT_LT(deltaE2000(labOf(seen), labOf({grey, grey, grey})), 1.0) << vision.name;
        }
}

TEST(Palette, EveryTwoColoursStayApartForEverySight) {
    for (const Vision& vision : kVisions) {
        const double least = vision.simulated ? kSimulatedMin : kNormalMin;
        double closest = 1e9;
        int closestA = 0, closestB = 0;
        for (int a = 1; a <= 7; ++a)
            for (int b = a + 1; b <= 7; ++b) {
                const double d = deltaE2000(labOf(seenBy(vision, paletteColour(a))),
                                            labOf(seenBy(vision, paletteColour(b))));
                EXPECT_GE(d, least)
                    << vision.name << ": " << kColourNames[a - 1] << " and " << kColourNames[b - 1];
                if (d < closest) {
                    closest = d;
                    closestA = a;
                    closestB = b;
                }
            }
        std::printf("%-13s closest pair %s/%s at CIEDE2000 %.2f (required %.0f)\n", vision.name,
                    kColourNames[closestA - 1], kColourNames[closestB - 1], closest, least);
    }
}

// The symbol of a bubble frame: its near-white pixels inside the ball.
std::vector<bool> symbolMask(const gb::Image& image) {
    std::vector<bool> mask(size_t(image.width) * image.height, false);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.at(x, y);
            const double dx = x - image.width / 2.0, dy = y - image.height / 2.0;
            // The gloss sits in the upper left rim; the symbol in the middle.
            const bool inside = std::hypot(dx, dy) < image.width * 0.38;
            mask[size_t(y) * image.width + x] =
                inside && p[3] > 200 && p[0] > 235 && p[1] > 235 && p[2] > 235;
        }
    return mask;
}

TEST(Palette, EveryColourCarriesASymbolOfItsOwnShape) {
    std::vector<std::vector<bool>> masks;
    for (int code = 1; code <= 7; ++code) {
        const std::string file =
            std::string(GB_ASSET_DIR) + "/res/bubble_" + std::to_string(code) + ".png";
        SDL_Surface* surface = IMG_Load(file.c_str());
        ASSERT_NE(surface, nullptr) << file << ": " << IMG_GetError();
        gb::Image image;
        ASSERT_TRUE(gb::sdl::imageFromSurface(surface, image));
        SDL_FreeSurface(surface);
        masks.push_back(symbolMask(image));
        size_t lit = 0;
        for (bool on : masks.back()) lit += on;
        // A symbol one can see: at least a tenth of the ball's middle.
        EXPECT_GT(lit, masks.back().size() * 0.45 * 0.1) << kColourNames[code - 1];
    }
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            size_t both = 0, either = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) {
                both += masks[a][i] && masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            // Shapes of their own. One symbol drawn for two colours overlaps itself whole;
            // the closest two distinct ones (the heart and the diamond) share about 0.73.
            EXPECT_LT(double(both) / double(either), 0.8)
                << kColourNames[a] << " and " << kColourNames[b];
        }
}

}  // namespace
