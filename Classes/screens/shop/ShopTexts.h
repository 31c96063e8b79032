#pragma once
// Sounds and texts of the shop.
#include <string>

namespace ShopTexts {
constexpr const char* kClickSound = "res/music/ogg/Click.ogg";
constexpr const char* kStartSound = "res/music/ogg/Start.ogg";

// `format` with one int, printf style ("%d", "%d%%", "suit_%d_0.png").
std::string withNumber(const char* format, int value);
inline std::string number(int value) {
    return withNumber("%d", value);
}
inline std::string percent(int value) {
    return withNumber("%d%%", value);
}
}  // namespace ShopTexts
