// The design size is the configuration's: screen fitting reads it once and the
// director holds it for everything else (the window, the touch mapping).
#include "ConfigFixture.h"
#include "common/PopupTags.h"
#include "control/kbMainControl.h"
#include "common/wmAutoFitControl.h"
#include "engine/director/Director.h"

namespace {

// A controller that only carries a configuration.
struct ConfigOnlyControl : kbMainControl {
    explicit ConfigOnlyControl(std::unique_ptr<GameConfig> config) { m_config = std::move(config); }
};

}  // namespace

TEST_F(ConfigFixture, ScreenFittingGivesTheDirectorTheConfiguredDesignSize) {
    gb::Director* director = gb::Director::getInstance();
    EXPECT_EQ(director->getDesignResolutionSize(), gb::Director::kDefaultDesignSize);

    writeAsset("config", R"({"defaultWidth": 540, "defaultHeight": 960})");
    auto config = std::make_unique<GameConfig>();
    config->init();
    ConfigOnlyControl control(std::move(config));
    kbMainControl::setInst(&control);
    director->setFrameSize(1080, 2160);
    control.fitScreen();

    EXPECT_EQ(director->getDesignResolutionSize(), gb::Size(540, 960));
    EXPECT_EQ(director->getVisibleSize(), gb::Size(540, 1080));
    EXPECT_FLOAT_EQ(control.getAutoFit()->getScaleY(), 2160.0f / 960.0f);

    kbMainControl::setInst(nullptr);
    director->setFrameSize(gb::Director::kDefaultDesignSize.width,
                           gb::Director::kDefaultDesignSize.height);
    director->setDesignResolutionSize(gb::Director::kDefaultDesignSize.width,
                                      gb::Director::kDefaultDesignSize.height,
                                      gb::ResolutionPolicy::FixedWidth);
}
