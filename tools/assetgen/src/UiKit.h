#pragma once
// The house style of every screen: glossy panels and pill buttons, outlined captions,
// shining rays and a small set of drawn icons.
#include "Generator.h"

#include <string>
#include <vector>

namespace assetgen {

enum class Icon {
    Power,
    Coin,
    Star,
    StarOutline,
    Pause,
    Gear,
    Music,
    Sound,
    Close,
    ArrowLeft,
    ArrowRight,
    Plus,
    CatFace,
    Hat,
    Play,
    Home,
    Restart,
    Lock,
    Aim,
    Mushroom,
    Skull,
    Leaf,
    Gift,
    Shield,
    Tv
};

void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgb colour);
// The bold font size, at most `size`, at which the text spans no more than `width`.
double fittingFontSize(cairo_t* cr, const std::string& text, double size, double width);

ImageDef panelImage(const std::string& name, int w, int h, Rgb colour);
ImageDef buttonImage(const std::string& name, int w, int h, Rgb colour, const std::string& caption,
                     int icon = -1);
ImageDef iconButtonImage(const std::string& name, int size, Rgb colour, Icon icon);
// The switched-off look of a round icon button: greyed, with a red slash.
ImageDef switchOffImage(const std::string& name, int size, Icon icon);
ImageDef textImage(const std::string& name, int w, int h, const std::string& text, Rgb colour,
                   double fontSize = 0);
// Lines of plain words, one size for all, each centred in its share of the height.
ImageDef textLinesImage(const std::string& name, int w, int h,
                        const std::vector<std::string>& lines, Rgb colour);
ImageDef bannerImage(const std::string& name, int w, int h, const std::string& text, Rgb colour);
ImageDef iconImage(const std::string& name, int size, Icon icon, Rgb colour);
ImageDef raysImage(const std::string& name, int size, Rgb colour);
ImageDef glowImage(const std::string& name, int size, Rgb colour);
ImageDef barImage(const std::string& name, int w, int h, Rgb colour);
ImageDef tagImage(const std::string& name, int w, int h, Rgb colour);  // small rounded plate
// White words on a dark, nearly opaque pill: reads over any backdrop.
ImageDef plateTextImage(const std::string& name, int w, int h, const std::string& text, Rgb plate);

}  // namespace assetgen
