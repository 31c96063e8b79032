/*
 * Loads a level's graphics and sounds into the engine's shared caches and takes part of them out
 * again. loadArt pairs with releaseArt, and preloadSounds with unloadSounds; they work from the
 * constant tables below and keep no state of their own. The caches are singletons, so an entry
 * removed here is gone for other users of that cache as well.
 */
#include "level/LevelResources.h"

#include "engine/animation/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {

// Each row holds the texture file, then the list of sprite frames cut from it; loadArt reads them
// by these positions.
const char* const kSheets[][2] = {
    {"currentMissionInfoBar/currentMissionInfoBar0.png",
     "currentMissionInfoBar/currentMissionInfoBar0.plist"},
    {"res/bubbles.png", "res/bubbles.plist"},
    {"res/spray.png", "res/spray.plist"},
    {"game_ui.png", "game_ui.plist"},
};

// The first twelve are unloaded again with the layer.
const char* const kArmatureFiles[] = {
    "res/effect_skill/Lightning/Lightning.ExportJson",
    "res/effect_bubble/Hit/Hit.ExportJson",
    "res/effect_bubble/In_use/In_use.ExportJson",
    "res/effect_minssion/slot/slot.ExportJson",
    "res/blue.ExportJson",
    "res/red.ExportJson",
    "res/yellow.ExportJson",
    "res/purple.ExportJson",
    "res/effect_bubble/greenball/greenball.ExportJson",
    "res/effect_bubble/redball/redball.ExportJson",
    "res/effect_bubble/yellowball/yellowball.ExportJson",
    "res/effect_minssion/go/go.ExportJson",
    "lose/lose.ExportJson",
    "qie/qie.ExportJson",
    "res/effect_minssion/stars/stars.ExportJson",
};

// releaseArt takes this many entries from the front of kArmatureFiles, so the order of that table
// matters: a file inserted among the first twelve pushes another one out of the range. Of the 15
// entries, lose, qie and stars stay loaded.
constexpr int kUnloadedArmatureFiles = 12;

// Wider than kSheets: besides its four lists, three that loadArt does not add are dropped here
// too.
const char* const kFrameListsRemoved[] = {
    "currentMissionInfoBar/currentMissionInfoBar0.plist",
    "shengliUi/shengliUi0.plist",
    "hitDeadBubbleUI/beisiwangpaopaojizhongleUi0.plist",
    "shibaituijianUi/shibaituijianUi0.plist",
    "game_ui.plist",
    "res/bubbles.plist",
    "res/spray.plist",
};

// preloadSounds and unloadSounds both walk this table, so a sound added here is loaded and let go
// without further changes.
const char* const kPreloadedEffects[] = {
    "res/music/ogg/Click.ogg",
    "res/music/ogg/collected.ogg",
    "res/music/ogg/Last_Pang.ogg",
    "res/music/ogg/Finish2_Echo.ogg",
    "res/music/ogg/Go2.ogg",
    "res/music/ogg/Ready2.ogg",
    "res/music/ogg/lose.ogg",
    "res/music/ogg/Penguin_Miss1.ogg",
    "res/music/ogg/Penguin_Miss3.ogg",
    "res/music/ogg/swap.ogg",
    "res/music/ogg/Shot.ogg",
    "res/music/ogg/EN09_Fever Echo.ogg",
    "res/music/waterhit.ogg",
    "res/music/stonehit.ogg",
    "res/music/ogg/Blockdown.ogg",
    "res/music/last_bouns.ogg",
    "res/music/ogg/EN03_Great Echo UP.ogg",
    "res/music/ogg/EN03_Perfect Echo UP.ogg",
    "res/music/ogg/EN03_Wonderful Echo UP.ogg",
    "res/music/ogg/EN03_Wow Echo UP.ogg",
    "res/music/ogg/PopBurst.ogg",
    "res/music/ballblast.mp3",
    "res/music/ogg/StarBombSet.ogg",
    "res/music/ogg/TwinkleBeam.ogg",
    "res/music/ogg/skill_standby.ogg",
    "res/music/ogg/skill_lion.ogg",
    "res/music/ogg/skill_kitty.ogg",
    "res/music/ogg/skill_penguin.ogg",
    "res/music/ogg/skill_fall.ogg",
};

}  // namespace

namespace LevelResources {

void loadArt(const std::function<void(const char* file)>& loadLater) {
    auto* textures = gb::TextureCache::getInstance();
    auto* frames = gb::SpriteFrameCache::getInstance();
    // The texture goes into its cache before the frames that refer to it.
    for (const auto& sheet : kSheets) {
        textures->addImage(sheet[0]);
        frames->addSpriteFramesWithFile(sheet[1]);
    }
    auto* armatures = gb::ArmatureDataManager::getInstance();
    for (const char* file : kArmatureFiles) armatures->addArmatureFile(file);
    // loadLater is called here, once per file and without a check, so it must hold a function;
    // when the file is really loaded is up to that function.
    for (const char* file : {"hitDeadBubbleUI/beisiwangpaopaojizhongleUi0.png",
                             "shibaituijianUi/shibaituijianUi0.png"})
        loadLater(file);
    armatures->removeArmatureFile("res/effect_minssion/Selected/Selected.ExportJson");
}

void releaseArt() {
    auto* frames = gb::SpriteFrameCache::getInstance();
    // Takes out frame entries only; the textures that loadArt added are not removed from the
    // texture cache by this function.
    for (const char* list : kFrameListsRemoved) frames->removeSpriteFramesFromFile(list);
    auto* armatures = gb::ArmatureDataManager::getInstance();
    for (int i = 0; i < kUnloadedArmatureFiles; ++i)
        armatures->removeArmatureFile(kArmatureFiles[i]);
}

void preloadSounds() {
    auto* textures = gb::TextureCache::getInstance();
    textures->addImage("font_score_yellow.png");
    textures->addImage("font_score_small.png");
    auto* audio = gb::AudioEngine::getInstance();
    for (const char* file : kPreloadedEffects) audio->preloadEffect(file);
}

void unloadSounds() {
    auto* textures = gb::TextureCache::getInstance();
    // The keys are the same paths that preloadSounds gave to addImage; a changed file name has to
    // change in both places.
    textures->removeTextureForKey("font_score_yellow.png");
    textures->removeTextureForKey("font_score_small.png");
    auto* audio = gb::AudioEngine::getInstance();
    for (const char* file : kPreloadedEffects) audio->unloadEffect(file);
}

}  // namespace LevelResources
