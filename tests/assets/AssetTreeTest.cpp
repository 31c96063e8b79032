// The generated asset tree: every name the game uses resolves, every data file parses with
// the engine's own readers, cross-references inside files hold, and generation is repeatable.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "backends/sdl/SdlCodecs.h"

#include "engine/animation/ArmatureData.h"
#include "engine/labels/BMFontParser.h"
#include "engine/particles/ParticleData.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/sprites/SpriteSheetParser.h"
#include "engine/ui/LayoutData.h"

// POSIX leaves the declaration of environ to the program. runTool walks this array to hand the
// test's own environment on to the tool it starts.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, which the decoders and the byte-for-byte
// comparison depend on. A file that cannot be opened gives the same empty string as an empty file,
// so the failure shows up later, as a parse or decode error in the caller.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Starts each item with a line break, so the result can be streamed straight after a failure
// message; an empty list adds nothing.
std::string joined(const std::vector<std::string>& items) {
    std::string s;
    for (const auto& i : items) s += "\n  " + i;
    return s;
}

class AssetTree : public ::testing::Test {
  protected:
    // FileUtils is one instance shared by the whole process, so it is reset before the roots and
    // search paths are set; otherwise a test would resolve names through whatever ran before it. A
    // name such as a bare picture file is then found under any of these folders of the asset
    // directory.
    void SetUp() override {
        auto& files = gb::FileUtils::instance();
        files.reset();
        files.setRoots({GB_ASSET_DIR});
        files.setSearchPaths({"finishLayer/", "currentMissionInfoBar/", "shangdianUi/", "res/",
                              "xinshouyindaoUi/", "xinTaoZhuangJieSuoUi/", "xinpaopaokailaileUi/",
                              "MainMapLayer/", "startLayer/"});
    }
    // Leaves no search paths behind for the tests in this program that do not use the fixture.
    void TearDown() override { gb::FileUtils::instance().reset(); }

    // Callers take an empty result to mean that the name was not found.
    std::string resolve(const std::string& name) const {
        return gb::FileUtils::instance().fullPathForFilename(name);
    }

    // Frame names of a sheet given by resource name; empty when it does not load.
    std::set<std::string> framesOf(const std::string& sheet, std::string* problem = nullptr) const {
        std::set<std::string> names;
        const std::string path = resolve(sheet);
        gb::SpriteSheetData data;
        std::string error;
        // The parser runs only when the path was found. With an empty path the error string is
        // still empty, which is why the message chooses "not found" by the path and not by the
        // error.
        if (path.empty() || !gb::parseSpriteSheet(readFile(path), data, error)) {
            if (problem) *problem = sheet + ": " + (path.empty() ? "not found" : error);
            return names;
        }
        // The texture is looked for beside the sheet's own file, not through the search paths.
        const fs::path texture = fs::path(path).parent_path() / data.textureFileName;
        // A missing texture is reported, yet the frame names are still returned. The caller then
        // lists one problem for the sheet instead of a missing frame for each name in it.
        if (!fs::exists(texture) && problem)
            *problem = sheet + ": texture " + data.textureFileName + " missing";
        for (const auto& f : data.frames) names.insert(f.name);
        return names;
    }

    // Joins the frames of several sheets into one set, so a picture counts as present when any of
    // the listed sheets holds it. A sheet that fails adds its message to problems and the others
    // are still read.
    std::set<std::string> framesOfAll(const std::vector<std::string>& sheets,
                                      std::vector<std::string>& problems) const {
        std::set<std::string> all;
        for (const auto& s : sheets) {
            std::string problem;
            auto names = framesOf(s, &problem);
            if (!problem.empty()) problems.push_back(problem);
            all.insert(names.begin(), names.end());
        }
        return all;
    }

    // Opens the file directly under the asset directory, without the search paths. EXPECT is used
    // because gtest's ASSERT macros return without a value and cannot stand in a function that
    // returns one; after a failure the caller goes on with whatever the parser filled in.
    static gb::LayoutData layout(const std::string& relative) {
        gb::LayoutData data;
        std::string error;
        EXPECT_TRUE(gb::parseLayout(readFile(fs::path(GB_ASSET_DIR) / relative), data, error))
            << relative << ": " << error;
        return data;
    }
};

// Walks the tree depth first, each widget before its children and then its pages. Pages are kept
// apart from children, so leaving them out would hide the widgets inside page views. The pointers
// lead into the caller's LayoutData, which must outlive the list and stay unchanged.
void collectWidgets(const gb::WidgetData& w, std::vector<const gb::WidgetData*>& out) {
    out.push_back(&w);
    for (const auto& c : w.children) collectWidgets(c, out);
    for (const auto& p : w.pages) collectWidgets(p, out);
}

// Every name the manifest lists: files, root files and sprite frames alike.
std::set<std::string> manifestNames() {
    // Reads the same three line forms as the manifest test below, so a change to the format has to
    // be made in both places. Here the sheet name of a frame line is dropped and just the frame
    // name is kept.
    std::ifstream manifest(fs::path(GB_SOURCE_DIR) / "assets/manifest.txt");
    std::set<std::string> names;
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty() || line[0] == '#') continue;
        // rfind with position 0 can match at the start of the line alone, so it works as a "starts
        // with" test. For "frame a.png in b.plist" the text " in " is found at 11, and substr(6,
        // 11 - 6) gives "a.png".
        if (line.rfind("frame ", 0) == 0)
            names.insert(line.substr(6, line.find(" in ") - 6));
        else if (line.rfind("root ", 0) == 0)
            names.insert(line.substr(5));
        else
            names.insert(line);
    }
    return names;
}

// Installs the SDL codecs before asking for the installed one, so a test needs no set-up of its
// own before it decodes. A failed decode is recorded against the running test, and the image is
// returned as the decoder left it.
gb::Image decodeImage(const fs::path& file) {
    gb::sdl::installCodecs();
    const std::string bytes = readFile(file);
    gb::Image image;
    std::string error;
    EXPECT_TRUE(gb::ImageCodec::installed()->decode(
        std::vector<unsigned char>(bytes.begin(), bytes.end()), image, error))
        << file << ": " << error;
    return image;
}

