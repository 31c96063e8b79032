#pragma once
// What the level map expects of its layout and art: the level buttons' tags,
// the names of the path dots between neighbouring levels, the images of open
// buttons, stars, arrows and new-prop pictures, and where the map scrolls for
// the newest level.
#include <string>

class MapPath {
  public:
    static constexpr int kLevelCount = 60;
    static constexpr int kDotsPerStep = 10;
    static constexpr int kButtonTagBase = 100;

    // The dot `dot` (0..9) on the way from level number `from` to `from` + 1,
    // both 1-based.
    static std::string dotName(int from, int dot);
    // Vertical scroll percent that shows the newest level (0-based index).
    static float scrollPercentFor(int newestLevel);
    // The map's sprite-name table; "null" for indexes without a sprite.
    static const char* spriteName(int index);
    // The normal image of an open level button.
    static const char* openButtonImage(int level);
    // The star image for a level's stars; null for none.
    static const char* starImage(int stars);
    // The arrow for the selected animal (0..2).
    static const char* arrowImage(int animal);
    // New-prop kinds 0 and 4 have no picture to fly onto the map.
    static bool hasPropPicture(int kind);
};
