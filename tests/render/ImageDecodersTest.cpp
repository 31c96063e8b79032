// The decoder inside the library (stb, for the phone) against the desktop's (SDL_image) on
// every image of the generated asset tree, and on bytes that are not a good image; the
// desktop's row-by-row decoding against SDL_image's own on the assets and on files of every
// kind.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <jpeglib.h>
#include <png.h>

#include "PixelMatch.h"
#include "RenderFixture.h"
#include "backends/sdl/SdlCodecs.h"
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

// Pixels of a test picture: every channel varies, with a transparent and a half-seen corner.
uint8_t channel(int x, int y, int c) {
    return uint8_t((x * (37 + c * 11) + y * (23 + c * 5) + c * 60) & 0xff);
}

// A PNG in one of libpng's simplified formats (grey, grey and alpha, RGB, RGBA, a palette with
// transparent entries, 16-bit linear), `interlaced` through the full writer.
std::vector<unsigned char> writePngOf(png_uint_32 format, int width, int height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    if (format & PNG_FORMAT_FLAG_COLORMAP) image.colormap_entries = 8;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = channel(int(i % 97), int(i / 97), 1);
    std::vector<unsigned char> colours(PNG_IMAGE_COLORMAP_SIZE(image));
    if (format & PNG_FORMAT_FLAG_COLORMAP) {
        for (size_t i = 0; i < colours.size(); ++i) colours[i] = channel(int(i), 3, 2);
        colours[3] = 0;  // entry 0 transparent, others half or fully seen
        for (unsigned char& p : pixels) p %= 8;
    }
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0,
                                                colours.empty() ? nullptr : colours.data()));
    std::vector<unsigned char> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0,
                                          colours.empty() ? nullptr : colours.data()));
    bytes.resize(size);
    return bytes;
}

void appendBytes(png_structp png, png_bytep data, size_t count) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

void noFlush(png_structp) {}

// An 8-bit RGBA or RGB PNG written a row at a time, Adam7-interlaced when asked.
std::vector<unsigned char> writePlainPng(int width, int height, bool alpha, bool interlaced) {
    std::vector<unsigned char> bytes;
    const int channels = alpha ? 4 : 3;
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * size_t(channels));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                pixels[(size_t(y) * size_t(width) + size_t(x)) * size_t(channels) + size_t(c)] =
                    channel(x, y, c);
    std::vector<png_bytep> rows;
    rows.resize(size_t(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = &pixels[size_t(y) * size_t(width) * size_t(channels)];
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(png, &bytes, appendBytes, noFlush);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                     alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                     interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, info);
    } else {
        ADD_FAILURE() << "the PNG could not be written";
    }
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// A baseline JPEG of `components` (1: grey, 3: colour), chroma halved across and down.
std::vector<unsigned char> writeJpeg(int width, int height, int components) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(width) * size_t(components));
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                row[size_t(x) * size_t(components) + size_t(c)] =
                    channel(x, int(info.next_scanline), c);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return bytes;
}

// The installed codec decodes the common kinds row by row and hands the others to SDL_image:
// either way, each file gives exactly what SDL_image alone gives, or fails where it fails.
TEST_F(ImageDecoders, RowByRowDecodingGivesWhatSdlImageGives) {
    std::vector<std::pair<std::string, std::vector<unsigned char>>> files;
    for (const auto& entry : fs::recursive_directory_iterator(GB_ASSET_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".png" || ext == ".jpg" || ext == ".jpeg"))
            files.emplace_back(entry.path().string(), readBytes(entry.path()));
    }
    const struct {
        const char* name;
        png_uint_32 format;
    } kinds[] = {
        {"grey", PNG_FORMAT_GRAY},
        {"grey and alpha", PNG_FORMAT_GA},
        {"RGB", PNG_FORMAT_RGB},
        {"RGBA", PNG_FORMAT_RGBA},
        {"palette", PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP},
        {"16-bit linear", PNG_FORMAT_LINEAR_RGB_ALPHA},
    };
    for (const auto& kind : kinds) files.emplace_back(kind.name, writePngOf(kind.format, 29, 17));
    files.emplace_back("interlaced RGBA", writePlainPng(31, 19, true, true));
    files.emplace_back("interlaced RGB", writePlainPng(31, 19, false, true));
    files.emplace_back("RGB rows", writePlainPng(33, 7, false, false));
    files.emplace_back("grey JPEG", writeJpeg(35, 21, 1));
    files.emplace_back("colour JPEG", writeJpeg(35, 21, 3));
    // Cut short: a JPEG still decodes (grey below the cut), a PNG does not.
    const std::vector<unsigned char> jpeg = writeJpeg(64, 64, 3);
    files.emplace_back(
        "cut JPEG", std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2)));
    const std::vector<unsigned char> png = writePlainPng(64, 64, true, false);
    files.emplace_back("cut PNG",
                       std::vector<unsigned char>(png.begin(), png.begin() + long(png.size() / 2)));
    std::vector<unsigned char> torn = png;
    torn[torn.size() / 2] ^= 0x55;
    files.emplace_back("torn PNG", torn);

    int decoded = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.first);
        gb::Image rows, reference;
        std::string rowsError, referenceError;
        const bool rowsOk = sdl->decode(file.second, rows, rowsError);
        const bool referenceOk =
            gb::sdl::decodeWithSdlImage(file.second, reference, referenceError);
        ASSERT_EQ(rowsOk, referenceOk) << rowsError << " / " << referenceError;
        if (!rowsOk) {
            EXPECT_FALSE(rowsError.empty());
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ++decoded;
        ASSERT_EQ(rows.width, reference.width);
        ASSERT_EQ(rows.height, reference.height);
        EXPECT_TRUE(rows.pixels == reference.pixels);
    }
    EXPECT_GT(decoded, 300);
}

}  // namespace
