/*
 * Turns the JSON text of a layout into a tree of WidgetData plus a list of sprite sheet names.
 * parseLayout reads the top level, then LayoutParser descends from the root: widget reads the
 * members common to the types, typeSpecific those of one type, and widgetList recurses into pages
 * and children. One error string is shared by the JsonFields readers on the way, so the first
 * fault at any depth makes the whole parse return false. On false the output may be partly filled.
 */
#include "engine/ui/LayoutData.h"

#include "engine/ui/DataFile.h"
#include "engine/ui/JsonFields.h"

namespace gb {

namespace {

// Bounds the recursion between widget and widgetList, so a deeply nested file ends in a fault and
// not in a stack overflow. The root is depth 0, so depth 64 still passes and 65 does not.
constexpr int kMaxDepth = 64;

struct TypeName {
    WidgetType type;
    const char* name;
};
// Used in both directions, by the parser and by widgetTypeName. A new type needs an entry here, or
// its name is reported as unknown, and a case in typeSpecific for its own members.
constexpr TypeName kTypeNames[] = {
    {WidgetType::Panel, "Panel"},           {WidgetType::ImageView, "ImageView"},
    {WidgetType::Button, "Button"},         {WidgetType::LabelBMFont, "LabelBMFont"},
    {WidgetType::LabelAtlas, "LabelAtlas"}, {WidgetType::Label, "Label"},
    {WidgetType::LoadingBar, "LoadingBar"}, {WidgetType::PageView, "PageView"},
    {WidgetType::ScrollView, "ScrollView"},
};

// False means absent or faulty, and only the latter sets the error. Channels are stored one by
// one, so [10, 300, 5] has already changed out[0] when it fails.
bool readColor(JsonFields& fields, const char* key, std::array<uint8_t, 3>& out) {
    if (!fields.ok() || !fields.has(key)) return false;
    const Json::Value& value = fields.get(key);
    bool good = value.isArray() && value.size() == 3;
    for (Json::ArrayIndex i = 0; good && i < 3; ++i) {
        good = value[i].isIntegral() && !value[i].isBool() && value[i].asDouble() >= 0 &&
               value[i].asDouble() <= 255;
        if (good) out[i] = static_cast<uint8_t>(value[i].asInt());
    }
    if (!good) fields.failMember(key, "must be [r, g, b] with ints 0..255");
    return good;
}

ImageRef readImage(JsonFields& fields, const char* key, bool isFrame) {
    return ImageRef{fields.string(key), isFrame};
}

class LayoutParser {
  public:
    explicit LayoutParser(std::string& error) : m_error(error) {}

    bool widget(const Json::Value& value, const std::string& path, int depth, WidgetData& out);

  private:
    bool widgetList(JsonFields& fields, const char* key, int depth, std::vector<WidgetData>& out);
    void typeSpecific(JsonFields& fields, WidgetData& out);

