/*
 * Lays out a list of frame definitions in rows, paints each into one sheet surface, then writes
 * the PNG and a property list giving each frame's rectangle. The layout is fixed before anything
 * is painted, because the surface size depends on it. Sorting and placement work on pointers into
 * the caller's frame list, so that list must stay unchanged during the call. A failed image write
 * returns false before the property list is written.
 */
#include "SheetWriter.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

struct Placed {
    const ImageDef* def;
    int x, y;
};

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool writeSheet(Generator& gen, const std::string& plistRelative,
                const std::vector<ImageDef>& frames, const std::string& looseDir) {
    // Ties in height fall back to the name, so the layout doesn't depend on the order of
    // differently named frames.
    std::vector<const ImageDef*> order;
    for (const auto& f : frames) order.push_back(&f);
    std::stable_sort(order.begin(), order.end(), [](const ImageDef* a, const ImageDef* b) {
        return a->height != b->height ? a->height > b->height : a->name < b->name;
    });
    int widest = 0;
    long area = 0;
    for (const auto* f : order) {
        widest = std::max(widest, f->width + 2);
        area += long(f->width + 2) * (f->height + 2);
    }
    // One 460 x 620 frame pads to 462 x 622, or 287364 pixels. That exceeds 512 squared, so the
    // width goes 256, 512, 1024.
    int sheetWidth = 256;
    while (sheetWidth < widest || long(sheetWidth) * sheetWidth < area) sheetWidth *= 2;
    std::vector<Placed> placed;
    int x = 0, y = 0, rowHeight = 0;
    for (const auto* f : order) {
        if (x + f->width + 2 > sheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        // The offset of 1 centres the frame in its padded cell, leaving two empty pixels between
        // neighbours.
        placed.push_back({f, x + 1, y + 1});
        x += f->width + 2;
        rowHeight = std::max(rowHeight, f->height + 2);
    }
    // Rounds up to a multiple of 4: 622 becomes 624.
    const int sheetHeight = ((y + rowHeight + 3) / 4) * 4;

    SurfacePtr sheet = makeSurface(sheetWidth, std::max(4, sheetHeight));
    cairo_t* cr = cairo_create(sheet.get());
    for (const auto& p : placed) {
        SurfacePtr one = render(p.def->width, p.def->height, p.def->paint);
        cairo_set_source_surface(cr, one.get(), p.x, p.y);
        cairo_rectangle(cr, p.x, p.y, p.def->width, p.def->height);
        cairo_fill(cr);
        if (!looseDir.empty() && !writePng(one.get(), gen.prepare(looseDir + p.def->name)))
            return false;
    }
    cairo_destroy(cr);

    // Drops the six characters of ".plist", so the path must end that way.
    std::string pngRelative = plistRelative.substr(0, plistRelative.size() - 6) + ".png";
    if (!writePng(sheet.get(), gen.prepare(pngRelative))) return false;

    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.def->name < b.def->name; });
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "  <key>frames</key>\n  <dict>\n";
    for (const auto& p : placed) {
        out << "    <key>" << p.def->name << "</key>\n    <dict>\n"
            << "      <key>frame</key><string>{{" << p.x << "," << p.y << "},{" << p.def->width
            << "," << p.def->height << "}}</string>\n"
            << "      <key>offset</key><string>{0,0}</string>\n"
            << "      <key>sourceSize</key><string>{" << p.def->width << "," << p.def->height
            << "}</string>\n"
            << "      <key>rotated</key><false/>\n    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>textureFileName</key><string>"
        << baseName(pngRelative) << "</string>\n  </dict>\n</dict>\n</plist>\n";
    std::ofstream file(gen.prepare(plistRelative), std::ios::binary);
    file << out.str();
    return static_cast<bool>(file);
}

}  // namespace assetgen