TEST_F(AssetTree, EveryManifestEntryResolvesThroughTheSearchPaths) {
    std::ifstream manifest(fs::path(GB_SOURCE_DIR) / "assets/manifest.txt");
    // Without the file the loop would see no lines at all, so the test stops here with the real
    // reason.
    ASSERT_TRUE(manifest) << "assets/manifest.txt is missing";
    std::vector<std::string> missing;
    // Holds the frame names of each sheet already read. A sheet is parsed once however many frame
    // lines name it, and its load problem is reported once.
    std::map<std::string, std::set<std::string>> sheets;
    int files = 0, frames = 0;
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("frame ", 0) == 0) {
            const size_t in = line.find(" in ");
            ASSERT_NE(in, std::string::npos) << "malformed manifest line: " << line;
            // For "frame a.png in b.plist" the separator stands at 11: the frame is the 5
            // characters from 6 on, and the sheet is everything from 15 on, past the four
            // characters of " in ".
            const std::string frame = line.substr(6, in - 6), sheet = line.substr(in + 4);
            if (!sheets.count(sheet)) {
                std::string problem;
                // Stored even when the sheet fails to load. The set is then empty, so each of its
                // frames is listed as missing too, but the file is not tried again.
                sheets[sheet] = framesOf(sheet, &problem);
                if (!problem.empty()) missing.push_back(problem);
            }
            if (!sheets[sheet].count(frame)) missing.push_back("frame " + frame + " in " + sheet);
            ++frames;
        } else if (line.rfind("root ", 0) == 0) {
            // Read before the search paths are added: only the root itself may hold it.
            const std::string name = line.substr(5);
            // The search paths are emptied for this one lookup and put back straight after. If
            // they stayed empty, the plain names on the following lines would be sought at the
            // root alone and reported as missing.
            auto& paths = gb::FileUtils::instance();
            const auto searchPaths = paths.searchPaths();
            paths.setSearchPaths({});
            if (resolve(name).empty()) missing.push_back(line + " (at the asset root)");
            paths.setSearchPaths(searchPaths);
            ++files;
        } else {
            if (resolve(line).empty()) missing.push_back(line);
            ++files;
        }
    }
    // These floors keep a truncated manifest from passing merely because it has few entries left
    // to fail.
    EXPECT_GT(files, 150);
    EXPECT_GT(frames, 100);
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " manifest entries do not resolve:" << joined(missing);
}

TEST_F(AssetTree, EveryDataFileParsesAndItsReferencesResolve) {
    // Faults are gathered across the whole tree and checked once at the end, so a single run lists
    // them all instead of stopping at the first.
    std::vector<std::string> faults;
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(GB_ASSET_DIR)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& p = entry.path();
        const std::string rel = fs::relative(p, GB_ASSET_DIR).string(),
                          ext = p.extension().string(), text = readFile(p);
        std::string error;
        // An .ExportJson file is read wherever it lies, a .json file only under startLayer/. Other
        // .json files are neither parsed nor counted.
        if (ext == ".ExportJson" || (ext == ".json" && rel.rfind("startLayer/", 0) == 0)) {
            ++checked;
            // Armature files and layouts share an extension, so the text decides: a file with an
            // "armatures" key goes to the armature parser, the rest to the layout parser.
            if (text.find("\"armatures\"") != std::string::npos) {
                gb::ArmatureFileData data;
                if (!gb::parseArmatureFile(text, data, error)) {
                    faults.push_back(rel + ": " + error);
                    continue;
                }
                // Sheets that do not load are added to the faults by this call, before the names
                // are compared.
                const auto frames = framesOfAll(data.spriteSheets, faults);
                for (const auto& a : data.armatures) {
                    // An empty display name means that the bone shows nothing and is allowed. The
                    // bones' own displays are checked first, then those that the key frames of
                    // each movement switch to.
                    for (const auto& b : a->bones)
                        if (!b.display.empty() && !frames.count(b.display))
                            faults.push_back(rel + ": bone " + b.name + " shows missing " +
                                             b.display);
                    for (const auto& m : a->movements)
                        for (const auto& [bone, keys] : m.boneFrames)
                            for (const auto& k : keys)
                                if (!k.display.empty() && !frames.count(k.display))
                                    faults.push_back(rel + ": " + m.name + "/" + bone +
                                                     " shows missing " + k.display);
                }
            } else {
                gb::LayoutData data;
                if (!gb::parseLayout(text, data, error)) {
                    faults.push_back(rel + ": " + error);
                    continue;
                }
                const auto frames = framesOfAll(data.spriteSheets, faults);
                std::vector<const gb::WidgetData*> widgets;
                // Flattens the tree so that pictures on nested widgets and on pages are checked
                // like those at the top.
                collectWidgets(data.root, widgets);
                for (const auto* w : widgets) {
                    // The five picture slots a widget can have. A slot left empty is skipped,
                    // since a widget need not fill them all.
                    for (const gb::ImageRef* ref :
                         {&w->image, &w->normal, &w->pressed, &w->disabled, &w->backgroundImage}) {
                        if (ref->empty()) continue;
                        // A frame reference must be in one of the sheets this layout itself lists,
                        // while a plain file reference goes through the search paths. A frame that
                        // exists only in some other layout's sheet is therefore a fault.
                        if (ref->isFrame ? !frames.count(ref->name) : resolve(ref->name).empty())
                            faults.push_back(rel + ": " + w->name + " shows missing " + ref->name);
                    }
                    for (const std::string* file : {&w->fntFile, &w->charMapFile})
                        if (!file->empty() && resolve(*file).empty())
                            faults.push_back(rel + ": " + w->name + " uses missing " + *file);
                }
            }
        } else if (ext == ".plist") {
            ++checked;
            // Sprite sheets and particle effects are both .plist files; the frames key tells them
            // apart.
            if (text.find("<key>frames</key>") != std::string::npos) {
                // The returned names are not needed here. The call is made for the message it
                // leaves in error, which covers the lookup, the parsing and the sheet's texture.
                framesOf(rel, &error);
                if (!error.empty()) faults.push_back(error);
            } else {
                // The texture file is looked up only when the effect names one; with
                // textureIsFrame set the name is a sprite frame and not a file.
                gb::ParticleData data;
                if (!gb::parseParticleFile(text, data, error))
                    faults.push_back(rel + ": " + error);
                else if (!data.textureIsFrame && resolve(data.texture).empty())
                    faults.push_back(rel + ": texture " + data.texture + " missing");
            }
        } else if (ext == ".fnt") {
            ++checked;
            // The page picture is sought beside the font file. Glyphs are keyed by character, so
            // '0' and '/' can be asked for directly.
            gb::BMFontData data;
            if (!gb::parseBMFont(text, data, error))
                faults.push_back(rel + ": " + error);
            else if (!fs::exists(p.parent_path() / data.pageFile))
                faults.push_back(rel + ": page " + data.pageFile + " missing");
            else if (!data.glyphs.count('0') || !data.glyphs.count('/'))
                faults.push_back(rel + ": digits or '/' missing");
        }
    }
    // Guards against a wrong or half-built asset directory, where few files would mean few faults.
    EXPECT_GT(checked, 80);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << joined(faults);
}

