/*
 * Checks that layout JSON becomes a tree of widget data with the defaults filled in, and that bad
 * input is refused with exactly one log line. Each test writes a file into the scratch root, loads
 * it by resource name, and then looks at the tree or at the captured log. The log counts as a
 * second result beside the return value: it must be empty after a good load. Reading it also
 * drains it, so every check sees just the lines since the last one.
 */
#include "engine/ui/LayoutData.h"

#include "DataFixture.h"

namespace {

using gb::LayoutData;
using gb::WidgetType;

class LayoutDataTest : public DataFixture {};

TEST_F(LayoutDataTest, ReadsNestedWidgetsWithTypeDefaults) {
    // Some fields are left out so that their defaults can be checked below: the button has no
    // pressed or disabled look, the list has no innerWidth, and no widget sets touchEnabled or an
    // anchor.
    std::string file = write("hud/hud.ExportJson", R"({
      "spriteSheets": ["hud/hud0.plist"],
      "root": {"type": "Panel", "name": "root", "width": 480, "height": 800, "children": [
        {"type": "Button", "name": "pause_button", "tag": 7, "x": 40, "y": 760,
         "normal": "pause.png", "imageSource": "frame", "bright": false},
        {"type": "LabelAtlas", "name": "score", "text": "120", "charMapFile": "digits.png",
         "itemWidth": 18, "itemHeight": 24, "startChar": "0", "color": [255, 200, 0]},
        {"type": "PageView", "name": "pages", "width": 480, "height": 400,
         "pages": [{"type": "Panel", "name": "p0"}, {"type": "Panel", "name": "p1",
                    "children": [{"type": "ImageView", "name": "deep", "image": "a.png"}]}]},
        {"type": "ScrollView", "name": "list", "width": 300, "height": 200, "innerHeight": 900},
        {"type": "LoadingBar", "name": "bar", "texture": "bar.png", "percent": 40, "direction": "rightToLeft"}
      ]}})");
    LayoutData layout;
    ASSERT_TRUE(gb::loadLayoutFile(file, layout));
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(layout.spriteSheets, std::vector<std::string>{"hud/hud0.plist"});
    const gb::WidgetData& root = layout.root;
    EXPECT_EQ(root.anchorX, 0.0f);  // containers anchor at their corner
    // ASSERT, because the checks below index as far as children[4].
    ASSERT_EQ(root.children.size(), 5u);

    const gb::WidgetData& button = root.children[0];
    EXPECT_EQ(button.type, WidgetType::Button);
    EXPECT_EQ(button.tag, 7);
    // Not set in the file: the default depends on the type, true for a Button and false for the
    // LabelAtlas further down.
    EXPECT_TRUE(button.touchEnabled);
    EXPECT_FALSE(button.bright);
    EXPECT_EQ(button.anchorX, 0.5f);
    // Follows from "imageSource": "frame" in the file.
    EXPECT_TRUE(button.normal.isFrame);
    EXPECT_EQ(button.pressed.name, "pause.png");  // absent looks fall back to normal
    EXPECT_EQ(button.disabled.name, "pause.png");

    const gb::WidgetData& atlas = root.children[1];
    EXPECT_EQ(atlas.startChar, '0');
    EXPECT_EQ(atlas.itemWidth, 18);
    // Index 1 is green in [r, g, b], so [255, 200, 0] gives 200.
    EXPECT_EQ(atlas.color[1], 200);
    EXPECT_FALSE(atlas.touchEnabled);

    // Pages are kept in their own list, apart from children, but each page is a full widget that
    // can have children of its own.
    ASSERT_EQ(root.children[2].pages.size(), 2u);
    EXPECT_EQ(root.children[2].pages[1].children[0].name, "deep");
    EXPECT_EQ(root.children[3].innerHeight, 900.0f);
    EXPECT_EQ(root.children[3].innerWidth, 300.0f);  // defaults to the view's width
    EXPECT_TRUE(root.children[4].barRightToLeft);
    // Kept on the 0 to 100 scale of the file, not turned into a fraction.
    EXPECT_EQ(root.children[4].percent, 40.0f);
}

TEST_F(LayoutDataTest, MalformedFilesAreOneLineNamingFileAndPlace) {
    // The fault is a fragment that must occur in the log line, not the whole line.
    struct Case {
        const char* content;
        const char* fault;
    };
    // Places are paths from the root with indexes from zero, so the number 3 as second page is
    // reported at root/pages[1]. The huge colour value is 2^64 - 1, too large for any signed
    // 64-bit integer; it must give the ordinary colour fault, just like an array with two entries.
    const Case cases[] = {
        {"{\"root\": {\"type\": \"Panel\",", "not valid JSON"},
        {"[1, 2]", "must be an object"},
        {R"({"root": {"type": "Panel", "children": [{"type": "Label", "color": [1, 2, 18446744073709551615]}]}})",
         "\"color\" must be [r, g, b]"},
        {"{}", "\"root\" is missing"},
        {R"({"root": {"name": "x"}})", "root: \"type\" is missing"},
        {R"({"root": {"type": "Slider"}})", "is unknown: \"Slider\""},
        {R"({"root": {"type": "Panel", "x": "12"}})", "root: \"x\" must be a number"},
        {R"({"root": {"type": "Panel", "opacity": 300}})", "\"opacity\" must be an int 0..255"},
        {R"({"root": {"type": "Panel", "children": [{"type": "ImageView", "color": [1, 2]}]}})",
         "root/children[0]: \"color\" must be [r, g, b]"},
        {R"({"root": {"type": "Panel", "children": {"type": "Panel"}}})",
         "\"children\" must be an array"},
        {R"({"root": {"type": "LabelAtlas", "charMapFile": "d.png", "itemWidth": 10, "itemHeight": 10,
             "startChar": "01"}})",
         "\"startChar\" must be one character"},
        {R"({"root": {"type": "LabelAtlas", "charMapFile": "d.png"}})",
         "\"itemWidth\" and \"itemHeight\""},
        {R"({"root": {"type": "ImageView", "image": "a", "imageSource": "web"}})",
         "\"imageSource\" must be"},
        {R"({"root": {"type": "PageView", "pages": [{"type": "Panel"}, 3]}})",
         "root/pages[1]: must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Each case overwrites the same file, as write() truncates what was there.
        std::string file = write("bad/bad.ExportJson", c.content);
        LayoutData layout;
        EXPECT_FALSE(gb::loadLayoutFile(file, layout));
        // This also empties the log, so that the next case starts its count from zero.
        expectOneFaultLine(file, c.fault);
    }
}

TEST_F(LayoutDataTest, MissingAndRunawayNestingAreRejected) {
    LayoutData layout;
    EXPECT_FALSE(gb::loadLayoutFile("nowhere/none.ExportJson", layout));
    expectOneFaultLine("nowhere/none.ExportJson", "file not found");

    // A hostile file nesting thousands deep must be refused, not recursed into.
    std::string deep;
    // Every level opens an object and an array, and the "]}" below closes both, so the JSON nests
    // about twice as deep as the 5000 widgets. The text is well formed, which means that the
    // refusal has to come from the depth and not from a syntax error.
    for (int i = 0; i < 5000; ++i) deep += R"({"type": "Panel", "children": [)";
    deep += R"({"type": "Panel"})";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    std::string file = write("deep.ExportJson", "{\"root\": " + deep + "}");
    EXPECT_FALSE(gb::loadLayoutFile(file, layout));
    std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    // The wording of the fault is left open here; the line just has to name the file.
    EXPECT_NE(lines[0].find(file), std::string::npos);
}

}  // namespace
