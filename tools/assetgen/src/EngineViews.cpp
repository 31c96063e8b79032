/*
 * Draws the screen layouts and armature movements of a generated tree with the engine's own
 * loaders and renderer, and hands them back as named cairo surfaces. openTreeForEngine has to run
 * first, since the loaders find files through the roots and search paths it sets. drawScreens and
 * drawPoses then scan the tree, load each matching file and pass the node to drawNode, which
 * renders it and copies the pixels out. One offscreen renderer is shared by all drawings and
 * resized for each. Whatever fails to load or draw is left out of the result without a message.
 */
#include "EngineViews.h"

#include "backends/sdl/SdlCodecs.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureData.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

constexpr int kDesignWidth = 480, kDesignHeight = 800;
// Room for the widest effect; figures are cropped to what they draw.
constexpr int kPoseCanvas = 640;

// Returns an empty string when the file can't be opened, so callers see no separate error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Resource names of the files under root whose name matches, sorted.
std::vector<std::string> filesOf(const std::string& root,
                                 bool (*wanted)(const std::string& rel, const std::string& text)) {
    std::vector<std::string> names;
    // Throws if root can't be opened. The text of each candidate is read too, because the
    // extension alone doesn't tell the two kinds of file apart.
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), root).string();
        const std::string ext = e.path().extension().string();
        if (ext != ".ExportJson" && ext != ".json") continue;
        if (wanted(rel, readFile(e.path()))) names.push_back(rel);
    }
    // Directory iteration has no fixed order; sorting keeps the views in the same order from run
    // to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Layouts use the .ExportJson extension as well, so the "armatures" key in the text decides.
bool isArmatureFile(const std::string& rel, const std::string& text) {
    return fs::path(rel).extension() == ".ExportJson" &&
           text.find("\"armatures\"") != std::string::npos;
}

// A plain .json file counts as a layout just under startLayer/: startLayer/a.json is taken,
// res/a.json is not.
bool isLayoutFile(const std::string& rel, const std::string& text) {
    return !isArmatureFile(rel, text) &&
           (fs::path(rel).extension() == ".ExportJson" || rel.rfind("startLayer/", 0) == 0);
}

gb::sdl::SdlRenderer* offscreen() {
    // Created on the first call and kept until the program ends. A failed creation leaves null,
    // which later calls return without trying again.
    static std::unique_ptr<gb::sdl::SdlRenderer> renderer =
        gb::sdl::SdlRenderer::createOffscreen(kPoseCanvas, kPoseCanvas);
    return renderer.get();
}

// Draws a node into a transparent target of the given size; the node's space maps to the
// target's pixels through `placement`.
SurfacePtr drawNode(gb::Node* node, int width, int height, const gb::AffineTransform& placement) {
    gb::sdl::SdlRenderer* target = offscreen();
    gb::Image pixels;
    if (!target || !target->resizeOffscreen(width, height))
        return SurfacePtr(nullptr, cairo_surface_destroy);
    // The clear colour is fully transparent, which cropToContent relies on to find the edges of a
    // figure.
    target->beginFrame(width, height, gb::Color4F(0, 0, 0, 0));
    node->visit(target, placement);
    target->endFrame();
    if (!target->readPixels(pixels)) return SurfacePtr(nullptr, cairo_surface_destroy);
    // The pixels are copied into the surface, so the local image may go away on return.
    return surfaceFromRgba(pixels.pixels.data(), pixels.width, pixels.height, pixels.width * 4);
}

// The smallest part of the surface holding every visible pixel, with a small margin.
SurfacePtr cropToContent(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // The bounds start inside out, so the first visible pixel sets all four, and maxX still at -1
    // means that nothing was drawn. Pixels with alpha 8 or less count as empty, which keeps a
    // faint haze from widening the crop.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) > 8) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    }
    if (maxX < 0) return SurfacePtr(nullptr, cairo_surface_destroy);
    const int m = 4;
    // The margin is clamped to the surface. Content from x = 100 to 199 becomes 96 to 203, which
    // is 108 pixels wide as both ends are included.
    minX = std::max(0, minX - m);
    minY = std::max(0, minY - m);
    maxX = std::min(w - 1, maxX + m);
    maxY = std::min(h - 1, maxY + m);
    return render(maxX - minX + 1, maxY - minY + 1, [&](cairo_t* cr, double, double) {
        cairo_set_source_surface(cr, s, -minX, -minY);
        cairo_paint(cr);
    });
}

}  // namespace

