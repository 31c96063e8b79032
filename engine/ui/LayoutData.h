#pragma once
// A layout file read into plain data, before any node exists. UILayoutReader
// builds the widget tree from it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gb {

enum class WidgetType {
    Panel,
    ImageView,
    Button,
    LabelBMFont,
    LabelAtlas,
    Label,
    LoadingBar,
    PageView,
    ScrollView
};

enum class ScrollDirection { Vertical, Horizontal, Both };

// An image named either as a file or as a sprite-frame name.
struct ImageRef {
    std::string name;
    bool isFrame = false;
    bool empty() const { return name.empty(); }
};

struct WidgetData {
    WidgetType type = WidgetType::Panel;
    std::string name;
    int tag = -1;
    float x = 0, y = 0, width = 0, height = 0;
    float anchorX = 0.5f, anchorY = 0.5f;
    float scaleX = 1, scaleY = 1, rotation = 0;
    bool visible = true;
    uint8_t opacity = 255;
    std::array<uint8_t, 3> color{{255, 255, 255}};
    int zOrder = 0;
    bool touchEnabled = false;

    // Panel
    bool hasBackgroundColor = false;
    std::array<uint8_t, 3> backgroundColor{{0, 0, 0}};
    uint8_t backgroundOpacity = 255;
    ImageRef backgroundImage;
    // ImageView, LoadingBar
    ImageRef image;
    // Button
    ImageRef normal, pressed, disabled;
    bool bright = true;
    std::string titleText, titleFontName;
    float titleFontSize = 0;
    // Labels
    std::string text, fntFile, charMapFile, fontName;
    int itemWidth = 0, itemHeight = 0;
    char startChar = ' ';
    float fontSize = 0;
    // LoadingBar
    float percent = 100;
    bool barRightToLeft = false;
    // PageView
    std::vector<WidgetData> pages;
    // ScrollView
    float innerWidth = 0, innerHeight = 0;
    ScrollDirection direction = ScrollDirection::Vertical;

    std::vector<WidgetData> children;
};

struct LayoutData {
    std::vector<std::string> spriteSheets;
    WidgetData root;
};

// False with error set to the fault and its place ("root/children[1]: ...").
bool parseLayout(const std::string& text, LayoutData& out, std::string& error);

// Reads a layout file by resource name; false after one log line
// "UILayoutReader: <file>: <fault>".
bool loadLayoutFile(const std::string& file, LayoutData& out);

const char* widgetTypeName(WidgetType type);

}  // namespace gb
