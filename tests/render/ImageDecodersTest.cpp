// The decoder inside the library (stb, for the phone) against the desktop's (SDL_image) on
// every image of the generated asset tree, and on bytes that are not a good image.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PixelMatch.h"
#include "RenderFixture.h"
#include "backends/stb/StbImageCodec.h"
#include "engine/render/ImageCodec.h"

namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
}

class ImageDecoders : public ::testing::Test {
  protected:
    void SetUp() override {
        gb::sdl::installCodecs();
        sdl = gb::ImageCodec::installed();
        ASSERT_TRUE(sdl);
    }
    std::shared_ptr<gb::ImageCodec> sdl;
    gb::stb::StbImageCodec stb;
};

// PNGs decode to the very same pixels. JPEGs go through two different inverse transforms
// (libjpeg's and stb's), which may round a colour apart by a few counts, never more.
TEST_F(ImageDecoders, BothDecodersGiveTheAssetsTheSamePixels) {
    int pngs = 0, jpegs = 0, jpegLargest = 0;
    for (const auto& entry : fs::recursive_directory_iterator(GB_ASSET_DIR)) {
        const std::string ext = entry.path().extension().string();
        const bool png = ext == ".png", jpeg = ext == ".jpg" || ext == ".jpeg";
        if (!entry.is_regular_file() || (!png && !jpeg)) continue;
        const std::vector<unsigned char> bytes = readBytes(entry.path());
        gb::Image fromSdl, fromStb;
        std::string sdlError, stbError;
        ASSERT_TRUE(sdl->decode(bytes, fromSdl, sdlError)) << entry.path() << ": " << sdlError;
        ASSERT_TRUE(stb.decode(bytes, fromStb, stbError)) << entry.path() << ": " << stbError;
        ASSERT_EQ(fromStb.width, fromSdl.width) << entry.path();
        ASSERT_EQ(fromStb.height, fromSdl.height) << entry.path();
        if (png) {
            ++pngs;
            EXPECT_TRUE(fromStb.pixels == fromSdl.pixels) << entry.path();
            continue;
        }
        ++jpegs;
        const gbtest::PixelDifference d = gbtest::difference(fromStb, fromSdl, 8);
        EXPECT_EQ(d.differing, 0) << entry.path() << ": largest difference " << d.largest;
        EXPECT_LT(d.meanOfAgreeing, 1.0) << entry.path();
        jpegLargest = std::max(jpegLargest, d.largest);
        for (size_t i = 3; i < fromStb.pixels.size(); i += 4) ASSERT_EQ(fromStb.pixels[i], 255);
    }
    std::printf("%d PNGs alike; %d JPEGs within %d counts a channel\n", pngs, jpegs, jpegLargest);
    EXPECT_GT(pngs, 100);
    EXPECT_GT(jpegs, 3);
}

// Bytes that are no image, a cut-off file, and a header claiming more than a texture may
// hold are refused with a reason, and what is written reads back as it was.
TEST_F(ImageDecoders, TheLibrarysDecoderRefusesBadBytesAndWritesWhatItReads) {
    gbtest::TempAssets assets;
    gbtest::writePng(assets.path("small.png"), 7, 5, [](int x, int y) {
        return gbtest::Rgba{uint8_t(x * 30), uint8_t(y * 40), 99, uint8_t(255 - x * y)};
    });
    const std::vector<unsigned char> good = readBytes(assets.path("small.png"));
    std::vector<unsigned char> cut(good.begin(), good.begin() + long(good.size() / 2));
    // A PNG header of 100000 x 10 pixels (the size is read before anything is decoded).
    std::vector<unsigned char> huge(good.begin(), good.begin() + 33);
    huge[16] = 0, huge[17] = 1, huge[18] = 0x86, huge[19] = 0xA0;
    const std::vector<std::vector<unsigned char>> bad = {
        {}, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, cut, huge};
    for (const auto& bytes : bad) {
        gb::Image out;
        std::string error;
        EXPECT_FALSE(stb.decode(bytes, out, error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
    }
    gb::Image read, again;
    std::string error;
    ASSERT_TRUE(stb.decode(good, read, error)) << error;
    ASSERT_TRUE(stb.writePng(read, assets.path("copy.png"), error)) << error;
    ASSERT_TRUE(sdl->decode(readBytes(assets.path("copy.png")), again, error)) << error;
    EXPECT_EQ(again.width, 7);
    EXPECT_TRUE(again.pixels == read.pixels);
}

}  // namespace
