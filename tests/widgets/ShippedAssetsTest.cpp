// Every layout, animation and particle file the asset generator ships must
// read cleanly: a fault here would show as a missing screen or effect.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/animation/ArmatureData.h"
#include "engine/particles/ParticleData.h"
#include "engine/ui/LayoutData.h"

namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedAssetsTest, EveryDataFileInOurFormatsReads) {
    std::filesystem::path root(GB_ASSET_DIR);
    if (!std::filesystem::is_directory(root)) GTEST_SKIP() << "no generated asset tree at " << root;
    int layouts = 0, armatures = 0, particles = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::string extension = entry.path().extension().string();
        std::string text;
        std::string error;
        if (extension == ".ExportJson") {
            text = readAll(entry.path());
            // Both kinds share the extension; the top-level member tells them apart.
            if (text.find("\"armatures\"") != std::string::npos) {
                gb::ArmatureFileData data;
                EXPECT_TRUE(gb::parseArmatureFile(text, data, error))
                    << entry.path() << ": " << error;
                ++armatures;
            } else {
                gb::LayoutData data;
                EXPECT_TRUE(gb::parseLayout(text, data, error)) << entry.path() << ": " << error;
                ++layouts;
            }
        } else if (extension == ".plist") {
            text = readAll(entry.path());
            if (text.find("<key>frames</key>") != std::string::npos) continue;  // a sprite sheet
            gb::ParticleData data;
            EXPECT_TRUE(gb::parseParticleFile(text, data, error)) << entry.path() << ": " << error;
            ++particles;
        }
    }
    RecordProperty("layouts", layouts);
    RecordProperty("armatures", armatures);
    RecordProperty("particles", particles);
}

}  // namespace