    std::string& m_error;
};

// An absent list is fine and leaves out as it was. The early return passes on ok(), so a fault
// from the members read before it also stops the caller here.
bool LayoutParser::widgetList(JsonFields& fields, const char* key, int depth,
                              std::vector<WidgetData>& out) {
    if (!fields.ok() || !fields.has(key)) return fields.ok();
    const Json::Value& list = fields.get(key);
    if (!list.isArray()) {
        fields.failMember(key, "must be an array of widgets");
        return false;
    }
    // Sized once up front, so the reference to out[i] stays valid while the recursion fills that
    // widget's own lists.
    out.resize(list.size());
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        // The third child of the root gets the path "root/children[2]", which then prefixes its
        // faults.
        std::string path = fields.childPath("/" + std::string(key) + "[" + std::to_string(i) + "]");
        if (!widget(list[i], path, depth + 1, out[i])) return false;
    }
    return true;
}

void LayoutParser::typeSpecific(JsonFields& f, WidgetData& out) {
    // One imageSource covers all images of the widget, so a button cannot mix files and sprite
    // frames.
    std::string source = f.string("imageSource", "file");
    if (f.ok() && source != "file" && source != "frame")
        f.failMember("imageSource", "must be \"file\" or \"frame\"");
    bool isFrame = source == "frame";

    switch (out.type) {
        case WidgetType::Panel:
            out.hasBackgroundColor = readColor(f, "backgroundColor", out.backgroundColor);
            out.backgroundOpacity =
                static_cast<uint8_t>(f.integer("backgroundOpacity", 255, 0, 255));
            out.backgroundImage = readImage(f, "backgroundImage", isFrame);
            break;
        case WidgetType::ImageView:
            out.image = readImage(f, "image", isFrame);
            break;
        case WidgetType::Button:
            out.normal = readImage(f, "normal", isFrame);
            out.pressed = readImage(f, "pressed", isFrame);
            out.disabled = readImage(f, "disabled", isFrame);
            // A button that names only its normal image uses it for the pressed and disabled
            // states too. This has to follow the reads of all three.
            if (out.pressed.empty()) out.pressed = out.normal;
            if (out.disabled.empty()) out.disabled = out.normal;
            out.bright = f.boolean("bright", true);
            out.titleText = f.string("titleText");
            out.titleFontName = f.string("titleFontName");
            out.titleFontSize = static_cast<float>(f.number("titleFontSize", 20));
            break;
        case WidgetType::LabelBMFont:
            out.text = f.string("text");
            out.fntFile = f.requiredString("fntFile");
            break;
        case WidgetType::LabelAtlas: {
            out.text = f.string("text");
            out.charMapFile = f.requiredString("charMapFile");
            // The fallback 0 lies outside the allowed range on purpose: a written 0 is refused by
            // integer(), and an absent size is caught by the has() test below.
            out.itemWidth = f.integer("itemWidth", 0, 1, 4096);
            out.itemHeight = f.integer("itemHeight", 0, 1, 4096);
            if (f.ok() && (!f.has("itemWidth") || !f.has("itemHeight")))
                f.fail("\"itemWidth\" and \"itemHeight\" are required");
            std::string start = f.string("startChar", " ");
            // size() counts bytes, so a character that takes two bytes in UTF-8 is refused.
            if (f.ok() && start.size() != 1) f.failMember("startChar", "must be one character");
            if (!start.empty()) out.startChar = start[0];
            break;
        }
        case WidgetType::Label:
            out.text = f.string("text");
            out.fontName = f.string("fontName");
            out.fontSize = static_cast<float>(f.number("fontSize", 20));
            break;
        case WidgetType::LoadingBar: {
            out.image = readImage(f, "texture", isFrame);
            out.percent = static_cast<float>(f.number("percent", 100));
            if (f.ok() && (out.percent < 0 || out.percent > 100))
                f.failMember("percent", "must be 0..100");
            std::string direction = f.string("direction", "leftToRight");
            if (f.ok() && direction != "leftToRight" && direction != "rightToLeft")
                f.failMember("direction", "must be \"leftToRight\" or \"rightToLeft\"");
            out.barRightToLeft = direction == "rightToLeft";
            break;
        }
        case WidgetType::PageView:
            break;
        case WidgetType::ScrollView: {
            // The inner size defaults to the widget's own size, so width and height must be read
            // before typeSpecific runs. A view of width 300 without innerWidth gets 300.
            out.innerWidth = static_cast<float>(f.number("innerWidth", out.width));
            out.innerHeight = static_cast<float>(f.number("innerHeight", out.height));
            std::string direction = f.string("direction", "vertical");
            if (direction == "vertical") {
                out.direction = ScrollDirection::Vertical;
            } else if (direction == "horizontal") {
                out.direction = ScrollDirection::Horizontal;
            } else if (direction == "both") {
                out.direction = ScrollDirection::Both;
            } else if (f.ok()) {
                f.failMember("direction", "must be \"vertical\", \"horizontal\" or \"both\"");
            }
            break;
        }
    }
}

bool LayoutParser::widget(const Json::Value& value, const std::string& path, int depth,
                          WidgetData& out) {
    JsonFields f(value, path, m_error);
    // Also stops when the shared error string was set before this widget began.
    if (!f.ok()) return false;
    if (depth > kMaxDepth) {
        f.fail("widgets nested deeper than " + std::to_string(kMaxDepth));
        return false;
    }
    std::string type = f.requiredString("type");
    bool known = false;
    for (const TypeName& entry : kTypeNames) {
        if (type == entry.name) {
            out.type = entry.type;
            known = true;
        }
    }
    if (f.ok() && !known) f.failMember("type", "is unknown: \"" + type + "\"");
    // Nothing further can be read without a known type: the defaults below and the switch in
    // typeSpecific depend on it.
    if (!f.ok()) return false;

    // Containers are anchored at 0, 0 by default and the other types at 0.5, 0.5, so a Button
    // without anchorX gets 0.5 and a Panel 0.
    bool container = out.type == WidgetType::Panel || out.type == WidgetType::PageView ||
                     out.type == WidgetType::ScrollView;
    out.name = f.string("name");
    out.tag = f.integer("tag", -1);
    out.x = static_cast<float>(f.number("x", 0));
    out.y = static_cast<float>(f.number("y", 0));
    out.width = static_cast<float>(f.number("width", 0));
    out.height = static_cast<float>(f.number("height", 0));
    if (f.ok() && (out.width < 0 || out.height < 0))
        f.fail("\"width\" and \"height\" must not be negative");
    out.anchorX = static_cast<float>(f.number("anchorX", container ? 0 : 0.5));
    out.anchorY = static_cast<float>(f.number("anchorY", container ? 0 : 0.5));
    out.scaleX = static_cast<float>(f.number("scaleX", 1));
    out.scaleY = static_cast<float>(f.number("scaleY", 1));
    out.rotation = static_cast<float>(f.number("rotation", 0));
    out.visible = f.boolean("visible", true);
    out.opacity = static_cast<uint8_t>(f.integer("opacity", 255, 0, 255));
    // The result is not needed: an absent color keeps the default in out, and a bad one has set
    // the error.
    readColor(f, "color", out.color);
    out.zOrder = f.integer("zOrder", 0);
    bool takesTouches = out.type == WidgetType::Button || out.type == WidgetType::PageView ||
                        out.type == WidgetType::ScrollView;
    out.touchEnabled = f.boolean("touchEnabled", takesTouches);
    typeSpecific(f, out);
    // A "pages" member on another type is ignored. Pages may have children of their own and count
    // as one level deeper, like children.
    if (out.type == WidgetType::PageView && !widgetList(f, "pages", depth, out.pages)) return false;
    if (!widgetList(f, "children", depth, out.children)) return false;
    return f.ok();
}

}  // namespace