TEST_F(AssetTree, LayoutsHoldTheWidgetsTheGameLooksUp) {
    // Layout file against the widget names it must hold. Names are compared letter by letter, so
    // odd spellings count: "image_green_light" begins in lower case and "Button__lose_back" has
    // two underscores. Tidying a name here, without the same change in the layout, fails the test.
    const std::map<std::string, std::vector<std::string>> expected{
        {"currentMissionInfoBar/currentMissionInfoBar.ExportJson",
         {"pause_button",
          "BitmapLabel_gold",
          "BitmapLabel_saveTarget",
          "Image_yinjiudechongwu",
          "ProgressBar_currentStarHp",
          "Image_youxizhongxiakuang",
          "Image_youxizhongshangkuang",
          "Button_red_lantern",
          "Button_green_lantern",
          "Button_yellow_lantern",
          "Button_blue_lantern",
          "Image_red_light",
          "image_green_light",
          "Image_yellow_light",
          "Image_blue_light",
          "Button_animal_skill",
          "Image_animal_photo",
          "Image_animal_skill_bar_bg",
          "Button_line_use",
          "Button_super_bubble_use",
          "Button_sixColor_use",
          "Button_special_use",
          "BitmapLabel_lineCost",
          "BitmapLabel_superCost",
          "BitmapLabel_sixBubbleCost",
          "BitmapLabel_special_cost",
          "Image_lineCost_bg",
          "Image_superCost_bg",
          "Image_sixCost_bg",
          "Image_specialCost_bg",
          "Image_lineHave_bg",
          "Image_superHave_bg",
          "Image_sixBubble_bg",
          "Image_specialHave_bg",
          "BitmapLabel_lineHave_number",
          "BitmapLabel_superHave_number",
          "BitmapLabel_sixBubble_number",
          "BitmapLabel_special_number",
          "Image_miaozhunxiaotubiao",
          "Image_caixingtubiao",
          "Image_caiseqiu",
          "Image_special",
          "Image_red",
          "Image_yellow",
          "Image_blue",
          "Image_pruple"}},
        {"denglujiemianUi/denglujiemianUi.ExportJson",
         {"Image_cat", "Image_penguin", "Image_lion", "Image_little", "Button_login",
          "Button_moreGame", "Button_helpGame", "Button_aboutGame"}},
        {"MainMapLayer/MainMapLayer.ExportJson",
         {"ScrollView", "BitmapLabel_power", "BitmapLabel_gold", "BitmapLabel_starNum",
          "Image_tilitubiao", "Image_jinbitubiao", "BitmapLabel_recovery_time", "Button_tilijiahao",
          "Button_shangdiananniu", "Button_custom", "bgSoundBtn", "effectSoundBtn"}},
        {"tiliUi/tiliUi.ExportJson",
         {"Image_11", "Image_tili_bg", "Button_tili_close", "Button_huiFu"}},
        {"shengliUi/shengliUi.ExportJson",
         {"Image_add_power", "BitmapLabel_addPower_num", "Button_xiayiguantubiaoanniu",
          "Button_win_back", "Button_shangdiantubiao", "Button_getGold",
          "Image_shenglijiemianguangyuan", "BitmapLabel_socreAdd_percentage",
          "BitmapLabel_goldAdd_percentage", "BitmapLabel_win_best_score",
          "BitmapLabel_win_get_score", "BitmapLabel_win_get_gold", "Image_dikuang", "star_big_0",
          "star_big_1", "star_big_2"}},
        {"shibaituijianUi/shibaituijianUi_lose.ExportJson",
         {"AtlasLabel_lose_level", "Button__lose_back", "Button_lose_restar",
          "Button_shangdiananniu", "Button_getGold", "Button_upgrade", "Image_lose_light"}},
        {"hitDeadBubbleUI/hitDeadBubbleUI.ExportJson",
         {"Button_dead_revive", "BitmapLabel_dead_revive_cost", "Image_dead_icon",
          "Image_dead_info", "Image_dead_title", "AtlasLabel_dead_counter", "Button_close",
          "Panel_animation_place"}},
        {"shangdianUi/shop_suitPage.ExportJson",
         {"PagetView_shop_animals",
          "Button_shop_left",
          "Button_shop_right",
          "Image_attribute_bg",
          "Image_shangdianxiaotishiziti",
          "Image_suit1_used",
          "Image_suit2_used",
          "Image_gold_bg_1",
          "Image_gold_bg_2",
          "Image_suit1",
          "Image_suit2",
          "Image_line",
          "Button_shop_suit",
          "Image_level_title",
          "Image_level_bg",
          "Image_bottom_animal",
          "Button_kaishianniu",
          "Image_dikuang",
          "Image_xintaozhuangjiesuocaidai",
          "Image_zhanqianzhunbeitengtiao",
          "Image_youxizhongshangdianerjidikuang",
          "Image_shangdianmaozi",
          "Image_zhanqianzhunbeixianhuayezi",
          "AtlasLabel_level",
          "Image_shop_socre_add",
          "Image_shop_gold_add",
          "AtlasLabel_shop_socre_add",
          "AtlasLabel_shop_gold_add",
          "BitmapLabel_cost_suit1",
          "BitmapLabel_cost_suit2",
          "Image_unit_suit1",
          "Image_unit_suit2",
          "Button_taozhuandikuang",
          "Button_taozhuangdikuanger",
          "Image_duduedejieshao",
          "Image_huanzhuangjiemianshanguang",
          "Button_shop_suit_guanbi"}},
        {"zantingUi/zantingUi.ExportJson",
         {"Button_sound", "Button_music", "Button_resume", "Button_restar", "Button_exit"}},
        {"shezhijiemianUi/shezhijiemianUi.ExportJson",
         {"Button_setting_sound_close", "Button_setting_music_close", "Button_Setting_close"}},
        {"xinpaopaokailaileUi/xinpaopaokailaileUi.ExportJson",
         {"Image_xindaojujiesuodikuang", "Image_xindaojujiesuoleshanguang", "Image_prop",
          "Button_UnlockProp"}},
        {"xinshouyindaoUi/xinshouyindaoUi_Image.ExportJson",
         {"Image_xinshouyindaodakuang", "Image_TutorialMatch3"}},
        {"xinshouyindaoUi/xinshouyindaoUi_title.ExportJson",
         {"Image_xinshouyindaoxiaokuang", "Image_guide_title"}},
    };
    for (const auto& [file, names] : expected) {
        gb::LayoutData data = layout(file);
        std::vector<const gb::WidgetData*> widgets;
        collectWidgets(data.root, widgets);
        // Counts names over the whole tree, pages included. A name that is absent reads as 0
        // through operator[] and one used twice reads as 2, so the single comparison with 1
        // catches both.
        std::map<std::string, int> count;
        for (const auto* w : widgets) ++count[w->name];
        for (const auto& n : names)
            EXPECT_EQ(count[n], 1) << file << ": widget " << n << " should occur exactly once";
    }
}

