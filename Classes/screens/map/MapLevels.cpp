/*
 * Sets up the map's level buttons by comparing each index with m_state.maxLevel, and turns a tap
 * or a delayed request into the pre-level shop page, the power offer or a guide. Levels are
 * 0-based indexes here, while the path dots and the unlock walk use 1-based numbers. The scroll
 * view and maxLevel must be in the shared state before the buttons are set up. The newest button
 * either gets the arrow at once or leaves the rest to startUnlockWalk. Taps and delayed requests
 * meet in askToOpenLevel(), which turns them away while the map is busy.
 */
#include "screens/map/MapLevels.h"

#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "profile/PriceTable.h"
#include "screens/map/MapPath.h"
#include "screens/map/MapPowerPopup.h"
#include "screens/map/MapState.h"
#include "screens/map/MapTouch.h"
#include "common/SpriteNames.h"
#include "common/Navigator.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImageView.h"
#include "engine/scene/Layer.h"
#include "engine/ui/UIScrollView.h"

namespace {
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
    // Zero stars give no name, so the image is hidden instead of keeping its old texture.
    image->setVisible(name != nullptr);
    if (name) image->loadTexture(name, SpriteNames::isFrame(name));
}

int storedStars(int level) {
    GameConfig* config = GameConfig::getInst();
    // A missing config or level record counts as 0 stars.
    LevelData* data = config ? config->getLevelData(level) : nullptr;
    return data ? data->star : 0;
}

}  // namespace

void MapLevels::paintOpenButton(gb::Widget* button, int level) {
    auto* look = dynamic_cast<gb::UIButton*>(button);
    if (!look) return;
    const char* name = MapPath::openButtonImage(level);
    look->loadTextureNormal(name, SpriteNames::isFrame(name));
}

gb::Widget* MapLevels::levelButton(int level) const {
    // Levels 0 to 59 sit under tags 100 to 159; without this check an index outside that range
    // could match some other child.
    if (!m_state.scrollView || level < 0 || level >= MapPath::kLevelCount) return nullptr;
    return m_state.scrollView->getInnerContainer()->findByTag(MapPath::kButtonTagBase + level);
}

void MapLevels::setUpLevelButtons() {
    for (int i = 0; i < MapPath::kLevelCount; ++i)
        if (gb::Widget* button = levelButton(i)) setUpLevelButton(i, button);
}

void MapLevels::setUpLevelButton(int level, gb::Widget* button) {
    // Locked buttons get the listener too, so setTouchEnabled() alone decides whether a button
    // opens its level.
    button->addTouchEventListener(
        [this](gb::Ref* sender, int event) { openLevelOnTap(sender, event); });
    // With maxLevel 5, levels 0 to 4 show their stored stars, 5 is the newest, and 6 to 59 stay
    // locked.
    const int newest = m_state.maxLevel;
    if (level < newest) {
        showStars(button, storedStars(level));
        paintOpenButton(button, level);
        button->setTouchEnabled(true);
        return;
    }
    showStars(button, 0);
    button->setTouchEnabled(false);
    if (level > newest) return;

    // The tag check keeps a repeated set-up from stacking a second armature on the button.
    if (!button->getChildByTag(kSelectedTag)) {
        if (gb::Armature* selected = gb::Armature::create("Selected")) {
            selected->getAnimation()->play("Selected");
            selected->setPosition(button->getSize().width / 2, button->getSize().height / 2);
            // Stays hidden while an unlock walk is due; only the path without a walk shows it,
            // further down. One fade cycle lasts 2 + 0.5 + 2 + 0.5 = 5 seconds.
            selected->setVisible(false);
            button->addChild(selected, kSelectedZ, kSelectedTag);
            selected->runAction(gb::RepeatForever::create(gb::Sequence::create(
                gb::DelayTime::create(2.0f), gb::FadeIn::create(0.5f), gb::DelayTime::create(2.0f),
                gb::FadeOut::create(0.5f), nullptr)));
        }
    }
    m_newestButton = button;
    if (GlobalData::isShowNextStep) {
        // The flag is used up here, so the next set-up does not start the walk again unless it is
        // set anew.
        GlobalData::isShowNextStep = false;
        // Blocked now and not when the walk starts, so no tap gets through in the half second
        // between.
        blockMapTouches(m_state.host);
        // With newest at 5 the button is level number 6: the dots reach number 5 and the step from
        // 5 to 6 stays hidden. Without a walk, newest + 1 is passed below and shows that step as
        // well.
        showPathDotsBelow(newest);
        m_state.host.scheduleOnce(
            [this](float) {
                if (startUnlockWalk) startUnlockWalk(m_state.maxLevel + 1);
            },
            0.5f, "showCurrentLevelStep");
        return;
    }
    // Placing comes first because it makes the arrow; bounceMapArrow() does nothing without one.
    placeArrowOn(button);
    bounceMapArrow();
    if (gb::Node* selected = button->getChildByTag(kSelectedTag)) selected->setVisible(true);
    button->setTouchEnabled(true);
    paintOpenButton(button, level);
    showPathDotsBelow(newest + 1);
}

