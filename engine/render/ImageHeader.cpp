/*
 * Reads the pixel size out of PNG and JPEG bytes, and walks a PNG's chunks to see that the lengths
 * they declare stay within the bytes. Each read comes after a check that the vector reaches that
 * far. Both formats store their numbers high byte first, so one helper serves them all.
 */
#include "engine/render/ImageHeader.h"

#include <cstring>
#include <string>

namespace gb {
namespace {

// High byte first: the bytes 0x01 0x02 give 258. Callers make sure the bytes exist, and ask for
// four at most, which is what the result holds.
uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
    return value;
}

// The 24 bytes are 8 of signature, 4 of length, 4 of type and 4 each of width and height, hence
// the offsets 12, 16 and 20.
bool readPngSize(const std::vector<unsigned char>& b, uint32_t& width, uint32_t& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The first chunk is always IHDR: length, type, then width and height.
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 ||
        std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return false;
    width = bigEndian(&b[16], 4);
    height = bigEndian(&b[20], 4);
    return true;
}

bool isStartOfFrame(unsigned char marker) {
    // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool readJpegSize(const std::vector<unsigned char>& b, uint32_t& width, uint32_t& height) {
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return false;
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xff) return false;
        unsigned char marker = b[i + 1];
        if (marker == 0xff) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {  // no length
            i += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return false;  // image data before any frame
        if (isStartOfFrame(marker)) {
            // Two bytes of marker, two of length, one of sample precision, then height before
            // width, two bytes each: nine in all.
            if (i + 9 > b.size()) return false;
            height = bigEndian(&b[i + 5], 2);
            width = bigEndian(&b[i + 7], 2);
            return true;
        }
        // The length counts its own two bytes but not the marker's: a segment of length 16 moves i
        // by 18.
        i += 2 + bigEndian(&b[i + 2], 2);
    }
    return false;
}

}  // namespace

bool readImageSize(const std::vector<unsigned char>& bytes, uint32_t& width, uint32_t& height) {
    return readPngSize(bytes, width, height) || readJpegSize(bytes, width, height);
}

bool pngChunksFit(const std::vector<unsigned char>& bytes, std::string& error) {
    uint32_t width = 0, height = 0;
    if (!readPngSize(bytes, width, height)) return true;
    // Each chunk: its length, its type, the data, a checksum; IEND ends the image.
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian(&bytes[at], 4);
        // The loop's condition keeps this subtraction from wrapping below zero.
        if (length > bytes.size() - at - 12) {
            error = "a chunk of the PNG runs past the end of the file (" + std::to_string(length) +
                    " bytes at " + std::to_string(at) + " of " + std::to_string(bytes.size()) + ")";
            return false;
        }
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    error = "the PNG ends before its last chunk";
    return false;
}

}  // namespace gb
