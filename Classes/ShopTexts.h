#pragma once
// Sounds and texts of the shop.
#include <string>

namespace ShopTexts {
constexpr const char* kClickSound = "res/music/ogg/Click.ogg";
constexpr const char* kStartSound = "res/music/ogg/Start.ogg";

// "%d" and "%d%%".
std::string number(int value);
std::string percent(int value);
}  // namespace ShopTexts