TEST_F(AssetTree, MapHasSixtyTaggedLevelButtonsAndThePathDotsBetweenThem) {
    gb::LayoutData data = layout("MainMapLayer/MainMapLayer.ExportJson");
    std::vector<const gb::WidgetData*> widgets;
    collectWidgets(data.root, widgets);
    // Level buttons are recognised by tag, 100 for the first level to 159 for the sixtieth.
    std::map<int, const gb::WidgetData*> byTag;
    std::set<std::string> names;
    for (const auto* w : widgets) {
        if (w->tag >= 100 && w->tag <= 159) {
            // emplace refuses a key it already holds, so a second widget with the same tag is
            // reported and the first one stays in the map.
            EXPECT_TRUE(byTag.emplace(w->tag, w).second) << "tag " << w->tag << " twice";
        }
        names.insert(w->name);
    }
    // Sixty different tags within a range of sixty means that none is missing. The test has to
    // stop here otherwise: the comparison at the end uses byTag[tag], which would insert a null
    // pointer for an absent tag and then read through it.
    ASSERT_EQ(byTag.size(), 60u);
    for (const auto& [tag, w] : byTag) {
        EXPECT_EQ(w->type, gb::WidgetType::Button) << "tag " << tag;
        // Looks at the button's direct children only; a star nested deeper would not count.
        const bool hasStar =
            std::any_of(w->children.begin(), w->children.end(),
                        [](const gb::WidgetData& c) { return c.name == "Image_star"; });
        EXPECT_TRUE(hasStar) << "level button " << tag << " lacks its Image_star";
    }
    // Ten dots for each of the 59 gaps between neighbouring levels, 590 names in all, from
    // Image_button1_2_0 to Image_button59_60_9.
    for (int i = 1; i < 60; ++i)
        for (int j = 0; j < 10; ++j)
            EXPECT_TRUE(names.count("Image_button" + std::to_string(i) + "_" +
                                    std::to_string(i + 1) + "_" + std::to_string(j)))
                << "path dot " << i << "_" << i + 1 << "_" << j;
    // The path climbs: every level sits above the one before it.
    for (int tag = 101; tag <= 159; ++tag) EXPECT_GT(byTag[tag]->y, byTag[tag - 1]->y);
}

TEST_F(AssetTree, AnimationsHoldTheMovementsTheGamePlays) {
    std::vector<std::string> animal{"idle", "aim", "toss", "cheer", "high", "win", "lose"};
    // Each of the seven base movements in three forms, plain, _suit1 and _suit2, which makes 21
    // names.
    std::vector<std::string> withSuits;
    for (const auto& m : animal) {
        withSuits.push_back(m);
        withSuits.push_back(m + "_suit1");
        withSuits.push_back(m + "_suit2");
    }
    // The cat has the same 21 movements and three more for the shop, 24 in all.
    std::vector<std::string> cat = withSuits;
    for (const char* m : {"idle_in_shop", "idle_in_shop_suit1", "idle_in_shop_suit2"})
        cat.push_back(m);
    // Each entry gives the file, the armature's name inside it and the movements that must be
    // found. The names are matched exactly and can differ in case: the armature "Lightning" has
    // the movement "lightning".
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> expected{
        {"penguin_suit/penguin_suit.ExportJson", "penguin_suit", withSuits},
        {"lion_suit/lion_suit.ExportJson", "lion_suit", withSuits},
        {"cat_suit/cat_suit.ExportJson", "cat_suit", cat},
        {"pet_012/pet_012.ExportJson",
         "pet_012",
         {"idle", "idle2", "struggle", "cry", "rescue", "fall", "land", "fly", "jump"}},
        {"logo/logo.ExportJson", "logo", {"logo1", "logo2", "role1", "role2"}},
        {"res/effect_minssion/go/go.ExportJson", "go", {"go"}},
        {"res/effect_bubble/Hit/Hit.ExportJson", "Hit", {"Hit"}},
        {"res/effect_bubble/In_use/In_use.ExportJson", "In_use", {"In_use"}},
        {"res/effect_minssion/slot/slot.ExportJson", "slot", {"slot"}},
        {"res/effect_minssion/Selected/Selected.ExportJson", "Selected", {"Selected"}},
        {"res/effect_minssion/stars/stars.ExportJson", "stars", {"stars"}},
        {"res/effect_minssion/start/start.ExportJson", "start", {"start"}},
        {"res/effect_minssion/gold/gold.ExportJson", "gold", {"gold", "Physical_strength"}},
        {"res/effect_minssion/guide_arrow/guide_arrow.ExportJson", "guide_arrow", {"guide_arrow"}},
        {"res/effect_skill/Lightning/Lightning.ExportJson", "Lightning", {"lightning"}},
        {"res/red.ExportJson", "red", {"idle", "fire"}},
        {"res/blue.ExportJson", "blue", {"idle", "electrification", "electrification_2"}},
        {"res/purple.ExportJson", "purple", {"idle", "ice"}},
        {"res/yellow.ExportJson", "yellow", {"idle", "whirlwind"}},
        {"res/effect_bubble/redball/redball.ExportJson", "redball", {"redball"}},
        {"res/effect_bubble/greenball/greenball.ExportJson", "greenball", {"greenball"}},
        {"res/effect_bubble/yellowball/yellowball.ExportJson", "yellowball", {"yellowball"}},
        {"lose/lose.ExportJson", "lose", {"lose_penguin"}},
        {"qie/qie.ExportJson", "qie", {"die_popo_back"}},
    };
    for (const auto& [file, name, movements] : expected) {
        gb::ArmatureFileData data;
        std::string error;
        ASSERT_TRUE(gb::parseArmatureFile(readFile(fs::path(GB_ASSET_DIR) / file), data, error))
            << file << ": " << error;
        // Borrowed from data, which owns the armatures, so the pointer is good for this pass of
        // the loop only.
        const gb::ArmatureData* armature = nullptr;
        for (const auto& a : data.armatures)
            if (a->name == name) armature = a.get();
        // Stops the test before the null pointer would be used. The movements below use EXPECT
        // instead, so that all the absent ones of a file are listed together.
        ASSERT_NE(armature, nullptr) << file << " lacks armature " << name;
        for (const auto& m : movements)
            EXPECT_NE(armature->findMovement(m), nullptr) << file << ": movement " << m;
    }
}

