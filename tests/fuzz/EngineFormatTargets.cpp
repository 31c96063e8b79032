// The engine's file formats, each through its real loader and onto the stage for
// a few frames: sprite sheets, bitmap fonts, atlas labels, layouts, skeletal
// animations and particle systems.
#include <algorithm>
#include <cstring>
#include <string>

#include "FuzzTargets.h"
#include "FuzzWorld.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureData.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/SpriteSheetParser.h"
#include "engine/ui/UILayoutReader.h"

namespace {

// Enough of a file's contents to show what a bad one does, few enough to keep
// each run short.
constexpr size_t kMostShown = 16;

// Takes null as well, so a target can pass on whatever a loader's create() gave, refusals
// included, without a check of its own.
void show(gb::Node* node) {
    if (node) FuzzWorld::get().scene()->addChild(node);
}

}  // namespace

// The bytes go in twice: through the frame cache as a file, then straight through the parser. The
// second pass is there for the frame names, which the target needs to ask the cache for sprites.
int fuzzSpriteSheet(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    world.writeAsset("res/fuzz_sheet.plist", data, size);
    gb::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fuzz_sheet.plist");
    gb::SpriteSheetData sheet;
    std::string error;
    if (gb::parseSpriteSheet(fuzzText(data, size), sheet, error)) {
        // A sheet of 40 frames puts its first 16 on the stage; a sheet with fewer shows them all.
        for (size_t i = 0; i < sheet.frames.size() && i < kMostShown; ++i)
            show(gb::Sprite::createWithSpriteFrameName(sheet.frames[i].name));
    }
    world.frames(1);
    world.tidy();
    return 0;
}

int fuzzBitmapFont(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    world.writeAsset("res/fuzz_font.fnt", data, size);
    // The text mixes letters, digits and punctuation with a two-byte UTF-8 character and a line
    // break, so one label exercises all of these against the font's glyph table.
    show(gb::LabelBMFont::create("Level 12: 3/5 \xC3\xA9\n+100", "fuzz_font.fnt"));
    world.frames(1);
    world.tidy();
    return 0;
}

// The first six bytes are the cell width and height (16 bits each, signed), the
// first character and the length of the text; then the text, then the image.
int fuzzAtlasLabel(const uint8_t* data, size_t size) {
    // Without this, size - 6 below would wrap round to a huge unsigned number.
    if (size < 6) return 0;
    FuzzWorld& world = FuzzWorld::get();
    int16_t width = 0, height = 0;
    // Copied rather than cast, because the input has no promised alignment. The values come out in
    // the machine's byte order and may be zero or negative.
    std::memcpy(&width, data, 2);
    std::memcpy(&height, data + 2, 2);
    const int startChar = data[4];
    // Held to what is there: with 20 bytes and a length byte of 200, the text gets 14 and the
    // image file is left empty.
    const size_t textLength = std::min<size_t>(data[5], size - 6);
    const std::string text = fuzzText(data + 6, textLength);
    world.writeAsset("res/fuzz_atlas.png", data + 6 + textLength, size - 6 - textLength);
    gb::LabelAtlas* label =
        gb::LabelAtlas::create(text, "fuzz_atlas.png", width, height, startChar);
    show(label);
    world.frames(1);
    // The label has been drawn once by now; doubling its text makes it rebuild for a longer string
    // than it was created with.
    if (label) label->setString(text + text);
    world.frames(1);
    world.tidy();
    return 0;
}

int fuzzLayout(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    world.writeAsset("res/fuzz_layout.ExportJson", data, size);
    if (gb::Widget* root = gb::UILayoutReader::load("fuzz_layout.ExportJson")) {
        show(root);
        // The lookup is run for its walk over the widget tree; the result is dropped, and a layout
        // need not hold that name.
        root->findByName("Button_start");
        world.frames(2);
    }
    world.tidy();
    return 0;
}

int fuzzArmature(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    const char* file = "fuzz_armature.ExportJson";
    world.writeAsset(std::string("res/") + file, data, size);
    gb::ArmatureDataManager* armatures = gb::ArmatureDataManager::getInstance();
    gb::ArmatureFileData parsed;
    std::string error;
    // The manager has to accept the file before it is parsed again here; the second parse gives
    // the target the names of the armatures and their movements.
    if (armatures->addArmatureFile(file) &&
        gb::parseArmatureFile(fuzzText(data, size), parsed, error)) {
        for (size_t i = 0; i < parsed.armatures.size() && i < kMostShown; ++i) {
            gb::Armature* armature = gb::Armature::create(parsed.armatures[i]->name);
            if (!armature) continue;
            show(armature);
            // Each movement starts on the same armature, two frames after the one before, so
            // switching between movements is covered too.
            for (const gb::MovementData& movement : parsed.armatures[i]->movements) {
                armature->getAnimation()->play(movement.name);
                world.frames(2);
            }
        }
        world.frames(1);
    }
    world.tidy();
    // tidy() does not touch the armature manager, so its data is removed here, whether or not the
    // file loaded. It comes after tidy(), when the armatures built from it have left the scene.
    armatures->removeArmatureFile(file);
    return 0;
}

int fuzzParticles(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    world.writeAsset("res/fuzz_particles.plist", data, size);
    show(gb::ParticleSystem::create("fuzz_particles.plist"));
    // Twenty steps of 1/60 s give the system a third of a second to emit and move particles.
    world.frames(20);
    world.tidy();
    return 0;
}
