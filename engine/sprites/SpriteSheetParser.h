#pragma once
// Reads the sprite-sheet property lists described in docs/formats/spritesheet.md into
// plain data; the frame cache turns the result into SpriteFrame objects.
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace gb {

struct SpriteSheetFrame {
    std::string name;
    Rect rect;          // pixels in the sheet, origin top-left; unrotated width and height
    Vec2 offset;        // points, y up
    Size originalSize;  // untrimmed size
    bool rotated = false;
};

struct SpriteSheetData {
    std::string textureFileName;  // as written in the file; empty when absent
    std::vector<SpriteSheetFrame> frames;
};

// False with a reason when the text is not a sprite-sheet list at all. Single bad frames
// are skipped and described in `warnings`.
bool parseSpriteSheet(const std::string& xml, SpriteSheetData& out, std::string& error,
                      std::vector<std::string>* warnings = nullptr);

// "{x,y}" and "{{x,y},{w,h}}" with optional spaces; false on anything else.
bool parsePlistPoint(const std::string& text, float& x, float& y);
bool parsePlistRect(const std::string& text, Rect& out);

}  // namespace gb