// A suit movement shows that suit's parts; the plain ones show the plain look again.
TEST_F(AssetTree, SuitMovementsShowVisiblyDifferentParts) {
    // The folder, file and sheet names are built from the animal's name: "cat" leads to
    // cat_suit/cat_suit.ExportJson.
    for (const std::string animal : {"penguin", "lion", "cat"}) {
        gb::ArmatureFileData data;
        std::string error;
        ASSERT_TRUE(gb::parseArmatureFile(
            readFile(fs::path(GB_ASSET_DIR) / (animal + "_suit/" + animal + "_suit.ExportJson")),
            data, error));
        // Takes the first armature in the file, unlike the test above, which searches by name.
        // front() needs a list that is not empty.
        const gb::ArmatureData& a = *data.armatures.front();
        ASSERT_NE(a.findBone("bubble"), nullptr)
            << animal << " needs the bubble bone the level fades in";
        // Collects what the body bone shows in each of the three idle movements. As a set it keeps
        // equal names once, so if suit 1 reused the plain body the size would be 2 and not 3.
        std::set<std::string> bodies;
        for (const char* m : {"idle", "idle_suit1", "idle_suit2"}) {
            const auto* movement = a.findMovement(m);
            ASSERT_NE(movement, nullptr);
            const auto body = movement->boneFrames.find("body");
            ASSERT_NE(body, movement->boneFrames.end()) << m;
            // Samples at 0, so the comparison is of the picture each movement opens with.
            bodies.insert(gb::sampleKeyFrames(body->second, 0).display);
        }
        EXPECT_EQ(bodies.size(), 3u)
            << animal << ": plain, suit 1 and suit 2 must show different bodies";
    }
}

// The manifest test covers what the game can load only if every name the game's code and
// its authored data write is listed.
TEST(AssetNames, EveryNameTheGameWritesIsInTheManifest) {
    const std::set<std::string> listed = manifestNames();
    // Matches a whole double-quoted text that ends in one of the extensions; group 1 is the name
    // without its quotes. Excluding % leaves out printf patterns, which are not names until filled
    // in, and excluding the line break keeps a match from running over several lines. The raw
    // string needs its "re" delimiter because the pattern itself contains a parenthesis followed
    // by a quote.
    const std::regex quoted(
        R"re("([^"%<>\n]+\.(png|jpg|plist|ExportJson|json|fnt|ogg|mp3|xml))")re");
    std::set<std::string> unlisted;
    // Counts every match, listed or not, so that the check at the end can tell that the pattern
    // still finds names at all.
    int seen = 0;
    auto scan = [&](const fs::path& file) {
        // The match iterators point into this string, so it must stay alive and unchanged through
        // the loop.
        const std::string text = readFile(file);
        for (std::sregex_iterator m(text.begin(), text.end(), quoted), end; m != end; ++m) {
            ++seen;
            // The name must equal a manifest entry in full, folder part included. The set keeps a
            // name once per file name, however often that file writes it.
            if (!listed.count((*m)[1].str()))
                unlisted.insert((*m)[1].str() + " (" + file.filename().string() + ")");
        }
    };
    for (const auto& e : fs::recursive_directory_iterator(fs::path(GB_SOURCE_DIR) / "Classes")) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) scan(e.path());
    }
    // These two data files are named one by one, as the walk above takes nothing but .cpp and .h
    // files under Classes.
    for (const char* data : {"assets/res/config", "assets/res/TutorialList.xml"})
        scan(fs::path(GB_SOURCE_DIR) / data);
    EXPECT_GT(seen, 40);
    EXPECT_TRUE(unlisted.empty()) << unlisted.size() << " names missing from the manifest:"
                                  << joined({unlisted.begin(), unlisted.end()});
}

// Atlas labels cut their strip into cells of the size and from the first character their
// caller gives; a strip of another size shifts or clips every digit.
TEST_F(AssetTree, AtlasStripsMatchTheirCellSizeAndFirstCharacter) {
    // One strip and how it is cut: the size of a cell, the character in the leftmost cell, and the
    // characters that must each have a cell.
    struct Strip {
        std::string file;
        int width, height;
        char first;
        std::string text;  // what the callers show with it
    };
    // In character order '/' comes just before '0'. The first strip therefore has '/' in cell 0,
    // '0' in cell 1 and '9' in cell 10, and must be at least 11 * 30 = 330 pixels wide.
    std::vector<Strip> strips{{"res/font_score_yellow.png", 30, 40, '/', "/0123456789"},
                              {"res/font_score_small.png", 20, 26, '0', "0123456789"},
                              {"res/combo_number.png", 78, 100, '0', "0123456789"}};
    for (const char* file :
         {"shibaituijianUi/shibaituijianUi_lose.ExportJson",
          "hitDeadBubbleUI/hitDeadBubbleUI.ExportJson", "shangdianUi/shop_suitPage.ExportJson"}) {
        gb::LayoutData data = layout(file);
        std::vector<const gb::WidgetData*> widgets;
        collectWidgets(data.root, widgets);
        // Adds the atlas labels of the layouts with the cell size and first character written
        // there. Besides the label's present text, all digits and '%' are demanded. '%' has code
        // 37 and '0' has 48, so such a strip has to begin at '%' or earlier.
        for (const auto* w : widgets)
            if (w->type == gb::WidgetType::LabelAtlas)
                strips.push_back({w->charMapFile, w->itemWidth, w->itemHeight, w->startChar,
                                  w->text + "0123456789%"});
    }
    // Three strips are listed by hand, so at least four must have come from the layouts.
    ASSERT_GT(strips.size(), 6u);
    for (const Strip& s : strips) {
        const std::string path = resolve(s.file);
        ASSERT_FALSE(path.empty()) << s.file;
        const gb::Image image = decodeImage(path);
        EXPECT_EQ(image.height, s.height) << s.file;
        // The cells lie in one row and must fill the width exactly. A remainder would mean that
        // the cell width is wrong, and the checks on single cells below would then look at the
        // wrong pixels.
        ASSERT_EQ(image.width % s.width, 0) << s.file << " is not a row of " << s.width << " cells";
        const int cells = image.width / s.width;
        for (char c : s.text) {
            // A character's cell is its distance from the first one: '7' in a strip that starts at
            // '/' is 55 - 47 = 8, which for 30-pixel cells begins at x = 240.
            const int cell = c - s.first;
            // Has to come before the pixels are read, since a cell out of range would lead
            // image.at outside the picture.
            ASSERT_TRUE(cell >= 0 && cell < cells) << s.file << " has no cell for '" << c << "'";
            int ink = 0, onEdge = 0;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    // Index 3 is the alpha value. Pixels at 64 or below count as background, so a
                    // faint fringe around a glyph is not taken for ink.
                    const bool opaque = image.at(cell * s.width + x, y)[3] > 64;
                    ink += opaque;
                    // Only the left and right columns are watched, because in a single row those
                    // are the sides where another cell adjoins.
                    onEdge += opaque && (x == 0 || x == s.width - 1);
                }
            // A twentieth of the cell must be inked: for 30 by 40 that is more than 60 of 1200
            // pixels.
            EXPECT_GT(ink, s.width * s.height / 20) << s.file << ": cell of '" << c << "' is empty";
            EXPECT_EQ(onEdge, 0) << s.file << ": glyph '" << c << "' runs into its neighbours";
        }
    }
}

