// Sprite-sheet and bitmap-font parsing: the shapes the asset generator writes, and the
// damaged files a parser must survive.
#include <gtest/gtest.h>

#include "engine/labels/BMFontParser.h"
#include "engine/sprites/SpriteSheetParser.h"

namespace gb {
namespace {

// Hands literal text to the sprite-sheet, plist-geometry, bitmap-font and UTF-8 functions and
// checks their return values and out-parameters. A sheet or font that lacks something essential is
// refused with an error string, while a single bad frame or glyph is dropped and the rest kept.
// Each test builds its own result objects, so the tests share only this constant sheet and can run
// in any order.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>a.png</key>
    <dict>
      <key>frame</key><string>{{2,4},{30,20}}</string>
      <key>offset</key><string>{ -1.5, 2 }</string>
      <key>sourceSize</key><string>{34,26}</string>
      <key>rotated</key><true/>
    </dict>
    <key>plain.png</key>
    <dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>
    <key>broken.png</key>
    <dict><key>frame</key><string>{{0,0},{8}}</string></dict>
  </dict>
  <key>metadata</key>
  <dict><key>textureFileName</key><string>sheet.png</string></dict>
</dict>
</plist>)";

TEST(SpriteSheetParser, ReadsFramesDefaultsAndSkipsBrokenOnes) {
    SpriteSheetData sheet;
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(parseSpriteSheet(kSheet, sheet, error, &warnings)) << error;
    EXPECT_EQ(sheet.textureFileName, "sheet.png");
    // Fatal on a mismatch, because the indexing below would run past the end. Three frames go in
    // and two come out: the rect of broken.png, {{0,0},{8}}, has no height.
    ASSERT_EQ(sheet.frames.size(), 2u);
    const SpriteSheetFrame& a = sheet.frames[0];
    EXPECT_EQ(a.name, "a.png");
    EXPECT_FLOAT_EQ(a.rect.origin.x, 2);
    EXPECT_FLOAT_EQ(a.rect.origin.y, 4);
    EXPECT_FLOAT_EQ(a.rect.size.width, 30);
    EXPECT_FLOAT_EQ(a.rect.size.height, 20);
    // The source text is "{ -1.5, 2 }", so blanks inside the braces have to be accepted.
    EXPECT_FLOAT_EQ(a.offset.x, -1.5f);
    EXPECT_FLOAT_EQ(a.offset.y, 2);
    EXPECT_FLOAT_EQ(a.originalSize.width, 34);
    EXPECT_TRUE(a.rotated);
    const SpriteSheetFrame& plain = sheet.frames[1];
    EXPECT_FALSE(plain.rotated);
    EXPECT_FLOAT_EQ(plain.originalSize.height, 8);  // defaults to the frame size
    // The one warning is for the dropped frame and must name it; the keys that plain.png leaves
    // out raise none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("broken.png"), std::string::npos);
}

TEST(SpriteSheetParser, RejectsWhatIsNotASheet) {
    const char* cases[] = {
        "",
        "<plist><dict><key>frames</key>",                   // truncated
        "<plist><array/></plist>",                          // wrong root
        "<plist><dict><key>x</key><dict/></dict></plist>",  // no frames
        "\x89PNG\r\n\x1a\n garbage",
    };
    for (const char* text : cases) {
        SpriteSheetData sheet;
        std::string error;
        // The warnings argument is left off here, so it has to stay optional.
        EXPECT_FALSE(parseSpriteSheet(text, sheet, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(SpriteSheetParser, PlistGeometryStrings) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"{{1,2},{3,4}}", true},  {" { {1, 2} , {3,4} } ", true},
        {"{1,2}", false},         {"{{1,2},{3,4},{5,6}}", false},
        {"{{1,2},{3,x}}", false}, {"{{1,2},{3,4}", false},
        {"1,2,3,4", false},
    };
    for (const Case& c : cases) {
        Rect r;
        // Only the verdict is compared; what r holds after a refusal is not pinned down.
        EXPECT_EQ(parsePlistRect(c.text, r), c.ok) << c.text;
    }
    float x = 0, y = 0;
    EXPECT_TRUE(parsePlistPoint("{-3.5,7}", x, y));
    EXPECT_FLOAT_EQ(x, -3.5f);
    EXPECT_FLOAT_EQ(y, 7);
}

TEST(BMFontParser, ReadsCommonPageGlyphsAndKerning) {
    // The common line ends in \r\n and the others in \n, and a quoted file name contains a space,
    // so splitting on blanks alone would cut it. There are four char lines although the count says
    // 2, and the third is still expected, so the count must not limit reading.
    const char* fnt =
        "info face=\"My Font\" size=32 bold=0\n"
        "common lineHeight=36 base=29 scaleW=256 scaleH=256 pages=2\r\n"
        "page id=0 file=\"my font.png\"\n"
        "page id=1 file=\"second.png\"\n"
        "chars count=2\n"
        "char id=65   x=10 y=20 width=12 height=14 xoffset=-1 yoffset=3 xadvance=13 page=0\n"
        "char id=233 x=0 y=0 width=5 height=5 xoffset=0 yoffset=0 xadvance=6 page=0\n"
        "char id=66 x=0 y=0 width=5 height=5 xoffset=0 yoffset=0 xadvance=6 page=1\n"
        "char id=67 x=0 y=0 width=5 height=5 xoffset=0 yoffset=0 xadvance=6 page=2\n"
        "kernings count=1\n"
        "kerning first=65 second=233 amount=-2\n";
    BMFontData font;
    std::string error;
    ASSERT_TRUE(parseBMFont(fnt, font, error)) << error;
    EXPECT_EQ(font.lineHeight, 36);
    EXPECT_EQ(font.base, 29);
    EXPECT_EQ(font.pageFile, "my font.png");
    // Checked before indexing, since operator[] on a standard map would insert an empty glyph for
    // a missing id.
    ASSERT_EQ(font.glyphs.count(65), 1u);
    EXPECT_EQ(font.glyphs[65].x, 10);
    EXPECT_EQ(font.glyphs[65].xOffset, -1);
    EXPECT_EQ(font.glyphs[65].xAdvance, 13);
    ASSERT_EQ(font.glyphs.count(66), 1u);
    EXPECT_EQ(font.glyphs[66].page, 1);
    EXPECT_EQ(font.pages[1], "second.png");
    EXPECT_EQ(font.glyphs.count(67), 0u);  // no line names page 2: it cannot be drawn
    EXPECT_EQ(font.kerning(65, 233), -2);
    // Pairs are ordered, and a pair without a kerning line gives 0.
    EXPECT_EQ(font.kerning(233, 65), 0);
}

TEST(BMFontParser, RejectsFilesWithoutCommonOrPage) {
    // The last text has both kinds of line but is still refused, because its only page has id 1
    // and not 0.
    const char* cases[] = {"", "page id=0 file=\"a.png\"\n", "common lineHeight=10\n",
                           "common lineHeight=10\npage id=1 file=\"b.png\"\n"};
    for (const char* text : cases) {
        BMFontData font;
        std::string error;
        EXPECT_FALSE(parseBMFont(text, font, error)) << text;
    }
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    // C3 A9 gives (3 << 6) + 0x29 = 0xE9, and E2 82 AC gives (2 << 12) + (2 << 6) + 0x2C = 0x20AC.
    EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x82\xAC"), (std::vector<uint32_t>{'A', 0xE9, 0x20AC}));
    EXPECT_EQ(decodeUtf8("\xC3"), (std::vector<uint32_t>{0xFFFD}));  // cut short
    // The literal is split because a hex escape takes in every hex digit that follows, and 'b' is
    // one.
    EXPECT_EQ(decodeUtf8("\xFF"
                         "b"),
              (std::vector<uint32_t>{0xFFFD, 'b'}));
    // E2 opens a three-byte sequence, but 0x28 cannot continue it. Only E2 is replaced, decoding
    // resumes at '(', and the stray A1 gets a replacement of its own.
    EXPECT_EQ(decodeUtf8("\xE2\x28\xA1"), (std::vector<uint32_t>{0xFFFD, '(', 0xFFFD}));
}

}  // namespace
}  // namespace gb
