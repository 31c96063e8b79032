#include "backends/sdl/SdlCodecs.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "backends/sdl/RowDecoders.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"

namespace gb {
namespace sdl {
namespace {

const char* const kDefaultFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};

// "PNG" or "JPG" as SDL_image tells them, or nullptr with `error` set. Our images are PNG
// and JPEG; any other bytes never reach the decoders of the other formats SDL_image knows (one
// of which leaked on a file that only looked like an SVG).
const char* imageType(const std::vector<unsigned char>& bytes, std::string& error) {
    if (bytes.empty()) {
        error = "empty file";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    const char* type = IMG_isPNG(rw) ? "PNG" : IMG_isJPG(rw) ? "JPG" : nullptr;
    SDL_RWclose(rw);
    if (!type) error = "not a PNG or JPEG image";
    return type;
}

// Copies what SDL_image or SDL_ttf made into `out` and frees it; nullptr is their failure,
// whose reason SDL holds.
bool takeSurface(SDL_Surface* surface, Image& out, std::string& error) {
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool ok = imageFromSurface(surface, out);
    SDL_FreeSurface(surface);
    if (!ok) error = SDL_GetError();
    return ok;
}

class SdlImageCodec : public ImageCodec {
  public:
    bool decode(const std::vector<unsigned char>& bytes, Image& out, std::string& error) override {
        const char* type = imageType(bytes, error);
        if (!type) return false;
        // The common kinds decode straight into our buffer, the rest through a surface.
        const RowDecode rows = std::strcmp(type, "PNG") == 0 ? decodePngRows(bytes, out, error)
                                                             : decodeJpegRows(bytes, out, error);
        if (rows != RowDecode::NotHandled) return rows == RowDecode::Decoded;
        return decodeWithSdlImage(bytes, out, error);
    }

    bool writePng(const Image& image, const std::string& path, std::string& error) override {
        SDL_Surface* view = surfaceViewOf(image);
        if (!view) {
            error = SDL_GetError();
            return false;
        }
        int rc = IMG_SavePNG(view, path.c_str());
        SDL_FreeSurface(view);
        if (rc != 0) error = IMG_GetError();
        return rc == 0;
    }
};

class SdlTextRasterizer : public TextRasterizer {
  public:
    ~SdlTextRasterizer() override {
        for (auto& entry : m_fonts) TTF_CloseFont(entry.second);
    }

    bool rasterize(const std::string& utf8, const std::string& fontName, float pixelSize,
                   Image& out, std::string& error) override {
        out = Image();
        if (utf8.empty()) return true;
        TTF_Font* font = fontFor(fontName, int(pixelSize + 0.5f), error);
        if (!font) return false;
        SDL_Color white = {255, 255, 255, 255};
        return takeSurface(TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, 0), out,
                           error);
    }

  private:
    // Opens a font once per resolved path and size and keeps it until the rasterizer is destroyed,
    // so callers must not close what they get. Two names that resolve to the same file share an
    // entry. A failed open is not remembered and is tried again on the next call.
    TTF_Font* fontFor(const std::string& name, int size, std::string& error) {
        if (size < 1) size = 1;
        std::string path = resolve(name);
        if (path.empty()) {
            error = "no font file for \"" + name + "\"";
            return nullptr;
        }
        auto key = std::make_pair(path, size);
        auto it = m_fonts.find(key);
        if (it != m_fonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (!font) {
            error = TTF_GetError();
            return nullptr;
        }
        m_fonts[key] = font;
        return font;
    }

    // A font file the game ships wins; family names fall back to DejaVu Sans.
    static std::string resolve(const std::string& name) {
        // The length test comes first because compare() throws when its start would lie before the
        // string. A font file that cannot be found goes on to the default fonts like a family
        // name.
        if (name.size() > 4 && (name.compare(name.size() - 4, 4, ".ttf") == 0 ||
                                name.compare(name.size() - 4, 4, ".otf") == 0)) {
            std::string full = FileUtils::instance().fullPathForFilename(name);
            if (!full.empty()) return full;
        }
        for (const char* candidate : kDefaultFontPaths) {
            if (SDL_RWops* rw = SDL_RWFromFile(candidate, "rb")) {
                SDL_RWclose(rw);
                return candidate;
            }
        }
        return "";
    }

    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

}  // namespace

bool decodeWithSdlImage(const std::vector<unsigned char>& bytes, Image& out, std::string& error) {
    const char* type = imageType(bytes, error);
    if (!type) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    return takeSurface(IMG_LoadTyped_RW(rw, 1, type), out, error);
}

bool imageFromSurface(SDL_Surface* surface, Image& out) {
    // Decoders give most art as RGBA already: copied straight, with no third copy of the
    // pixels alive meanwhile. A colour key would turn pixels transparent in the conversion.
    const bool rgbaAlready =
        surface->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(surface);
    SDL_Surface* rgba =
        rgbaAlready ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    out = Image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface may pad its rows: pitch can exceed w * 4, and one copy
    // of the whole block would then shift each following row.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.at(0, y), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    // Only the converted copy is freed here; the surface passed in stays the caller's.
    if (rgba != surface) SDL_FreeSurface(rgba);
    return true;
}

SDL_Surface* surfaceViewOf(const Image& image) {
    if (image.empty()) {
        SDL_SetError("empty image");
        return nullptr;
    }
    // The const_cast serves SDL's signature; the view is meant for reading, as drawing into it
    // would change the image. Freeing the view leaves the pixels alone, since SDL did not allocate
    // them.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()),
                                              image.width, image.height, 32, image.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

// May be called repeatedly: the libraries are set up once per process, and a codec or rasterizer
// that is already installed is kept.
void installCodecs() {
    static std::once_flag once;
    std::call_once(once, [] {
#ifdef __GLIBC__
        // Decoded images are large and mostly freed by another thread than the one that made
        // them (the loader's); above this size they get pages of their own, given back when
        // freed, instead of leaving the heap of a thread that never uses it again grown.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
        // Loading the decoders up front keeps worker-thread decodes free of lazy set-up.
        int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init returns the formats that are ready, so both bits must be present. A failure is
        // only logged; the codec is installed anyway and reports an error for each image it cannot
        // decode.
        if ((IMG_Init(wanted) & wanted) != wanted) gb::log("IMG_Init: %s", IMG_GetError());
        if (TTF_WasInit() == 0 && TTF_Init() != 0) gb::log("TTF_Init: %s", TTF_GetError());
    });
    if (!ImageCodec::installed()) ImageCodec::install(std::make_shared<SdlImageCodec>());
    if (!TextRasterizer::installed())
        TextRasterizer::install(std::make_shared<SdlTextRasterizer>());
}

}  // namespace sdl
}  // namespace gb
