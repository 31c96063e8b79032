/*
 * Stateless lookups for the level map: dot names, the scroll position and image names. Open
 * buttons, arrows and prop pictures share one table and are found by position, so its entries must
 * keep their order or the first-index constants must move with them.
 */
#include "screens/map/MapPath.h"

#include <cstdio>
#include <cstring>

namespace {
const char* const kSpriteNames[] = {
    "null",
    "guide_six_bubble.png",
    "guide_line.png",
    "guide_super_bubble.png",
    "null",
    "guide_evil.png",
    "guide_dead.png",
    "guide_dark.png",
    "danqianguanqia.png",
    "danqianguanqia2.png",
    "danqianguanqia3.png",
    "arrow_monkey.png",
    "arrow_koala.png",
    "arrow_cat.png",
};
const int kSpriteCount = sizeof(kSpriteNames) / sizeof(kSpriteNames[0]);
const int kOpenButtonFirst = 8;
const int kArrowFirst = 11;
}  // namespace

std::string MapPath::dotName(int from, int dot) {
    char name[48];
    // dotName(5, 2) gives "Image_button5_6_2".
    std::snprintf(name, sizeof name, "Image_button%d_%d_%d", from, from + 1, dot);
    return name;
}

float MapPath::scrollPercentFor(int newestLevel) {
    // Newest level 30 gives 50 percent; level 5 gives about 91.7, which is then raised to 100.
    float percent = (1.0f - static_cast<float>(newestLevel) / kLevelCount) * 100.0f;
    // Near the start the map rests at its very bottom.
    if (percent >= 90.0f) percent = 100.0f;
    if (percent > 100.0f) percent = 100.0f;
    if (percent <= 0.0f) percent = 0.1f;
    return percent;
}

const char* MapPath::spriteName(int index) {
    if (index < 0 || index >= kSpriteCount) return "null";
    return kSpriteNames[index];
}

const char* MapPath::openButtonImage(int level) {
    // Three images take ten levels each and start over at 30: level 42 gives (42 % 30) / 10 = 1,
    // so danqianguanqia2.png.
    int band = level < 0 ? 0 : (level % 30) / 10;
    return spriteName(kOpenButtonFirst + band);
}

const char* MapPath::starImage(int stars) {
    if (stars <= 0) return nullptr;
    if (stars == 1) return "star_progress_large_1.png";
    if (stars == 2) return "star_progress_large_2.png";
    return "star_progress_large_3.png";
}

const char* MapPath::arrowImage(int animal) {
    // An unknown animal falls back to the first arrow, arrow_monkey.png.
    if (animal < 0 || animal > 2) animal = 0;
    return spriteName(kArrowFirst + animal);
}

bool MapPath::hasPropPicture(int kind) {
    // Past 7 the table holds button and arrow images, no prop pictures.
    if (kind < 1 || kind > 7) return false;
    return std::strcmp(spriteName(kind), "null") != 0;
}
