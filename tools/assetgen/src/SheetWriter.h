#pragma once
#include "Generator.h"

namespace assetgen {

// Packs the frames into one image (rows of frames, tallest first) and writes the image and
// its property list in the sprite-sheet format of docs/formats/spritesheet.md.
bool writeSheet(Generator& gen, const std::string& plistRelative,
                const std::vector<ImageDef>& frames, const std::string& looseDir);

}  // namespace assetgen
