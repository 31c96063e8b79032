// The tutorial records of "TutorialList.xml" and their lookups.
#include "ConfigFixture.h"

namespace {

// Loads small tutorial lists through GameConfig and checks the records by id, by level and after a
// second read. The file has to be written before makeConfig(), which already reads it;
// readTutorialData() repeats that read on demand. The sample mixes a full record, a bare one, a
// repeated id and an unreadable number, so the tests can share it.
const char* kTutorials = R"(<?xml version="1.0" encoding="utf-8"?>
<Steps>
  <Tutorial GuideID="27" Level="4" text="Tap the aim line &amp; shoot" Type="1" yloc="0.55"
            dismissMethod="14" disableGameInput="true" tutorialAppear="0" fillSnake="false"
            fillHorz="1" fillBomb="true" fillFirework="0" sui="2" showsOnce="true"
            useArtPrefab="tutorial_line.png" SUIButton="2" SUIshow="a,b" direction="3"
            d_xloc="0.2" d_yloc="0.08" HUDAnchor="1.5"/>
  <Tutorial GuideID="8" Level="2"/>
  <Other GuideID="27" Level="9" text="second record with the same id"/>
  <Tutorial GuideID="15" Level="4" tutorialAppear="6" Type="bad"/>
</Steps>
)";

}  // namespace

TEST_F(ConfigFixture, TutorialRecordsReadEveryAttributeWithAbsentOnesEmpty) {
    writeAsset("TutorialList.xml", kTutorials);
    gb::LogCapture::take();
    GameConfig& c = makeConfig();
    // The count of four includes the element named Other, so a record is not recognised by the
    // element name Tutorial.
    ASSERT_EQ(c.getTutorials().size(), 4u);
    // A file that reads well is not worth a line.
    for (const std::string& line : gb::LogCapture::take())
        EXPECT_EQ(line.find("TutorialList"), std::string::npos) << line;

    TutorialData t = c.getALevelTutorialData(27);
    EXPECT_EQ(t.Level, 4);  // the first of the two records with this id
    // The XML entity &amp; arrives decoded as a plain ampersand.
    EXPECT_EQ(t.text, "Tap the aim line & shoot");
    EXPECT_EQ(t.Type, TUTORIAL_TYPE_TITLE);
    EXPECT_FLOAT_EQ(t.yloc, 0.55f);
    EXPECT_EQ(t.dismissMethod, 14);
    EXPECT_TRUE(t.disableGameInput);
    EXPECT_EQ(t.tutorialAppear, TUTORIAL_APPEAR_AFTER_READY_GO);
    // Flags accept both spellings: "false" and "0" read as false, "true" and "1" as true.
    EXPECT_FALSE(t.fillSnake);
    EXPECT_TRUE(t.fillHorz);
    EXPECT_TRUE(t.fillBomb);
    EXPECT_FALSE(t.fillFirework);
    EXPECT_EQ(t.sui, 2);
    EXPECT_TRUE(t.showsOnce);
    EXPECT_EQ(t.useArtPrefab, "tutorial_line.png");
    EXPECT_EQ(t.SUIButton, 2);
    EXPECT_EQ(t.SUIshow, "a,b");
    EXPECT_EQ(t.direction, 3);
    EXPECT_FLOAT_EQ(t.d_xloc, 0.2f);
    EXPECT_FLOAT_EQ(t.d_yloc, 0.08f);
    EXPECT_FLOAT_EQ(t.HUDAnchor, 1.5f);

    TutorialData bare = c.getALevelTutorialData(8);
    EXPECT_EQ(bare.Level, 2);
    EXPECT_TRUE(bare.text.empty());
    EXPECT_TRUE(bare.useArtPrefab.empty());
    EXPECT_EQ(bare.direction, 0);
    // An id and a level are enough for a record to count as present, even with the rest left out.
    EXPECT_FALSE(bare.isEmpty());

    EXPECT_EQ(c.getALevelTutorialData(15).Type, TUTORIAL_TYPE_PICTURE);  // unreadable: 0
    // An unknown id gives back an empty record, so callers test isEmpty() where a level lookup
    // would test for null.
    EXPECT_TRUE(c.getALevelTutorialData(999).isEmpty());
}

TEST_F(ConfigFixture, LevelTutorialsComeInFileOrderAndReadingAgainReplacesThem) {
    writeAsset("TutorialList.xml", kTutorials);
    GameConfig& c = makeConfig();

    // The Other record shares id 27 but has Level 9, so it is not among the two found here.
    std::vector<TutorialData> level4 = c.getLevelTutorialData(4);
    ASSERT_EQ(level4.size(), 2u);
    EXPECT_EQ(level4[0].GuideID, 27);
    EXPECT_EQ(level4[1].GuideID, 15);
    EXPECT_TRUE(c.getLevelTutorialData(5).empty());

    // The return value is the number of records read. The list must still hold 4 afterwards, not
    // 8, or the level lookup would return duplicates.
    EXPECT_EQ(c.readTutorialData(), 4);
    EXPECT_EQ(c.getTutorials().size(), 4u);
    EXPECT_EQ(c.getLevelTutorialData(4).size(), 2u);
}

TEST_F(ConfigFixture, MissingOrMalformedTutorialFileLogsAndLeavesNoRecords) {
    struct Case {
        const char* name;
        const char* content;
    };
    // The malformed text breaks off after one complete element for level 1.
    for (Case k : {Case{"missing", nullptr}, Case{"empty", ""},
                   Case{"malformed", "<Steps><Tutorial GuideID=\"3\" Level=\"1\"/><Tut"}}) {
        SCOPED_TRACE(k.name);
        TempDir root;
        if (k.content) root.write("res/TutorialList.xml", k.content);
        useAssetRoot(root.path());
        gb::LogCapture::take();

        GameConfig& c = makeConfig();
        auto lines = gb::LogCapture::take();
        EXPECT_FALSE(logged(lines, "filePath = "));
        EXPECT_TRUE(logged(lines, " XMLDocument load file error: TutorialList.xml"));
        // Allows for that complete element either being kept or being dropped; no more than one
        // record may result.
        EXPECT_TRUE(c.getLevelTutorialData(1).size() <= 1u);
        EXPECT_TRUE(c.getALevelTutorialData(0).isEmpty());
    }
}