// `stride` is the length of a source row in bytes and may exceed width * 4. The result owns its
// pixels.
SurfacePtr surfaceFromRgba(const unsigned char* rgba, int width, int height, int stride) {
    SurfacePtr s = makeSurface(width, height);
    unsigned char* dst = cairo_image_surface_get_data(s.get());
    const int dstStride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = rgba + y * stride;
        uint32_t* row = reinterpret_cast<uint32_t*>(dst + y * dstStride);
        for (int x = 0; x < width; ++x) {  // cairo wants premultiplied alpha
            const uint32_t r = src[x * 4], g = src[x * 4 + 1], b = src[x * 4 + 2],
                           a = src[x * 4 + 3];
            // Packs alpha into the top byte, then red, green and blue. A red of 200 at alpha 128
            // is stored as 200 * 128 / 255 = 100.
            row[x] = (a << 24) | (r * a / 255 << 16) | (g * a / 255 << 8) | (b * a / 255);
        }
    }
    // Cairo must be told of pixels written behind its back before it uses the surface again.
    cairo_surface_mark_dirty(s.get());
    return s;
}

// The reset drops the settings of an earlier tree, and the absolute root stays valid if the
// working directory changes. False means that there is no offscreen renderer to draw with.
bool openTreeForEngine(const std::string& root) {
    auto& files = gb::FileUtils::instance();
    files.reset();
    files.setRoots({fs::absolute(root).string()});
    // The game's resource search paths, in the game's order.
    files.setSearchPaths({"finishLayer/", "currentMissionInfoBar/", "shangdianUi/", "res/",
                          "xinshouyindaoUi/", "xinTaoZhuangJieSuoUi/", "xinpaopaokailaileUi/",
                          "MainMapLayer/", "startLayer/"});
    gb::sdl::installCodecs();
    return offscreen() != nullptr;
}

std::vector<View> drawScreens(const std::string& root) {
    std::vector<View> views;
    for (const std::string& file : filesOf(root, isLayoutFile)) {
        gb::Widget* widget = gb::UILayoutReader::load(file);
        if (!widget) continue;
        // The guard has to come before the drain: if the pool holds the last other reference,
        // draining first would leave the widget dangling.
        gb::RefGuard keep(widget);
        gb::AutoreleasePool::getInstance().drain();
        // Popups smaller than the screen sit in its middle, as the game centres them.
        const gb::Size size = widget->getContentSize();
        // Taking off the widget's own position makes the result independent of where the layout
        // put it: a width of 300 lands at (480 - 300) / 2 = 90. An axis that is zero or fills the
        // screen isn't shifted.
        const float dx = size.width > 0 && size.width < kDesignWidth
                             ? (kDesignWidth - size.width) / 2 - widget->getPositionX()
                             : 0;
        const float dy = size.height > 0 && size.height < kDesignHeight
                             ? (kDesignHeight - size.height) / 2 - widget->getPositionY()
                             : 0;
        View v{"screen " + file};
        v.image =
            drawNode(widget, kDesignWidth, kDesignHeight, gb::AffineTransform::translation(dx, dy));
        if (v.image) views.push_back(std::move(v));
    }
    return views;
}

std::vector<View> drawPoses(const std::string& root) {
    std::vector<View> views;
    for (const std::string& file : filesOf(root, isArmatureFile)) {
        gb::ArmatureFileData data;
        std::string error;
        // The file is read twice: parsed here to list its armatures and movements, and added to
        // the manager so that create can find them by name.
        if (!gb::parseArmatureFile(readFile(fs::path(root) / file), data, error) ||
            !gb::ArmatureDataManager::getInstance()->addArmatureFile(file))
            continue;
        for (const auto& armature : data.armatures)
            for (const auto& movement : armature->movements) {
                // A new node for each movement, so no pose carries over from the one before.
                gb::Armature* node = gb::Armature::create(armature->name);
                if (!node) continue;
                gb::RefGuard keep(node);
                gb::AutoreleasePool::getInstance().drain();
                node->getAnimation()->play(movement.name);
                // Part way in, a movement shows its character better than at rest.
                node->update(0);
                node->update(movement.length * 0.4f);
                // Puts the armature's origin at half the canvas width and a third of its height,
                // at (320, 213.3), which leaves more room on one side for tall figures.
                SurfacePtr full = drawNode(
                    node, kPoseCanvas, kPoseCanvas,
                    gb::AffineTransform::translation(kPoseCanvas / 2.f, kPoseCanvas / 3.f));
                if (!full) continue;
                View v{armature->name + " " + movement.name + "  [" + file + "]"};
                v.image = cropToContent(full.get());
                if (v.image) views.push_back(std::move(v));
            }
        // Removed before the next file is added, so armatures of the same name in two files don't
        // get mixed up.
        gb::ArmatureDataManager::getInstance()->removeArmatureFile(file);
    }
    return views;
}

}  // namespace assetgen