// Sounds: each one decodes, is clearly audible, sounds unlike every other, and effects stay
// short while the two music loops run long.
TEST(AssetSounds, EverySoundIsAudibleDistinctAndOfItsKindsLength) {
    // Must be set before the audio subsystem starts, as SDL chooses its driver then. The dummy
    // driver lets the test run on a machine without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    constexpr int kRate = 22050;
    // Signed 16-bit, one channel, 22050 samples a second. SDL_mixer converts sounds to the opened
    // format as it loads them, and the arithmetic below relies on that layout.
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    // Hash of the decoded samples against the first file that had them.
    std::map<size_t, std::string> byContent;
    std::vector<std::string> faults;
    int sounds = 0;
    for (const auto& e : fs::recursive_directory_iterator(GB_ASSET_DIR)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".ogg" && ext != ".mp3")) continue;
        ++sounds;
        const std::string rel = fs::relative(e.path(), GB_ASSET_DIR).string();
        // Despite its name this call also reads ogg and mp3, and decodes the whole sound into
        // memory. Each chunk that loads is freed at the end of its pass.
        Mix_Chunk* chunk = Mix_LoadWAV(e.path().c_str());
        if (!chunk) {
            faults.push_back(rel + ": " + Mix_GetError());
            continue;
        }
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        // Two bytes a sample and a single channel, so 88200 bytes are 44100 samples, which is 2
        // seconds at this rate.
        const size_t count = chunk->alen / 2;
        double sum = 0;
        // Summed as double, because squares of up to 32768 * 32768 would soon overflow an integer
        // total.
        for (size_t i = 0; i < count; ++i) sum += double(samples[i]) * samples[i];
        // The root mean square as a share of full scale, from 0 to 1. An empty chunk gets 0
        // instead of a division by zero and is then reported as silent. The limit of 0.03 used
        // below is about 983 in sample units.
        const double rms = count ? std::sqrt(sum / count) / 32768 : 0,
                     seconds = double(count) / kRate;
        // Music is told from effects by this part of the file name, so a loop named otherwise
        // would be held to the limits for effects.
        const bool music = rel.find("Frolicpuffin_Ingame") != std::string::npos;
        if (rms < 0.03) faults.push_back(rel + ": nearly silent, rms " + std::to_string(rms));
        // The conditional takes in the whole rest of the expression: music fails below 10 seconds,
        // and anything else fails above 2.5 or below 0.02 seconds.
        if (music ? seconds < 10 : seconds > 2.5 || seconds < 0.02)
            faults.push_back(rel + ": lasts " + std::to_string(seconds) + " s");
        // Hashes the decoded samples and not the file, so two files that differ in their tags
        // alone still count as the same sound.
        const size_t key = std::hash<std::string>()(
            std::string(reinterpret_cast<char*>(chunk->abuf), chunk->alen));
        // emplace keeps the earlier entry when the key exists, so byContent[key] names the file
        // that was met first.
        if (!byContent.emplace(key, rel).second)
            faults.push_back(rel + " sounds exactly like " + byContent[key]);
        Mix_FreeChunk(chunk);
    }
    // Closes things in the reverse order of their opening, after the last chunk has been freed.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_GT(sounds, 50);
    EXPECT_TRUE(faults.empty()) << faults.size() << " sound faults:" << joined(faults);
}

// Runs the asset tool with the arguments and extra environment entries; its exit status,
// or -1 when it did not run or was stopped after two minutes.
// Leak checks stay off: the tool is a build step, and the libraries it calls keep caches.
int runTool(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
    const std::string tool = (fs::path(GB_BINARY_DIR) / "glimmerbounce-assets").string();
    // The test's own entries go in front of the inherited ones, so a lookup that scans from the
    // start meets them first.
    std::vector<std::string> env{"ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy"};
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    // The caller's ASAN_OPTIONS is left out altogether, or its leak setting would stand beside the
    // one given above.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0) env.push_back(*e);
    // The argument and environment arrays hold pointers into tool, args and env. They are filled
    // only once env is complete, because a later push_back could move its strings and leave the
    // pointers dangling.
    std::vector<char*> argv{const_cast<char*>(tool.c_str())}, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    // posix_spawn finds the end of both arrays by a null pointer.
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid;
    // Returns an error number and not -1 on failure, hence the comparison with 0. The path is used
    // as given, with no search through PATH.
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    // With WNOHANG waitpid returns 0 while the tool is still running. Each turn sleeps a tenth of
    // a second, so 1200 turns come to about 120 seconds.
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited == 1200) {
            kill(pid, SIGKILL);
            // Waits without WNOHANG this time, so the killed process is collected and does not
            // stay behind as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        usleep(100 * 1000);
    }
    // The exit code has a meaning only after a normal exit. A tool ended by a signal gives -1, so
    // a crash cannot pass for success or be mixed up with an exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A sound server that takes connections and never answers.
