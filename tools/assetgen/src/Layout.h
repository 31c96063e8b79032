#pragma once
// Builds widget trees in the layout format of docs/formats/layout.md.
#include <json/json.h>

#include <string>
#include <vector>

namespace assetgen {

class Widget {
  public:
    Widget(const std::string& type, const std::string& name);
    Widget& at(double x, double y);
    Widget& size(double w, double h);
    Widget& anchor(double x, double y);
    Widget& tag(int t);
    Widget& hidden();
    Widget& touch(bool on = true);
    Widget& z(int order);
    Widget& frame(const std::string& key,
                  const std::string& frameName);  // image member from a sheet
    Widget& set(const std::string& key, const Json::Value& value);
    Widget& add(const Widget& child);
    Widget& page(const Widget& child);
    const Json::Value& json() const { return v_; }

  private:
    Json::Value v_;
};

Widget image(const std::string& name, const std::string& frameName, double x, double y);
Widget button(const std::string& name, const std::string& frameName, double x, double y);
Widget panel(const std::string& name, double x, double y, double w, double h);
// Bitmap-font and atlas labels in the shared number fonts.
Widget bmLabel(const std::string& name, const std::string& text, double x, double y);
Widget atlasLabel(const std::string& name, const std::string& text, double x, double y);

constexpr const char* kNumberFont = "res/fonts/number_white.fnt";
constexpr const char* kInkNumberFont = "res/fonts/number_ink.fnt";  // for light panels
constexpr const char* kAtlasDigits = "res/fonts/atlas_number.png";  // 24x32 cells from '%'

std::string layoutFile(const std::vector<std::string>& sheets, const Widget& root);

}  // namespace assetgen
