// kbStartScene: the level buttons, the path dots, the arrow on the newest
// level, scrolling to it, and opening a level.
#include "screens/map/kbStartScene.h"

#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "profile/PriceTable.h"
#include "screens/map/MapPath.h"
#include "common/SpriteNames.h"
#include "common/Navigator.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/sprites/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UIScrollView.h"

namespace {
// Negative, so the glow is drawn behind the button it belongs to.
const int kSelectedZ = -10;
const int kArrowZ = 100;
const float kArrowScale = 0.8f;
const int kNoPowerGuideId = 58;
const char* const kFirstNoPowerKey = "Is_First_No_Power";
const char* const kOpenLevelKey = "delayStarMission";

void showStars(gb::Widget* button, int stars) {
    auto* image = dynamic_cast<gb::UIImageView*>(button->findByName("Image_star"));
    if (!image) return;
    const char* name = MapPath::starImage(stars);
    // A star count without an image gives null and hides the widget, which is how locked and
    // newest levels lose their stars.
    image->setVisible(name != nullptr);
    if (name) image->loadTexture(name, SpriteNames::isFrame(name));
}

int storedStars(int level) {
    GameConfig* config = GameConfig::getInst();
    LevelData* data = config ? config->getLevelData(level) : nullptr;
    return data ? data->star : 0;
}

}  // namespace

void kbStartScene::setOpenImage(gb::Widget* button, int level) {
    auto* look = dynamic_cast<gb::UIButton*>(button);
    if (!look) return;
    const char* name = MapPath::openButtonImage(level);
    look->loadTextureNormal(name, SpriteNames::isFrame(name));
}

// Levels count from 0. Values outside the range give null, so callers may ask for the level before
// the first or after the last.
gb::Widget* kbStartScene::getLevelButton(int level) const {
    if (!m_scrollView || level < 0 || level >= MapPath::kLevelCount) return nullptr;
    return m_scrollView->getInnerContainer()->findByTag(MapPath::kButtonTagBase + level);
}

void kbStartScene::showCurrenArrow() {
    for (int i = 0; i < MapPath::kLevelCount; ++i)
        if (gb::Widget* button = getLevelButton(i)) setupLevelButton(i, button);
}

void kbStartScene::setupLevelButton(int level, gb::Widget* button) {
    button->addTouchEventListener(
        [this](gb::Ref* sender, int event) { chooseMissionCallback(sender, event); });
    // With a maxLevel of 5, buttons 0 to 4 are won and open, 5 is the newest and those from 6 on
    // stay locked.
    if (level < m_maxLevel) {
        showStars(button, storedStars(level));
        setOpenImage(button, level);
        button->setTouchEnabled(true);
        return;
    }
    showStars(button, 0);
    // Also closes the newest button for now; it is enabled further down, or by the walk when it
    // arrives.
    button->setTouchEnabled(false);
    if (level > m_maxLevel) return;

    // The setup can run again on the same map, and the tag keeps a second glow from being added.
    if (!button->getChildByTag(kSelectedTag)) {
        if (gb::Armature* selected = gb::Armature::create("Selected")) {
            selected->getAnimation()->play("Selected");
            selected->setPosition(button->getSize().width / 2, button->getSize().height / 2);
            selected->setVisible(false);
            button->addChild(selected, kSelectedZ, kSelectedTag);
            // One round takes 5 s: 2 s of waiting, half a second in, 2 s of waiting, half a second
            // out.
            selected->runAction(gb::RepeatForever::create(gb::Sequence::create(
                gb::DelayTime::create(2.0f), gb::FadeIn::create(0.5f), gb::DelayTime::create(2.0f),
                gb::FadeOut::create(0.5f), nullptr)));
        }
    }
    m_newestButton = button;
    if (GlobalData::isShowNextStep) {
        // Cleared at once, so the next setup shows the level as plainly open and does not repeat
        // the walk.
        GlobalData::isShowNextStep = false;
        addTouchBlocker();
        // Leaves the step to the newest level hidden for the walk to reveal: with 5 levels won,
        // steps 1 to 4 show and step 5 waits. Without a walk the call below passes one more and
        // shows it too.
        showUnlockedLevel(m_maxLevel);
        scheduleOnce([this](float) { showCurrentLevelStep(m_maxLevel + 1); }, 0.5f,
                     "showCurrentLevelStep");
        return;
    }
    placeArrow(button);
    bounceArrow();
    if (gb::Node* selected = button->getChildByTag(kSelectedTag)) selected->setVisible(true);
    button->setTouchEnabled(true);
    setOpenImage(button, level);
    showUnlockedLevel(m_maxLevel + 1);
}

