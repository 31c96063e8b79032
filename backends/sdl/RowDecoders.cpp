#include "backends/sdl/RowDecoders.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

// Both libraries leave a failing decode by longjmp back to the setjmp of the function that
// drives them. Those functions keep nothing with a destructor of its own between the two
// (the Image is the caller's), so the jump skips no clean-up.

namespace gb {
namespace sdl {
namespace {

constexpr size_t kMessageSize = 200;

// Any size a surface could hold (the image cache refuses large ones before decoding).
bool fits(unsigned long width, unsigned long height, std::string& error) {
    if (width > 0 && height > 0 && width * height <= static_cast<unsigned long>(INT32_MAX / 4))
        return true;
    error = "the image is " + std::to_string(width) + "x" + std::to_string(height) +
            " pixels, too large to hold";
    return false;
}

struct PngInput {
    const unsigned char* data;
    size_t size;
    size_t at;
    char message[kMessageSize];
};

void readPngBytes(png_structp png, png_bytep out, size_t count) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (in->size - in->at < count) png_error(png, "the file ends early");
    std::memcpy(out, in->data + in->at, count);
    in->at += count;
}

[[noreturn]] void failPng(png_structp png, png_const_charp message) {
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(in->message, kMessageSize, "%s", message);
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

struct PngShape {
    png_uint_32 width = 0, height = 0;
    bool handled = false;
};

// Reads the header and sets the decoder up for RGBA rows where the file is of a kind
// handled here. False on a broken header.
bool readPngHeader(png_structp png, png_infop info, PngShape& shape) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &shape.width, &shape.height, &depth, &colour, nullptr, nullptr,
                 nullptr);
    // What SDL_image gives these as they are (RGBA) or with opaque alpha added (RGB, which
    // it converts to RGBA). A transparent colour, a palette, grey, 16 bits or a colour-space
    // chunk takes other paths there.
    const png_uint_32 other = PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP |
                              PNG_INFO_cHRM | PNG_INFO_PLTE;
    shape.handled = depth == 8 && (colour == PNG_COLOR_TYPE_RGBA || colour == PNG_COLOR_TYPE_RGB) &&
                    png_get_valid(png, info, other) == 0;
    if (!shape.handled) return true;
    if (colour == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    shape.handled = png_get_rowbytes(png, info) == size_t(shape.width) * 4;
    return true;
}

bool readPngRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

struct JpegFailure {
    jpeg_error_mgr manager;  // first: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failJpeg(j_common_ptr info) {
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    (*info->err->format_message)(info, failure->message);
    std::longjmp(failure->jump, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

RowDecode readJpeg(jpeg_decompress_struct& info, JpegFailure& failure,
                   const std::vector<unsigned char>& bytes, Image& out, std::string& error) {
    if (setjmp(failure.jump)) return RowDecode::Failed;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Four components (CMYK) SDL_image reads another way.
    if (info.num_components != 3 && info.num_components != 1) return RowDecode::NotHandled;
    // SDL_image asks for RGB; the same conversion with an opaque alpha after each pixel.
    info.out_color_space = JCS_EXT_RGBA;
    info.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&info);
    if (!fits(info.output_width, info.output_height, error) || info.output_components != 4) {
        if (error.empty()) error = "the decoder gives no RGBA rows";
        return RowDecode::Failed;
    }
    out = Image(int(info.output_width), int(info.output_height));
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.at(0, int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return RowDecode::Decoded;
}

}  // namespace

RowDecode decodePngRows(const std::vector<unsigned char>& bytes, Image& out, std::string& error) {
    PngInput input{bytes.data(), bytes.size(), 0, {}};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, failPng, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "no memory for the PNG decoder";
        return RowDecode::Failed;
    }
    png_set_read_fn(png, &input, readPngBytes);
    PngShape shape;
    RowDecode result = RowDecode::Decoded;
    std::vector<png_bytep> rows;
    if (!readPngHeader(png, info, shape)) {
        result = RowDecode::Failed;
    } else if (!shape.handled) {
        result = RowDecode::NotHandled;
    } else if (!fits(shape.width, shape.height, error)) {
        result = RowDecode::Failed;
    } else {
        out = Image(int(shape.width), int(shape.height));
        rows.resize(shape.height);
        for (png_uint_32 y = 0; y < shape.height; ++y) rows[y] = out.at(0, int(y));
        if (!readPngRows(png, rows.data())) result = RowDecode::Failed;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (result == RowDecode::Failed) {
        out = Image();
        if (error.empty()) error = std::string("cannot decode the PNG: ") + input.message;
    }
    return result;
}

RowDecode decodeJpegRows(const std::vector<unsigned char>& bytes, Image& out, std::string& error) {
    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info);
    JpegFailure failure;
    std::memset(&failure, 0, sizeof failure);
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = failJpeg;
    failure.manager.output_message = ignoreJpegMessage;
    const RowDecode result = readJpeg(info, failure, bytes, out, error);
    jpeg_destroy_decompress(&info);
    if (result == RowDecode::Failed) {
        out = Image();
        if (error.empty()) error = std::string("cannot decode the JPEG: ") + failure.message;
    }
    return result;
}

}  // namespace sdl
}  // namespace gb