struct SilentSoundServer {
    fs::path socketPath;
    int fd = -1;
    explicit SilentSoundServer(const fs::path& path) : socketPath(path) {
        // bind refuses a path that already exists, even when it is just a socket file left by an
        // earlier run.
        fs::remove(path);
        fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies one byte less than the field holds; address{} zeroed the field, so the text stays
        // terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        // Nothing ever calls accept. The kernel completes connections into the backlog of 64 by
        // itself, so a client connects without trouble and then waits for a reply that does not
        // come.
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(fd, 64) != 0)
            ADD_FAILURE() << "no socket at " << path;
    }
    // Closing a Unix socket does not delete its file, so that is done separately.
    ~SilentSoundServer() {
        close(fd);
        fs::remove(socketPath);
    }
};

// The reviewer's picture of the whole set: screens, assembled figures, then every image and
// frame, each drawn into one tall page.
TEST(ContactSheet, RendersTheWholeTreeIntoOnePicture) {
    const fs::path out = fs::path(GB_BINARY_DIR) / "contact-sheet-check.png";
    // A picture left by an earlier run must not be taken for the one made now.
    fs::remove(out);
    ASSERT_EQ(runTool({"--contact-sheet", out.string(), "--root", GB_ASSET_DIR}), 0);
    const gb::Image sheet = decodeImage(out);
    // Removed again before the second run, so that a file found after it could only have been
    // written by the run that has to fail.
    fs::remove(out);
    EXPECT_EQ(sheet.width, 2400);
    // 14 screens, 100 and more poses and 700 and more images and frames need this much room.
    EXPECT_GT(sheet.height, 12000);
    EXPECT_NE(runTool({"--contact-sheet", out.string(), "--root", "/nonexistent"}), 0);
    EXPECT_FALSE(fs::exists(out));
}

// The loading screen draws the bar, and the pet running along it, beneath the bar's frame
// (the bar centred in the frame, the pet on the bar's middle line): wherever the pet is on
// its run, the frame must not cover the bar or the pet.
TEST_F(AssetTree, LoadingBarFrameLeavesTheBarAndThePetInSight) {
    const std::string path = resolve("denglujiemianUi/denglujiemianUi0.plist");
    gb::SpriteSheetData data;
    std::string error;
    ASSERT_TRUE(gb::parseSpriteSheet(readFile(path), data, error)) << error;
    const gb::Image sheet = decodeImage(fs::path(path).parent_path() / data.textureFileName);
    ASSERT_FALSE(sheet.empty());
    // Finds a frame's rectangle in the sheet by name. An unknown name records a failure and gives
    // an empty rectangle, which the check on the frame's width then catches for the outer frame.
    auto frameRect = [&](const std::string& name) {
        for (const auto& f : data.frames)
            if (f.name == name) return f.rect;
        ADD_FAILURE() << "no frame " << name;
        return gb::Rect{};
    };
    const gb::Rect frame = frameRect("denglujiemianjindutiaodikuang.png");
    const gb::Rect bar = frameRect("denglujiemianjindutiao.png");
    const gb::Rect pet = frameRect("denglujiemianjindutiaochongwu.png");
    ASSERT_GT(frame.size.width, 0);
    // Alpha of a frame's pixel; nothing outside the frame's own rectangle.
    auto alpha = [&](const gb::Rect& r, int x, int y) -> int {
        // The pet can stick out past the frame, and there the frame covers nothing. The bound also
        // keeps the lookup from reading a neighbouring picture in the same sheet.
        if (x < 0 || y < 0 || x >= int(r.size.width) || y >= int(r.size.height)) return 0;
        return sheet.at(int(r.origin.x) + x, int(r.origin.y) + y)[3];
    };
    // Centres the bar in the frame: a bar 360 wide in a frame 400 wide starts at 20. Positions
    // from here on are pixels from the frame's top left corner.
    const int barLeft = int(frame.size.width - bar.size.width) / 2;
    const int barTop = int(frame.size.height - bar.size.height) / 2;
    // Counts the pixels where both the part and the frame on top of it are more than half opaque,
    // with the part's corner at left, top in the frame. Soft edges below that do not count as
    // covering.
    auto covered = [&](const gb::Rect& part, int left, int top) {
        int n = 0;
        for (int y = 0; y < int(part.size.height); ++y)
            for (int x = 0; x < int(part.size.width); ++x)
                if (alpha(part, x, y) > 128 && alpha(frame, left + x, top + y) > 128) ++n;
        return n;
    };
    EXPECT_EQ(covered(bar, barLeft, barTop), 0) << "the frame hides the bar";
    // Puts the middle of the pet on the middle line of the bar.
    const int petTop = barTop + int(bar.size.height) / 2 - int(pet.size.height) / 2;
    // run is the distance of the pet's centre from the bar's left end, tried every 10 pixels. At 0
    // half of the pet lies left of the bar, which is why its left position may be negative.
    for (int run = 0; run <= int(bar.size.width); run += 10)
        EXPECT_EQ(covered(pet, barLeft + run - int(pet.size.width) / 2, petTop), 0)
            << "the frame hides the pet " << run << " points along the bar";
}

// Whatever the cores, the load and the machine's sound setup, a generation gives the
// very bytes of the built tree. The voice tool opens an audio client even when it writes
// a file: a sound server that never answers, the caller's own voice data and sound
// defaults must neither stall it nor change a sample.
TEST_F(AssetTree, GenerationIsRepeatableByteForByte) {
    const fs::path work = fs::path(GB_BINARY_DIR) / "assets-repeat-work";
    // Clears what an interrupted run may have left. The folders must exist before the server is
    // made, since its socket lies inside them.
    fs::remove_all(work);
    fs::create_directories(work / "voice-data");
    SilentSoundServer server(work / "sound-server");
    // Points the tool at the silent socket, an empty voice folder, a home without settings and an
    // ALSA file that does not exist. If the tool let one of these through, it would hang or its
    // sounds would differ.
    const std::vector<std::string> callersSoundSetup{
        "PULSE_SERVER=unix:" + server.socketPath.string(),
        "ESPEAK_DATA_PATH=" + (work / "voice-data").string(), "HOME=" + work.string(),
        "ALSA_CONFIG_PATH=" + (work / "missing-alsa.conf").string()};
    const struct {
        const char* what;
        std::vector<std::string> jobs;
        bool callersSetup;
    } cases[] = {{"every core", {}, false},
                 {"one thread, the caller's sound setup", {"--jobs", "1"}, true},
                 {"three threads, the caller's sound setup", {"--jobs", "3"}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path fresh = work / "tree";
        // Each case starts from an empty folder, so files written by the case before cannot stand
        // in for ones this case failed to write.
        fs::remove_all(fresh);
        std::vector<std::string> args{"--out", fresh.string()};
        args.insert(args.end(), c.jobs.begin(), c.jobs.end());
        // Both branches of the conditional need the same type, so the plain case passes an
        // explicit empty list.
        ASSERT_EQ(runTool(args, c.callersSetup ? callersSoundSetup : std::vector<std::string>{}),
                  0);
        std::vector<std::string> differing;
        int compared = 0;
        for (const auto& e : fs::recursive_directory_iterator(fresh)) {
            if (!e.is_regular_file()) continue;
            const fs::path rel = fs::relative(e.path(), fresh);
            ++compared;
            // Compares with the file at the same relative path in the built tree. Names are
            // collected rather than asserted one at a time, to show at once how far a difference
            // reaches.
            if (readFile(e.path()) != readFile(fs::path(GB_ASSET_DIR) / rel))
                differing.push_back(rel.string());
        }
        EXPECT_GT(compared, 300);
        EXPECT_TRUE(differing.empty())
            << differing.size() << " files differ between runs:" << joined(differing);
    }
    // The server is still alive here and its destructor runs afterwards. It then finds its socket
    // file gone, which fs::remove does not treat as an error.
    fs::remove_all(work);
}

}  // namespace

