/*
 * Carries the level-end popup from its creation to its removal and turns button taps into moves to
 * the map, the shop or a level. A handler with an effect first asks acceptTap(), which refuses
 * taps once m_closing is set. The popup then goes in one of two ways: playRemoveAnim() plays a
 * closing first, while removeNow() leaves the scene at once for handlers that go on to another
 * screen. Views are loaded elsewhere into m_widgetGroup, which init() has to fill first, and
 * findWidget() reaches their parts by name.
 */
#include "screens/finish/GameFinishLayer.h"

#include <algorithm>

#include "profile/GlobalData.h"
#include "screens/popups/PopupLayer.h"
#include "common/PopupTags.h"
#include "profile/GameConfig.h"
#include "common/Navigator.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/StateDump.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/Widget.h"

namespace {
const char* const kClickSound = "res/music/ogg/Click.ogg";
const char* const kStartSound = "res/music/ogg/Start.ogg";
// Levels are counted from 0, so the last index is one less than the count.
const int kLastLevel = GameConfig::kLevelCount - 1;

void clickOnly(int event) {
    if (event == static_cast<int>(gb::TouchEventType::Ended))
        wmGameSound::getInst()->playEffect(kClickSound);
}

// The popup on stage that the dump shows.
GameFinishLayer* s_dumped = nullptr;

// Without a navigator or config this is 0, which no level from 0 up can match as its successor, so
// nextCallback() then opens the level directly.
int maxLevel() {
    Navigator* nav = Navigator::active();
    GameConfig* config = nav ? nav->currentConfig() : nullptr;
    return config ? config->getMaxLevel() : 0;
}

// Back to a new map scene; with a level, the map opens it 0.2 s later.
void returnToMap(int levelToOpen = -1) {
    Navigator* nav = Navigator::active();
    if (!nav) return;
    // Level 0 is a real level, so a negative number stands for no level.
    if (levelToOpen >= 0)
        nav->openMapAtLevel(levelToOpen);
    else
        nav->openMap();
}
}  // namespace

const char* finishViewName(FinishView view) {
    switch (view) {
        case FinishView::Win:
            return "win";
        case FinishView::Lose:
            return "lose";
        case FinishView::GoOn:
            return "goOn";
        case FinishView::Dead:
            return "dead";
        case FinishView::None:
            break;
    }
    return "none";
}

GameFinishLayer* GameFinishLayer::create() {
    return gb::createAutoreleased<GameFinishLayer>();
}

bool GameFinishLayer::init() {
    if (!gb::LayerColor::init(gb::Color4B(0, 0, 0, 200), 0, 0)) return false;
    PopupFrame frame = addPopupFrame(this);
    m_container = frame.container;
    m_widgetGroup = frame.widgetGroup;
    // The neighbours of an earlier result are stale.
    if (Navigator* nav = Navigator::active()) nav->forgetNeighbours();
    return true;
}

GameFinishLayer::~GameFinishLayer() {
    gb::log("GameFinishLayer delete!!");
}

void GameFinishLayer::display() {
    playPopupOpening(this, m_widgetGroup);
}

void GameFinishLayer::playRemoveAnim() {
    // A second call, or one after removeNow(), does nothing, so the closing starts once. Setting
    // the flag first also stops taps and countdown ticks while the closing plays.
    if (m_closing) return;
    m_closing = true;
    unschedule("counter");
    // The win view's waiting sounds, ribbon and guide are actions on this node and are dropped
    // here. This comes before the closing starts, so it cannot cut that off.
    stopAllActions();
    playPopupClosing(this, m_widgetGroup, [this] { removeFromParent(); });
}

void GameFinishLayer::removeNow() {
    m_closing = true;
    unschedule("counter");
    // Leaving the parent may drop the last reference. The extra one taken here is given back when
    // the autorelease pool drains, so handlers can still read members such as m_playedLevel after
    // this call.
    retain();
    autorelease();
    removeFromParent();
}

bool GameFinishLayer::acceptTap(int event, const char* sound) {
    // Accepting a tap does not set m_closing; the handler has to close the popup to shut out a
    // second tap. upgradeCallback() leaves it open, so its button can be used again.
    if (event != static_cast<int>(gb::TouchEventType::Ended) || m_closing) return false;
    wmGameSound::getInst()->playEffect(sound);
    return true;
}

bool GameFinishLayer::isTopPopup() const {
    return isTopOfScene(this);
}

bool GameFinishLayer::onTouchBegan(gb::Touch*) {
    // Claims every touch that reaches it, so nothing under the popup reacts.
    return isTopPopup();
}

void GameFinishLayer::setTutorial(const TutorialData& tutorial) {
    m_hasTutorial = true;
    m_tutorial = tutorial;
}

