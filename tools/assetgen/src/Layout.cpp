/*
 * Builds a tree of widgets as JSON and turns it into the text of a layout file. The member
 * functions write into the widget's own JSON value and return the widget, so calls chain. A parent
 * copies a child's JSON at the moment it is added, so a child must be finished before that. The
 * free functions preset common widget types, and layoutFile wraps the finished root.
 */
#include "Layout.h"

namespace assetgen {

Widget::Widget(const std::string& type, const std::string& name) {
    v_["type"] = type;
    v_["name"] = name;
}
Widget& Widget::at(double x, double y) {
    v_["x"] = x;
    v_["y"] = y;
    return *this;
}
Widget& Widget::size(double w, double h) {
    v_["width"] = w;
    v_["height"] = h;
    return *this;
}
Widget& Widget::anchor(double x, double y) {
    v_["anchorX"] = x;
    v_["anchorY"] = y;
    return *this;
}
Widget& Widget::tag(int t) {
    v_["tag"] = t;
    return *this;
}
Widget& Widget::hidden() {
    v_["visible"] = false;
    return *this;
}
Widget& Widget::touch(bool on) {
    v_["touchEnabled"] = on;
    return *this;
}
Widget& Widget::z(int order) {
    v_["zOrder"] = order;
    return *this;
}
// A widget has one imageSource member for all its image keys, so a button with a normal and a
// disabled picture must take both from sheets.
Widget& Widget::frame(const std::string& key, const std::string& frameName) {
    v_[key] = frameName;
    v_["imageSource"] = "frame";
    return *this;
}
Widget& Widget::set(const std::string& key, const Json::Value& value) {
    v_[key] = value;
    return *this;
}
Widget& Widget::add(const Widget& child) {
    v_["children"].append(child.json());
    return *this;
}
Widget& Widget::page(const Widget& child) {
    v_["pages"].append(child.json());
    return *this;
}

Widget image(const std::string& name, const std::string& frameName, double x, double y) {
    return Widget("ImageView", name).frame("image", frameName).at(x, y);
}
Widget button(const std::string& name, const std::string& frameName, double x, double y) {
    return Widget("Button", name).frame("normal", frameName).at(x, y);
}
Widget panel(const std::string& name, double x, double y, double w, double h) {
    return Widget("Panel", name).at(x, y).size(w, h);
}
Widget bmLabel(const std::string& name, const std::string& text, double x, double y) {
    return Widget("LabelBMFont", name).set("text", text).set("fntFile", kNumberFont).at(x, y);
}
Widget atlasLabel(const std::string& name, const std::string& text, double x, double y) {
    return Widget("LabelAtlas", name)
        .set("text", text)
        .set("charMapFile", kAtlasDigits)
        .set("itemWidth", 24)
        .set("itemHeight", 32)
        .set("startChar", "%")
        .at(x, y);
}

// With no sheets the spriteSheets member is left out, because only append creates it. Children
// keep the order of adding and members are sorted by name, so equal trees give equal text.
std::string layoutFile(const std::vector<std::string>& sheets, const Widget& root) {
    Json::Value doc;
    doc["version"] = 1;
    for (const auto& s : sheets) doc["spriteSheets"].append(s);
    doc["root"] = root.json();
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    return Json::writeString(builder, doc) + "\n";
}

}  // namespace assetgen