namespace {

// A frame of a generated sheet, cut out of its texture (frames here are never rotated).
gb::Image sheetFrame(const std::string& sheet, const std::string& frame) {
    // Built from the asset directory directly, so it works in tests that do not set up FileUtils.
    const fs::path plist = fs::path(GB_ASSET_DIR) / sheet;
    gb::SpriteSheetData data;
    std::string error;
    EXPECT_TRUE(gb::parseSpriteSheet(readFile(plist), data, error)) << sheet << ": " << error;
    for (const gb::SpriteSheetFrame& f : data.frames) {
        if (f.name != frame) continue;
        EXPECT_FALSE(f.rotated) << frame;
        // The texture is decoded only after the frame has been found, and anew on each call.
        const gb::Image texture = decodeImage(plist.parent_path() / data.textureFileName);
        gb::Image cut(int(f.rect.size.width), int(f.rect.size.height));
        // Copies pixel by pixel, four bytes each, because a row of the cut picture is only a part
        // of a row of the texture.
        for (int y = 0; y < cut.height; ++y)
            for (int x = 0; x < cut.width; ++x)
                std::memcpy(cut.at(x, y),
                            texture.at(int(f.rect.origin.x) + x, int(f.rect.origin.y) + y), 4);
        return cut;
    }
    ADD_FAILURE() << sheet << " lacks " << frame;
    return {};
}

// A colour in CIE Lab: l is the lightness from 0 to 100, a runs from green to red and b from blue
// to yellow.
struct Lab {
    double l, a, b;
};

// The straight-line distance between two Lab colours, which follows the difference the eye sees
// better than a distance in RGB would.
double labDistance(Lab p, Lab q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

// The alpha-weighted mean colour of the picture's visible pixels, in CIE Lab (D65), and
// how much of its circle those pixels cover.
struct Look {
    Lab mean;
    // Opaque pixels divided by the area of a circle as wide as the picture: a solid round bubble
    // comes to about 1, and a filled square would give 4 / pi, about 1.27.
    double opaqueShare;
};

Look lookOf(const gb::Image& image) {
    // Weighting by alpha keeps the colour stored in transparent pixels out of the mean. The
    // picture needs at least one pixel that is not fully transparent, since the sums are divided
    // by weight.
    double r = 0, g = 0, b = 0, weight = 0;
    int opaque = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.at(x, y);
            const double alpha = p[3] / 255.0;
            r += alpha * p[0];
            g += alpha * p[1];
            b += alpha * p[2];
            weight += alpha;
            // Only nearly solid pixels count towards the share. A see-through film adds to the
            // mean colour but not to this number.
            if (p[3] >= 200) ++opaque;
        }
    // Undoes the sRGB curve, as the matrix below expects linear light. The mean itself was taken
    // from the encoded values.
    const auto linear = [](double c) {
        c /= 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double lr = linear(r / weight), lg = linear(g / weight), lb = linear(b / weight);
    // Linear RGB to XYZ, divided by the D65 white point, whose Y is 1. White comes out as 1 in all
    // three: for X, 0.4124 + 0.3576 + 0.1805 = 0.9505, and that over 0.95047 is about 1.
    const double X = (0.4124 * lr + 0.3576 * lg + 0.1805 * lb) / 0.95047;
    const double Y = 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
    const double Z = (0.0193 * lr + 0.1192 * lg + 0.9505 * lb) / 1.08883;
    // The Lab curve: a cube root, replaced near zero by a straight line because the root is too
    // steep there. White gives f = 1 and so a lightness of 116 - 16 = 100; black gives 16 / 116
    // and so 0.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double circle = M_PI * image.width * image.width / 4;
    return {{116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))}, opaque / circle};
}

}  // namespace

// The bubble an animal holds up must not pass for a shot: it is mostly see-through, and
// what shows of it is far in colour from every plain board bubble.
TEST(AnimalArt, TheHeldUpBubbleLooksLikeNoBoardColour) {
    // Filled in the order of the codes, so index i belongs to bubble_ i + 1, as the messages below
    // write it.
    std::vector<Look> boardColours;
    for (int code = 1; code <= 7; ++code)
        boardColours.push_back(
            lookOf(sheetFrame("res/bubbles.plist", "bubble_" + std::to_string(code) + ".png")));
    for (const std::string animal : {"penguin", "lion", "cat"}) {
        SCOPED_TRACE(animal);
        // For "lion" this reads lion_bubble.png from lion_suit/lion_suit0.plist.
        const Look held =
            lookOf(sheetFrame(animal + "_suit/" + animal + "_suit0.plist", animal + "_bubble.png"));
        EXPECT_LT(held.opaqueShare, 0.4) << "the held-up bubble is mostly clear";
        for (size_t i = 0; i < boardColours.size(); ++i) {
            // Checks the measure as well as the art: the board bubbles have to come out above 0.6
            // for the limit of 0.4 on the held one to tell the two kinds apart.
            EXPECT_GT(boardColours[i].opaqueShare, 0.6) << "bubble_" << i + 1 << " is solid";
            EXPECT_GT(labDistance(held.mean, boardColours[i].mean), 30.0)
                << "the held-up bubble's colour is close to board colour " << i + 1;
        }
    }
}
