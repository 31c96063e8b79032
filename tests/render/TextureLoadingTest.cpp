// Loading images and sheets: asynchronous completion, bad files, removal.
#include <algorithm>
#include <cstring>
#include <map>
#include <thread>

#include "RenderFixture.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelTTF.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/Sprite.h"

namespace {

const gbtest::Rgba kOpaque{10, 20, 30, 255};

class TextureLoading : public ::testing::Test {
  protected:
    void SetUp() override {
        gb::LogCapture::setEchoToStderr(false);
        gb::LogCapture::take();
        gbtest::writePng(assets.path("ok.png"), 8, 4, [](int, int) { return kOpaque; });
    }
    void TearDown() override {
        gb::SpriteFrameCache::destroyInstance();
        gb::TextureCache::destroyInstance();
        gb::LabelBMFont::purgeCachedFonts();
        gb::LogCapture::setEchoToStderr(true);
    }
    // An image that takes the worker a noticeable while to decode.
    void writeSlowImage(int side) {
        gbtest::writePng(assets.path("big.png"), side, side, [](int x, int y) {
            return gbtest::Rgba{uint8_t(x), uint8_t(y), 7, 255};
        });
    }
    gbtest::TempAssets assets;
};

TEST_F(TextureLoading, AsyncCallbackRunsOnTheMainThreadInALaterFrame) {
    auto* cache = gb::TextureCache::getInstance();
    gb::Director* director = gb::Director::getInstance();
    const std::thread::id mainThread = std::this_thread::get_id();
    struct Result {
        int calls = 0;
        uint64_t frame = 0;
        std::thread::id thread;
        gb::Texture2D* texture = nullptr;
    } ok, missing;
    // Makes a callback that records into the given Result. The reference is bound to the caller's
    // object, so ok and missing must stay alive until their loads have been delivered.
    auto recorder = [&](Result& r) {
        return [&r, director](gb::Texture2D* t) {
            ++r.calls;
            r.frame = director->getTotalFrames();
            r.thread = std::this_thread::get_id();
            r.texture = t;
        };
    };
    const uint64_t askedAt = director->getTotalFrames();
    cache->addImageAsync("ok.png", recorder(ok));
    cache->addImageAsync("nowhere.png", recorder(missing));
    cache->waitForWorker();  // decoding done, yet nothing may be delivered in this frame
    EXPECT_EQ(ok.calls, 0);
    // A load counts as pending until its callback has run, not just until its decoding is done.
    EXPECT_EQ(cache->pendingAsyncLoads(), 2u);
    // More frames than one delivery needs, so a callback that ran twice would show up in the call
    // counts.
    for (int i = 0; i < 3; ++i) director->mainLoop(1.0f / 60);

    ASSERT_EQ(ok.calls, 1);
    EXPECT_EQ(ok.thread, mainThread);
    EXPECT_GT(ok.frame, askedAt);
    ASSERT_NE(ok.texture, nullptr);
    EXPECT_EQ(ok.texture->getPixelsWide(), 8);
    EXPECT_EQ(cache->getTextureForKey("ok.png"), ok.texture);  // cached for the sync path
    // The same pointer comes back, so the synchronous call reuses the texture that the
    // asynchronous load made.
    EXPECT_EQ(cache->addImage("ok.png"), ok.texture);
    ASSERT_EQ(missing.calls, 1);
    // A failed load still calls back exactly once, with null, so a caller counting its outstanding
    // loads can finish.
    EXPECT_EQ(missing.texture, nullptr);
    EXPECT_TRUE(gbtest::logContains(gb::LogCapture::take(), "nowhere.png"));
    EXPECT_EQ(cache->pendingAsyncLoads(), 0u);
}

// Replays need a load to land in the same frame on a fast and a slow machine: with
// frames waiting for decodes it is always the first frame after the request.
TEST_F(TextureLoading, WaitingFramesDeliverEveryLoadInTheNextFrame) {
    writeSlowImage(1024);
    auto* cache = gb::TextureCache::getInstance();
    cache->setFramesWaitForDecodes(true);
    gb::Director* director = gb::Director::getInstance();
    for (const char* file : {"big.png", "ok.png"}) {
        SCOPED_TRACE(file);
        const uint64_t askedAt = director->getTotalFrames();
        uint64_t deliveredAt = 0;
        cache->addImageAsync(file, [&](gb::Texture2D* t) {
            EXPECT_NE(t, nullptr);
            deliveredAt = director->getTotalFrames();
        });
        director->mainLoop(1.0f / 60);  // the frame that asked delivers nothing
        EXPECT_EQ(deliveredAt, 0u);
        director->mainLoop(1.0f / 60);
        EXPECT_EQ(deliveredAt, askedAt + 1);
    }
    cache->setFramesWaitForDecodes(false);
}

// Stopping the worker with loads queued behind a slow decode neither hangs nor
// leaves a frame waiting for them, and a later load still arrives.
TEST_F(TextureLoading, StoppingTheWorkerDropsQueuedLoadsAndALaterLoadStillArrives) {
    writeSlowImage(2048);
    auto* cache = gb::TextureCache::getInstance();
    cache->setFramesWaitForDecodes(true);
    gb::Director* director = gb::Director::getInstance();
    int delivered = 0;
    for (int i = 0; i < 4; ++i) {
        gbtest::writePng(assets.path("queued" + std::to_string(i) + ".png"), 64, 64,
                         [](int, int) { return kOpaque; });
        cache->addImageAsync(i == 0 ? "big.png" : "queued" + std::to_string(i) + ".png",
                             [&](gb::Texture2D*) { ++delivered; });
    }
    cache->stopWorker();
    EXPECT_LE(cache->pendingAsyncLoads(), 1u) << "at most the decode in progress is kept";
    director->mainLoop(1.0f / 60);
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(cache->pendingAsyncLoads(), 0u);
    EXPECT_LE(delivered, 1);

    bool later = false;
    cache->addImageAsync("ok.png", [&](gb::Texture2D* t) { later = t != nullptr; });
    director->mainLoop(1.0f / 60);
    director->mainLoop(1.0f / 60);
    EXPECT_TRUE(later);
    cache->setFramesWaitForDecodes(false);
}

TEST_F(TextureLoading, RemovedTexturesAreLoadedAfresh) {
    auto* cache = gb::TextureCache::getInstance();
    gb::Texture2D* first = cache->addImage("ok.png");
    ASSERT_NE(first, nullptr);
    gb::Sprite* holder = gb::Sprite::createWithTexture(first);
    // This hold keeps the sprite, and through it the texture, in use across both removals below.
    holder->retain();
    cache->removeUnusedTextures();  // the sprite still holds it
    EXPECT_EQ(cache->getTextureForKey("ok.png"), first);
    // Removal by key drops the cache's entry even though the texture is in use, unlike
    // removeUnusedTextures, which spared it.
    cache->removeTextureForKey("ok.png");
    EXPECT_EQ(cache->getTextureForKey("ok.png"), nullptr);
    EXPECT_EQ(holder->getTexture(), first);  // what is on screen stays valid
    EXPECT_NE(cache->addImage("ok.png"), nullptr);
    holder->release();
}

// Whatever is wrong with the file, the caller gets an empty object it can use, and the
// log names the file.
TEST_F(TextureLoading, BadImagesAndSheetsGiveEmptySpritesAndALogLine) {
    // The files fail at different points: a PNG signature with no image behind it, a file without
    // a byte, a list that breaks off, a well-formed list naming an absent image, and a font
    // description without page or glyphs.
    gbtest::writeText(assets.path("garbage.png"), "\x89PNG\r\n\x1a\nnot really");
    gbtest::writeText(assets.path("empty.jpg"), "");
    gbtest::writeText(assets.path("cut.plist"), "<plist><dict><key>frames</key><dict>");
    gbtest::writeText(assets.path("noimage.plist"),
                      "<plist><dict><key>frames</key><dict><key>f.png</key><dict>"
                      "<key>frame</key><string>{{0,0},{4,4}}</string></dict></dict>"
                      "<key>metadata</key><dict><key>textureFileName</key>"
                      "<string>gone.png</string></dict></dict></plist>");
    gbtest::writeText(assets.path("badfont.fnt"), "info face=\"x\"\n");

    for (const char* file : {"garbage.png", "empty.jpg", "missing.png"}) {
        gb::Sprite* s = gb::Sprite::create(file);
        ASSERT_NE(s, nullptr) << file;
        EXPECT_TRUE(s->isEmpty()) << file;
        EXPECT_EQ(s->getContentSize(), gb::Size()) << file;
        // take() also empties the log, so the line for one file cannot satisfy the check for the
        // next.
        EXPECT_TRUE(gbtest::logContains(gb::LogCapture::take(), file)) << file;
    }
    auto* frames = gb::SpriteFrameCache::getInstance();
    for (const char* sheet : {"cut.plist", "noimage.plist", "absent.plist"}) {
        EXPECT_FALSE(frames->addSpriteFramesWithFile(sheet)) << sheet;
        EXPECT_TRUE(gbtest::logContains(gb::LogCapture::take(), sheet)) << sheet;
    }
    // A sheet that fails leaves no frames behind. noimage.plist does list f.png, but since its
    // image is absent the lookup by that name below finds nothing.
    EXPECT_EQ(frames->frameCount(), 0u);
    gb::Sprite* unnamed = gb::Sprite::createWithSpriteFrameName("f.png");
    EXPECT_TRUE(unnamed->isEmpty());
    EXPECT_TRUE(gbtest::logContains(gb::LogCapture::take(), "f.png"));

    gb::LabelBMFont* label = gb::LabelBMFont::create("12", "badfont.fnt");
    EXPECT_FALSE(label->hasFont());
    EXPECT_EQ(label->glyphCount(), 0u);
    EXPECT_TRUE(gbtest::logContains(gb::LogCapture::take(), "badfont.fnt"));
    gb::LabelAtlas* atlas = gb::LabelAtlas::create("12", "ok.png", 0, 4, '0');
    EXPECT_EQ(atlas->glyphCount(), 0u);  // a zero cell width must not divide by zero
    EXPECT_TRUE(gbtest::logContains(gb::LogCapture::take(), "ok.png"));
}

// Only the header of a PNG: the size it declares and no pixels.
std::string pngHeader(uint32_t width, uint32_t height) {
    // The explicit length of 16 is needed because the text contains zero bytes, and a string built
    // from the bare literal would stop at the first of them.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first: 20000 is 0x4E20 and goes in as 00 00 4E 20.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += char((v >> shift) & 0xff);
    return bytes + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

// Start of image, an APP0 segment, then a baseline frame header of the given size.
std::string jpegHeader(uint16_t width, uint16_t height) {
    std::string bytes("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    bytes += std::string("\xff\xc0\0\x11\x08", 5);
    // A JPEG frame header holds the height before the width, the opposite of PNG, each in two
    // bytes with the high one first.
    for (uint16_t v : {height, width}) {
        bytes += char(v >> 8);
        bytes += char(v & 0xff);
    }
    return bytes + std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
}

// A small file may declare an image far beyond any texture; it is refused by the size
// its header declares, before decoding could take gigabytes.
TEST_F(TextureLoading, ImagesBeyondTheTextureLimitAreRefusedWithALine) {
    auto plain = [](int, int) { return kOpaque; };
    // The limit is inclusive: 4096 on a side loads and 4097 does not. The wide and tall files are
    // real images that test each side on its own, while the huge ones consist of a header alone.
    gbtest::writePng(assets.path("edge.png"), 4096, 1, plain);
    gbtest::writePng(assets.path("wide.png"), 4097, 1, plain);
    gbtest::writePng(assets.path("tall.png"), 1, 4097, plain);
    // At 4 bytes per pixel, 20000 x 20000 would take 1.6 GB once decoded.
    gbtest::writeText(assets.path("huge.png"), pngHeader(20000, 20000));
    gbtest::writeText(assets.path("huge.jpg"), jpegHeader(20000, 20000));
    const struct {
        const char* file;
        const char* line;  // nullptr: loads
    } cases[] = {
        {"edge.png", nullptr},
        {"wide.png", "\"wide.png\": the image is 4097x1 pixels, more than 4096 on a side"},
        {"tall.png", "the image is 1x4097 pixels"},
        {"huge.png", "\"huge.png\": the image is 20000x20000 pixels, more than 4096 on a side"},
        {"huge.jpg", "\"huge.jpg\": the image is 20000x20000 pixels"},
    };
    auto* cache = gb::TextureCache::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Compares two yes-or-no answers: a texture must come back exactly when the case names no
        // log line.
        EXPECT_EQ(cache->addImage(c.file) != nullptr, c.line == nullptr);
        std::vector<std::string> lines = gb::LogCapture::take();
        if (c.line) {
            // Exactly one line is wanted, so a refusal may not be followed by a second complaint
            // from the decoder. It also has to hold before lines[0] is read.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

// Art loaded ahead to be decoded when drawn arrives as other loads do, with the size its file
// declares and no pixels in memory; its pixels are those a load decoded at once gives, made on
// first use. A file whose header reads but whose pixels do not decode draws transparent, with
// a line; one refused by its header or missing gives no texture, as other loads do.
TEST_F(TextureLoading, ImagesDecodedWhenDrawnHaveTheirSizeAtOnceAndTheirPixelsOnFirstUse) {
    gbtest::writeText(assets.path("torn.png"), pngHeader(16, 8));
    gbtest::writeText(assets.path("huge.png"), pngHeader(20000, 20000));
    auto* cache = gb::TextureCache::getInstance();
    gb::Director* director = gb::Director::getInstance();
    std::map<std::string, gb::Texture2D*> arrived;
    for (const char* file : {"ok.png", "torn.png", "huge.png", "nowhere.png"})
        cache->addImageAsync(
            file, [&arrived, file](gb::Texture2D* t) { arrived[file] = t; },
            gb::TextureCache::Decode::WhenDrawn);
    cache->waitForWorker();
    for (int i = 0; i < 2; ++i) director->mainLoop(1.0f / 60);
    ASSERT_EQ(arrived.size(), 4u);
    std::vector<std::string> lines = gb::LogCapture::take();
    EXPECT_TRUE(gbtest::logContains(lines, "\"huge.png\": the image is 20000x20000 pixels"));
    EXPECT_TRUE(gbtest::logContains(lines, "nowhere.png"));
    EXPECT_EQ(arrived["huge.png"], nullptr);
    EXPECT_EQ(arrived["nowhere.png"], nullptr);

    gb::Texture2D* ok = arrived["ok.png"];
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(cache->getTextureForKey("ok.png"), ok);
    EXPECT_EQ(ok->getPixelsWide(), 8);
    EXPECT_EQ(ok->getPixelsHigh(), 4);
    EXPECT_FALSE(ok->pixelsMade());
    const gb::Image& pixels = ok->getImage();
    EXPECT_TRUE(ok->pixelsMade());
    ASSERT_EQ(pixels.width, 8);
    ASSERT_EQ(pixels.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint8_t* p = pixels.at(x, y);
            const uint8_t want[4] = {kOpaque.r, kOpaque.g, kOpaque.b, kOpaque.a};
            EXPECT_EQ(0, std::memcmp(p, want, 4)) << x << "," << y;
        }
    EXPECT_TRUE(gb::LogCapture::take().empty());

    gb::Texture2D* torn = arrived["torn.png"];
    ASSERT_NE(torn, nullptr);
    EXPECT_EQ(torn->getPixelsWide(), 16);
    const gb::Image& clear = torn->getImage();
    ASSERT_EQ(clear.width, 16);
    ASSERT_EQ(clear.height, 8);
    EXPECT_EQ(std::count(clear.pixels.begin(), clear.pixels.end(), 0), 16 * 8 * 4);
    EXPECT_TRUE(gbtest::logContains(gb::LogCapture::take(), "torn.png\" cannot be made"));
}

// While a DeferredDecodes lives, a file loaded at once has its size and no pixels; they are
// decoded when first asked for and equal a load decoded at once. Refusals stay as they were:
// a missing file or a header beyond the texture limit gives no texture and a line.
TEST_F(TextureLoading, LoadsWhileDecodesAreDeferredReadOnlyTheHeader) {
    gbtest::writeText(assets.path("huge.png"), pngHeader(20000, 20000));
    gbtest::writePng(assets.path("now.png"), 8, 4, [](int, int) { return kOpaque; });
    auto* cache = gb::TextureCache::getInstance();
    gb::Texture2D* later = nullptr;
    {
        gb::TextureCache::DeferredDecodes whenDrawn;
        later = cache->addImage("ok.png");
        EXPECT_EQ(cache->addImage("huge.png"), nullptr);
        EXPECT_EQ(cache->addImage("nowhere.png"), nullptr);
    }
    std::vector<std::string> lines = gb::LogCapture::take();
    EXPECT_TRUE(gbtest::logContains(lines, "\"huge.png\": the image is 20000x20000 pixels"));
    EXPECT_TRUE(gbtest::logContains(lines, "nowhere.png"));
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getPixelsWide(), 8);
    EXPECT_EQ(later->getPixelsHigh(), 4);
    EXPECT_FALSE(later->pixelsMade());
    gb::Texture2D* now = cache->addImage("now.png");
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->pixelsMade());
    EXPECT_TRUE(later->getImage().pixels == now->getImage().pixels);
    EXPECT_TRUE(gb::LogCapture::take().empty());
}

// Pixels that nothing but the cache and the frame list hold are given up once the cache has
// found them so twice in a row, and come back the same when asked for: a sprite showing a
// sheet's frame, or one made from a file, keeps its texture's pixels. The frame loop looks
// by itself.
TEST_F(TextureLoading, PixelsNothingShowsAreGivenUpAndComeBackTheSame) {
    auto shade = [](int x, int y) {
        return gbtest::Rgba{uint8_t(x * 15), uint8_t(y * 30), 3, 200};
    };
    gbtest::writePng(assets.path("sheet.png"), 16, 8, shade);
    gbtest::writePng(assets.path("held.png"), 4, 4, shade);
    gbtest::writeText(assets.path("sheet.plist"),
                      "<plist><dict><key>frames</key><dict>"
                      "<key>a.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                      "</dict><key>b.png</key><dict><key>frame</key><string>{{4,0},{4,4}}"
                      "</string></dict></dict><key>metadata</key><dict><key>textureFileName"
                      "</key><string>sheet.png</string></dict></dict></plist>");
    auto* cache = gb::TextureCache::getInstance();
    auto* frames = gb::SpriteFrameCache::getInstance();
    gb::Director* director = gb::Director::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet.plist"));
    gb::Texture2D* sheet = cache->getTextureForKey("sheet.png");
    gb::Texture2D* lone = cache->addImage("ok.png");
    ASSERT_TRUE(sheet && lone);
    const std::vector<uint8_t> sheetPixels = sheet->getImage().pixels;
    gb::Sprite* showing = gb::Sprite::createWithSpriteFrameName("a.png");
    gb::Sprite* fromFile = gb::Sprite::create("held.png");
    showing->retain();
    fromFile->retain();
    gb::Texture2D* held = fromFile->getTexture();
    director->mainLoop(1.0f / 60);  // nothing autoreleased is pending any more

    EXPECT_EQ(cache->releaseIdlePixels(), 0u);  // a first look gives up nothing
    EXPECT_EQ(cache->releaseIdlePixels(), size_t(8 * 4 * 4));
    EXPECT_FALSE(lone->pixelsMade());
    EXPECT_TRUE(sheet->pixelsMade());
    EXPECT_TRUE(held->pixelsMade());

    showing->release();
    cache->releaseIdlePixels();
    EXPECT_TRUE(sheet->pixelsMade());
    cache->releaseIdlePixels();
    EXPECT_FALSE(sheet->pixelsMade());
    EXPECT_TRUE(sheet->getImage().pixels == sheetPixels);
    EXPECT_EQ(sheet->getPixelsWide(), 16);
    EXPECT_TRUE(held->pixelsMade());

    fromFile->release();
    for (uint64_t i = 0; i <= 2 * gb::TextureCache::kFramesPerLook; ++i)
        director->mainLoop(1.0f / 60);
    EXPECT_FALSE(held->pixelsMade());
    EXPECT_FALSE(sheet->pixelsMade());
    EXPECT_EQ(held->getImage().width, 4);
    EXPECT_TRUE(gb::LogCapture::take().empty());
}

TEST_F(TextureLoading, SheetFramesResolveNextToTheListAndLeaveWithIt) {
    // The sheet lies in a subfolder while its list names the image as plain sheet.png, so loading
    // succeeds only if that name is looked up beside the list.
    ASSERT_EQ(mkdir(assets.path("ui").c_str(), 0755), 0);
    gbtest::writePng(assets.path("ui/sheet.png"), 32, 16, [](int, int) { return kOpaque; });
    // The image is 32 x 16. out.png ends at 30 + 4 = 34, past the right edge. turned.png would
    // just fit upright at 28 + 4 = 32, but rotated it reaches 28 + 12 = 40. b.png, also rotated,
    // ends at 10 + 10 = 20 and is kept.
    gbtest::writeText(assets.path("ui/sheet.plist"),
                      "<plist><dict><key>frames</key><dict>"
                      "<key>a.png</key><dict><key>frame</key><string>{{0,0},{10,6}}</string>"
                      "<key>sourceSize</key><string>{12,8}</string></dict>"
                      "<key>b.png</key><dict><key>frame</key><string>{{10,0},{6,10}}</string>"
                      "<key>rotated</key><true/></dict>"
                      "<key>out.png</key><dict><key>frame</key><string>{{30,0},{4,4}}</string>"
                      "</dict>"
                      "<key>turned.png</key><dict><key>frame</key><string>{{28,0},{4,12}}</string>"
                      "<key>rotated</key><true/></dict>"
                      "</dict><key>metadata</key><dict><key>textureFileName</key>"
                      "<string>sheet.png</string></dict></dict></plist>");
    auto* frames = gb::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui/sheet.plist"));
    gb::Sprite* a = gb::Sprite::createWithSpriteFrameName("a.png");
    ASSERT_FALSE(a->isEmpty());
    EXPECT_EQ(a->getContentSize(), gb::Size(12, 8));  // the untrimmed size
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 32);
    EXPECT_TRUE(frames->getSpriteFrameByName("b.png")->isRotated());
    // Frames beyond the image are refused, each with a line; a rotated frame covers its
    // height across the image.
    EXPECT_EQ(frames->getSpriteFrameByName("out.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("turned.png"), nullptr);
    // Two bad frames do not fail the sheet: it loaded and kept the others, and the log holds one
    // line for each refused frame, out.png before turned.png.
    std::vector<std::string> lines = gb::LogCapture::take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"out.png\" {{30,0},{4,4}} lies outside the 32x16 image"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("\"turned.png\" {{28,0},{4,12}} rotated lies outside"),
              std::string::npos)
        << lines[1];
    frames->removeSpriteFramesFromFile("ui/sheet.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("a.png"), nullptr);
    EXPECT_FALSE(a->isEmpty());  // a sprite keeps the frame it shows
}

}  // namespace

namespace {

// Atlas and font labels set to a run of texts, each the same as the last now and then (the
// HUD sets its counters every frame): after each, the glyphs and the size are those of a label
// made with that text. An empty font label is a line high, so a label made empty is laid out too.
TEST_F(TextureLoading, AtlasAndFontLabelsFollowTheTextSetAgain) {
    gbtest::writePng(assets.path("digits.png"), 30, 10, [](int, int) { return kOpaque; });
    gbtest::writeText(assets.path("font.fnt"),
                      "info face=\"t\" size=8\n"
                      "common lineHeight=10 base=8 scaleW=8 scaleH=4 pages=1\n"
                      "page id=0 file=\"ok.png\"\n"
                      "char id=49 x=0 y=0 width=4 height=4 xoffset=0 yoffset=1 xadvance=5\n"
                      "char id=50 x=4 y=0 width=4 height=4 xoffset=0 yoffset=1 xadvance=6\n");
    struct Shown {
        size_t glyphs;
        gb::Size size;
    };
    const auto atlasMade = [](const std::string& text) {
        gb::LabelAtlas* made = gb::LabelAtlas::create(text, "digits.png", 10, 10, '0');
        return Shown{made->glyphCount(), made->getContentSize()};
    };
    const auto fontMade = [](const std::string& text) {
        gb::LabelBMFont* made = gb::LabelBMFont::create(text, "font.fnt");
        return Shown{made->glyphCount(), made->getContentSize()};
    };
    EXPECT_EQ(fontMade("").size, gb::Size(0, 10));
    for (const char* first : {"", "12"}) {
        gb::LabelAtlas* atlas = gb::LabelAtlas::create(first, "digits.png", 10, 10, '0');
        gb::LabelBMFont* font = gb::LabelBMFont::create(first, "font.fnt");
        for (const char* text : {"12", "12", "", "", "21", "2", "2", "12"}) {
            atlas->setString(text);
            font->setString(text);
            const Shown a = atlasMade(text), f = fontMade(text);
            EXPECT_EQ(atlas->glyphCount(), a.glyphs) << first << " then " << text;
            EXPECT_EQ(atlas->getContentSize(), a.size) << first << " then " << text;
            EXPECT_EQ(font->glyphCount(), f.glyphs) << first << " then " << text;
            EXPECT_EQ(font->getContentSize(), f.size) << first << " then " << text;
        }
    }
    EXPECT_EQ(fontMade("12").glyphs, 2u);
}

// Plain text comes out white-on-clear at about the font size, and re-rasterizes on change.
TEST(TextLabels, TtfLabelRasterizesWithTheDefaultFont) {
    gbtest::TempAssets assets;
    gb::LabelTTF* label = gb::LabelTTF::create("Level 12", "Arial", 24);
    // The whole text is drawn into one image and counts as a single glyph, so an empty string
    // gives 0 further down.
    ASSERT_EQ(label->glyphCount(), 1u);
    const gb::Size one = label->getContentSize();
    // The bounds are loose because the exact size depends on the font: more than 6 points for each
    // of the 8 characters, and a height of 20 to 36.
    EXPECT_GT(one.width, 48);
    EXPECT_NEAR(one.height, 28, 8);
    int covered = 0;
    const gb::Image& image = label->getTexture()->getImage();
    // Pixels are 4 bytes with alpha last, so this counts those that are more than half covered. It
    // shows that something was drawn, not just that an image of the right size exists.
    for (size_t i = 0; i < image.pixels.size(); i += 4) covered += image.pixels[i + 3] > 128;
    EXPECT_GT(covered, 50);
    label->setString("Level 12345");
    EXPECT_GT(label->getContentSize().width, one.width);
    label->setString("");
    EXPECT_EQ(label->glyphCount(), 0u);
}

}  // namespace