// Creates the arrow on first use and returns the same one afterwards, so the animal is the one
// selected at that moment. It is null without a scroll view or picture.
gb::Sprite* kbStartScene::makeArrow() {
    if (m_arrow || !m_scrollView) return m_arrow;
    m_arrow =
        SpriteNames::sprite(MapPath::arrowImage(GlobalData::getSingleton().getSelectedAnimal()));
    if (!m_arrow) return nullptr;
    m_arrow->setScale(kArrowScale);
    // Inside the inner container the arrow scrolls with the path and shares the buttons'
    // coordinates.
    m_scrollView->getInnerContainer()->addChild(m_arrow, kArrowZ);
    return m_arrow;
}

void kbStartScene::placeArrow(gb::Widget* button) {
    if (!makeArrow() || !button) return;
    m_arrow->setPosition(button->getPosition() + gb::Vec2(0, kArrowLift));
}

void kbStartScene::bounceArrow() {
    if (!m_arrow) return;
    m_arrow->stopAllActions();
    // A jump over no distance ends where it began, so the endless bounce does not drift.
    gb::JumpBy* jump = gb::JumpBy::create(1.2f, gb::Vec2(0, 0), 12, 1);
    m_arrow->runAction(gb::RepeatForever::create(
        gb::Sequence::create(jump, gb::JumpBy::create(1.2f, gb::Vec2(0, 0), 12, 1), nullptr)));
}

void kbStartScene::showUnlockedLevel(int v) {
    if (!m_scrollView) return;
    gb::Widget* inner = m_scrollView->getInnerContainer();
    // Steps count from 1, and step i leads to the button with index i. Dots from v on are hidden
    // too, so the call sets the whole path and not just its new part.
    for (int i = 1; i <= MapPath::kLevelCount; ++i)
        for (int j = 0; j < MapPath::kDotsPerStep; ++j)
            if (gb::Widget* dot = inner->findByName(MapPath::dotName(i, j))) dot->setVisible(i < v);
}

void kbStartScene::showCurrentLevelLoaction() {
    if (!m_scrollView) return;
    m_scrollView->jumpToPercentVertical(MapPath::scrollPercentFor(m_maxLevel));
    scheduleOnce([this](float) { m_scrollView->setTouchEnabled(true); }, 0.5f, "scrollTouch");
}

void kbStartScene::chooseMissionCallback(gb::Ref* sender, int event) {
    if (!clicked(event)) return;
    // Reverses the tag set-up of getLevelButton: the tag less the base is the level's index.
    if (auto* button = dynamic_cast<gb::Node*>(sender))
        chooseMissionShow(button->getTag() - MapPath::kButtonTagBase);
}

void kbStartScene::delayStarMission(int level) {
    m_levelToOpen = level;
    openLevelLater(0.2f);
}

void kbStartScene::openLevelLater(float delay) {
    // A later request replaces one still waiting, so two levels cannot open in turn.
    unschedule(kOpenLevelKey);
    // The level is read when the timer fires, so a change of m_levelToOpen during the delay
    // counts.
    scheduleOnce([this](float) { chooseMissionShow(m_levelToOpen); }, delay, kOpenLevelKey);
}

// Enough power opens the pre-level page and some power the power popup. With none left, the first
// time brings a guide and later times the popup.
void kbStartScene::chooseMissionShow(int level) {
    // Returns before m_levelToOpen is touched, so a tap under a popup does not change the
    // remembered level.
    if (m_busy) return;
    m_levelToOpen = level;
    GlobalData& profile = GlobalData::getSingleton();
    const int power = profile.getPower();
    Navigator* nav = Navigator::active();
    if (power >= PriceTable::kLevelStartPower) {
        if (nav) nav->openShop(SHOP_VIEW_PRELEVEL, level, -1);
    } else if (power > 0) {
        showAddPower();
    } else {
        auto& store = gb::SettingsStore::instance();
        if (store.getBool(kFirstNoPowerKey, false)) {
            showAddPower();
        } else {
            store.setBool(kFirstNoPowerKey, true);
            // Written out right away, so the guide does not come a second time if the game ends
            // soon after.
            store.flush();
            GameConfig* config = GameConfig::getInst();
            if (nav && config) nav->openGuide(config->getALevelTutorialData(kNoPowerGuideId));
            profile.setGuideShown(kNoPowerGuideId);
        }
    }
    // Set for all branches alike, and further requests are ignored until it is cleared.
    m_busy = true;
}