LevelCalls GameFinishLayer::level() const {
    // Calls set by setLevelCalls() win. Otherwise the running level is looked up anew each time,
    // and without a navigator the result is an empty LevelCalls, so callers test each function
    // before calling it.
    if (m_hasLevel) return m_level;
    Navigator* nav = Navigator::active();
    return nav ? nav->runningLevelCalls() : LevelCalls();
}

gb::Widget* GameFinishLayer::findWidget(const char* name) const {
    // Views that were not loaded are null and skipped. A view's own name counts as a match too,
    // and the first hit in this order is returned.
    for (gb::Widget* view : {m_winView, m_loseView, m_goOnView, m_deadView})
        if (view)
            if (gb::Widget* hit = view->getName() == name ? view : view->findByName(name))
                return hit;
    return nullptr;
}

void GameFinishLayer::hookButton(const char* name,
                                 void (GameFinishLayer::*handler)(gb::Ref*, int)) {
    gb::Widget* button = findWidget(name);
    if (!button) {
        gb::log("GameFinishLayer: no button %s", name);
        return;
    }
    button->addTouchEventListener(
        [this, handler](gb::Ref* sender, int event) { (this->*handler)(sender, event); });
}

void GameFinishLayer::menuCallback(gb::Ref*, int event) {
    if (!acceptTap(event, kClickSound)) return;
    removeNow();
    returnToMap();
}

void GameFinishLayer::shopCallback(gb::Ref*, int event) {
    if (!acceptTap(event, kClickSound)) return;
    gb::log("shopCallback");
    removeNow();
    returnToMap();
}

void GameFinishLayer::restartCallback(gb::Ref*, int event) {
    if (!acceptTap(event, kClickSound)) return;
    removeNow();
    // The map opens the same level index again, so a loss on index 4 leads back to index 4.
    returnToMap(m_playedLevel);
}

void GameFinishLayer::nextCallback(gb::Ref*, int event) {
    if (!acceptTap(event, kStartSound)) return;
    removeNow();
    // With level 6 played and 7 the highest, the map takes over the step to 7. With 12 the
    // highest, level 7 is opened directly.
    if (maxLevel() == m_playedLevel + 1) {
        // The map plays the unlock of the new level and opens it itself.
        GlobalData::isShowNextStep = true;
        returnToMap();
    } else {
        // The flag is static and outlives the popup, so both branches write it; otherwise a true
        // from an earlier win would remain.
        GlobalData::isShowNextStep = false;
        // After the last level there is no next one, so the limit opens the last level again.
        returnToMap(std::min(m_playedLevel + 1, kLastLevel));
    }
}

void GameFinishLayer::upgradeCallback(gb::Ref*, int event) {
    if (!acceptTap(event, kClickSound)) return;
    // The selection is stored before the shop is opened, so it is already in place when the shop
    // comes up over this popup.
    GlobalData::getSingleton().setSelectedAnimal(ANIMAL_CAT, SUIT_FIRST);
    if (Navigator* nav = Navigator::active()) nav->openShop(SHOP_VIEW_SUIT, 0, -1);
}

void GameFinishLayer::showAdCallback(gb::Ref*, int event) {
    if (!acceptTap(event, kClickSound)) return;
    GlobalData::isPageAdLoaded = false;
}

Json::Value GameFinishLayer::dumpState() const {
    Json::Value out(Json::objectValue);
    out["view"] = finishViewName(m_view);
    bool counting = m_view == FinishView::GoOn || m_view == FinishView::Dead;
    // A default Json::Value is null, which keeps "no countdown" apart from a countdown that stands
    // at 0. Stars and score are likewise null until setData() has run.
    out["seconds"] = counting ? Json::Value(m_secondsLeft) : Json::Value();
    out["stars"] = m_hasResult ? Json::Value(m_starsEarned) : Json::Value();
    out["score"] = m_hasResult ? Json::Value(m_score) : Json::Value();
    out["gold"] = m_goldPaid;
    return out;
}

void GameFinishLayer::onEnter() {
    gb::LayerColor::onEnter();
    s_dumped = this;
    // The callback captures no popup and reads s_dumped when the dump is made, so it follows
    // whichever popup entered last.
    gb::StateDump::addSection("finish",
                              [] { return s_dumped ? s_dumped->dumpState() : Json::Value(); });
}

void GameFinishLayer::onExit() {
    // A newer popup may have taken the member over already.
    if (s_dumped == this) {
        gb::StateDump::removeSection("finish");
        s_dumped = nullptr;
    }
    gb::LayerColor::onExit();
}

void GameFinishLayer::signCallback(gb::Ref*, int event) {
    clickOnly(event);
}
void GameFinishLayer::leaderboardCallback(gb::Ref*, int event) {
    clickOnly(event);
}
void GameFinishLayer::achievementCallback(gb::Ref*, int event) {
    clickOnly(event);
}
void GameFinishLayer::shareCallback(gb::Ref*, int event) {
    clickOnly(event);
}