const char* widgetTypeName(WidgetType type) {
    for (const TypeName& entry : kTypeNames) {
        if (entry.type == type) return entry.name;
    }
    return "?";
}

// Expects a fresh out, as loadDataFile supplies: sheet names are appended, and a widget without a
// children member keeps the list it had.
bool parseLayout(const std::string& text, LayoutData& out, std::string& error) {
    // Text left from an earlier call would count as a fault and make this parse fail.
    error.clear();
    Json::Value document;
    if (!parseJsonText(text, document, error)) return false;
    JsonFields top(document, "", error);
    // Called for its check alone: an absent version counts as 1, and another value is a fault.
    int version = top.integer("version", 1, 1, 1);
    (void)version;
    if (top.ok() && top.has("spriteSheets")) {
        const Json::Value& sheets = top.get("spriteSheets");
        if (!sheets.isArray()) top.failMember("spriteSheets", "must be an array of strings");
        // The ok() test keeps the loop from running on a value that is not an array and ends it at
        // the first entry that is not a string.
        for (Json::ArrayIndex i = 0; top.ok() && i < sheets.size(); ++i) {
            if (!sheets[i].isString()) {
                top.failMember("spriteSheets", "must be an array of strings");
            } else {
                out.spriteSheets.push_back(sheets[i].asString());
            }
        }
    }
    // Tested here so that a file without a root is told so, and not that its root must be an
    // object.
    if (top.ok() && !top.has("root")) top.failMember("root", "is missing");
    if (!top.ok()) return false;
    LayoutParser parser(error);
    return parser.widget(top.get("root"), "root", 0, out.root);
}

// The owner name begins the log line of a fault, whether the file could not be read or not be
// parsed.
bool loadLayoutFile(const std::string& file, LayoutData& out) {
    return loadDataFile("UILayoutReader", file, out, parseLayout);
}

}  // namespace gb
