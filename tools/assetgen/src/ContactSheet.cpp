#include "ContactSheet.h"

#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace assetgen {

namespace {

struct Item {
    std::string label;
    SurfacePtr image{nullptr, cairo_surface_destroy};
};

SurfacePtr loadImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return SurfacePtr(nullptr, cairo_surface_destroy);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return SurfacePtr(nullptr, cairo_surface_destroy);
    SurfacePtr s = makeSurface(argb->w, argb->h);
    unsigned char* dst = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < argb->h; ++y) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(
            static_cast<unsigned char*>(argb->pixels) + y * argb->pitch);
        uint32_t* row = reinterpret_cast<uint32_t*>(dst + y * stride);
        for (int x = 0; x < argb->w; ++x) {  // cairo wants premultiplied alpha
            const uint32_t p = src[x], a = p >> 24;
            const uint32_t r = ((p >> 16) & 0xff) * a / 255, g = ((p >> 8) & 0xff) * a / 255,
                           b = (p & 0xff) * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_FreeSurface(argb);
    cairo_surface_mark_dirty(s.get());
    return s;
}

SurfacePtr crop(cairo_surface_t* from, int x, int y, int w, int h) {
    return render(w, h, [&](cairo_t* cr, double, double) {
        cairo_set_source_surface(cr, from, -x, -y);
        cairo_paint(cr);
    });
}

}  // namespace

bool writeContactSheet(const std::string& root, const std::string& outputPng) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(root)) {
        std::fprintf(stderr, "contact sheet: no asset tree at %s\n", root.c_str());
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());

    std::vector<Item> items;
    const std::regex frameRe(
        R"(<key>([^<]+)</key>\s*<dict>\s*<key>frame</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>)");
    for (const auto& path : files) {
        const std::string rel = fs::relative(path, root).string();
        const std::string ext = path.extension().string();
        if (ext == ".png" || ext == ".jpg") {
            Item it{rel};
            it.image = loadImage(path.string());
            if (it.image) items.push_back(std::move(it));
        } else if (ext == ".plist") {
            std::ifstream in(path);
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string text = ss.str();
            if (text.find("<key>frames</key>") == std::string::npos) continue;
            SurfacePtr sheet =
                loadImage((path.parent_path() / (path.stem().string() + ".png")).string());
            if (!sheet) continue;
            for (std::sregex_iterator m(text.begin(), text.end(), frameRe), end; m != end; ++m) {
                Item it{(*m)[1].str() + "  [" + rel + "]"};
                it.image = crop(sheet.get(), std::stoi((*m)[2]), std::stoi((*m)[3]),
                                std::stoi((*m)[4]), std::stoi((*m)[5]));
                items.push_back(std::move(it));
            }
        }
    }
    const int cellW = 200, cellH = 170, thumb = 140, columns = 12;
    const int rows = int((items.size() + columns - 1) / columns);
    SurfacePtr page =
        render(columns * cellW, std::max(1, rows) * cellH + 40, [&](cairo_t* cr, double w, double) {
            cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
            cairo_paint(cr);
            char title[128];
            std::snprintf(title, sizeof title, "Glimmerbounce assets: %zu images and frames",
                          items.size());
            centeredText(cr, title, w / 2, 20, 20, {1, 1, 1}, true);
            for (size_t i = 0; i < items.size(); ++i) {
                const double x = double(i % columns) * cellW, y = 40 + double(i / columns) * cellH;
                // A checkerboard shows transparency.
                for (int cy = 0; cy < thumb; cy += 10)
                    for (int cx = 0; cx < cellW - 10; cx += 10) {
                        const bool dark = ((cx + cy) / 10) % 2;
                        cairo_set_source_rgb(cr, dark ? 0.3 : 0.36, dark ? 0.3 : 0.36,
                                             dark ? 0.33 : 0.4);
                        cairo_rectangle(cr, x + 5 + cx, y + 5 + cy, 10, 10);
                        cairo_fill(cr);
                    }
                cairo_surface_t* img = items[i].image.get();
                const double iw = cairo_image_surface_get_width(img),
                             ih = cairo_image_surface_get_height(img);
                const double k = std::min({1.0, (cellW - 10) / iw, thumb / ih});
                cairo_save(cr);
                cairo_translate(cr, x + 5 + (cellW - 10 - iw * k) / 2,
                                y + 5 + (thumb - ih * k) / 2);
                cairo_scale(cr, k, k);
                cairo_set_source_surface(cr, img, 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
                cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                       CAIRO_FONT_WEIGHT_NORMAL);
                cairo_set_font_size(cr, 9);
                cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
                std::string label = items[i].label;
                cairo_move_to(cr, x + 5, y + thumb + 17);
                cairo_show_text(cr, label.substr(0, 40).c_str());
                if (label.size() > 40) {
                    cairo_move_to(cr, x + 5, y + thumb + 28);
                    cairo_show_text(cr, label.substr(40, 40).c_str());
                }
            }
        });
    const bool ok = writePng(page.get(), outputPng);
    std::printf("contact sheet: %zu images and frames -> %s\n", items.size(), outputPng.c_str());
    return ok;
}

}  // namespace assetgen