gb::Sprite* MapLevels::ensureArrow() {
    // The arrow is made once, with the image of the animal selected at that moment; later calls
    // return it without repainting.
    if (m_arrow || !m_state.scrollView) return m_arrow;
    m_arrow =
        SpriteNames::sprite(MapPath::arrowImage(GlobalData::getSingleton().getSelectedAnimal()));
    if (!m_arrow) return nullptr;
    m_arrow->setScale(kArrowScale);
    m_state.scrollView->getInnerContainer()->addChild(m_arrow, kArrowZ);
    return m_arrow;
}

void MapLevels::placeArrowOn(gb::Widget* button) {
    if (!ensureArrow() || !button) return;
    m_arrow->setPosition(button->getPosition() + gb::Vec2(0, kArrowLift));
}

void MapLevels::bounceMapArrow() {
    if (!m_arrow) return;
    // Ends a bounce that is still running, so repeated calls do not add up. Each jump moves by (0,
    // 0), so the arrow lands where it started.
    m_arrow->stopAllActions();
    gb::JumpBy* jump = gb::JumpBy::create(1.2f, gb::Vec2(0, 0), 12, 1);
    m_arrow->runAction(gb::RepeatForever::create(
        gb::Sequence::create(jump, gb::JumpBy::create(1.2f, gb::Vec2(0, 0), 12, 1), nullptr)));
}

void MapLevels::showPathDotsBelow(int levelNumber) {
    if (!m_state.scrollView) return;
    gb::Widget* inner = m_state.scrollView->getInnerContainer();
    // A dot is named after the level its step starts from: levelNumber 3 shows the steps 1 to 2
    // and 2 to 3 and hides those after them. Dots the layout lacks are skipped.
    for (int i = 1; i <= MapPath::kLevelCount; ++i)
        for (int j = 0; j < MapPath::kDotsPerStep; ++j)
            if (gb::Widget* dot = inner->findByName(MapPath::dotName(i, j)))
                dot->setVisible(i < levelNumber);
}

void MapLevels::scrollToNewestLevel() {
    gb::UIScrollView* view = m_state.scrollView;
    if (!view) return;
    view->jumpToPercentVertical(MapPath::scrollPercentFor(m_state.maxLevel));
    m_state.host.scheduleOnce([view](float) { view->setTouchEnabled(true); }, 0.5f, "scrollTouch");
}

void MapLevels::openLevelOnTap(gb::Ref* sender, int event) {
    if (!mapTapClicked(event)) return;
    // The tag gives the level back: tag 142 asks for level index 42.
    if (auto* button = dynamic_cast<gb::Node*>(sender))
        askToOpenLevel(button->getTag() - MapPath::kButtonTagBase);
}

void MapLevels::openLevelAfter(int level, float delay) {
    m_state.levelToOpen = level;
    m_state.levelAsked = true;
    openChosenLevelAfter(delay);
}

void MapLevels::openChosenLevelAfter(float delay) {
    // Drops a request still waiting under this key, so the latest wins. The level is read when the
    // timer fires, so a change to levelToOpen during the delay still counts.
    m_state.host.unschedule(kOpenLevelKey);
    m_state.host.scheduleOnce([this](float) { askToOpenLevel(m_state.levelToOpen); }, delay,
                              kOpenLevelKey);
}

void MapLevels::askToOpenLevel(int level) {
    // A request made while something holds the map is dropped, not kept for later.
    if (m_state.busy) return;
    const GameConfig* config = GameConfig::getInst();
    if (!config || !config->isLevelPlayable(level)) {
        gb::log("askToOpenLevel: level %d cannot be played", level + 1);
        return;
    }
    m_state.levelToOpen = level;
    GlobalData& profile = GlobalData::getSingleton();
    const int power = profile.getPower();
    Navigator* nav = Navigator::active();
    // Power is only compared here, not spent. Below the start price, a player with some power left
    // gets the offer; one with none gets the guide the first time and the offer after that.
    if (power >= PriceTable::kLevelStartPower) {
        if (nav) nav->openShop(SHOP_VIEW_PRELEVEL, level, -1);
    } else if (power > 0) {
        m_power.openPowerOffer();
    } else {
        auto& store = gb::SettingsStore::instance();
        if (store.getBool(kFirstNoPowerKey, false)) {
            m_power.openPowerOffer();
        } else {
            // Stored and flushed before the guide opens, so it comes up once and not again after a
            // restart.
            store.setBool(kFirstNoPowerKey, true);
            store.flush();
            GameConfig* config = GameConfig::getInst();
            if (nav && config) nav->openGuide(config->getALevelTutorialData(kNoPowerGuideId));
            profile.setGuideShown(kNoPowerGuideId);
        }
    }
    // openPowerOffer() sets this itself; here it covers the shop page and the guide too.
    m_state.busy = true;
}
