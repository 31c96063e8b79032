/*
 * Builds the shop popup from one layout, dresses it as the suit or the pre-level page, and closes
 * it again. display() stores the level, then showShop() loads the layout, hooks the buttons and
 * fills the page, in that order because each step uses what the one before set up. While the
 * pre-level page is open, update() keeps matching the touchable widgets to the guide in progress.
 * Closing stops all timers and actions first, then shrinks the popup, posts a notification and
 * removes the layer.
 */
#include "screens/shop/ShoopLayer.h"

#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "screens/popups/PopupLayer.h"
#include "common/PopupTags.h"
#include "screens/shop/PreLevelTouchRules.h"
#include "screens/shop/ShopStateDump.h"
#include "screens/shop/ShopTexts.h"
#include "common/Navigator.h"
#include "common/kbUtil.h"
#include "common/wmAutoFitControl.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/platform/StateDump.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/UIPageView.h"
#include "engine/ui/UITextWidget.h"

ShoopLayer* ShoopLayer::shopInstance = nullptr;

namespace {
const float kSecondPanelY = 38.0f;
const int kLionIntroGuide = 47;
const int kCatIntroGuide = 48;

int maxLevel() {
    Navigator* nav = Navigator::active();
    GameConfig* config = nav ? nav->currentConfig() : nullptr;
    return config ? config->getMaxLevel() : 0;
}

// 0 means no guide is showing, and also that there is no navigator.
int guidingId() {
    Navigator* nav = Navigator::active();
    return nav ? nav->shownGuideId() : 0;
}

// Shows a screen guide once: records missing from the tutorial file show nothing.
void showGuideOnce(int guideId) {
    GlobalData& profile = GlobalData::getSingleton();
    Navigator* nav = Navigator::active();
    GameConfig* config = GameConfig::getInst();
    // Leaving before the guide is marked as shown keeps it available for a later visit when the
    // navigator or config is absent.
    if (profile.isGuideShown(guideId) || !nav || !config) return;
    nav->openGuide(config->getALevelTutorialData(guideId));
    profile.setGuideShown(guideId);
}
}  // namespace

ShoopLayer* ShoopLayer::create() {
    return gb::createAutoreleased<ShoopLayer>();
}

bool ShoopLayer::init() {
    if (!gb::LayerColor::init(gb::Color4B(0, 0, 0, 200), 0.f, 0.f)) return false;
    gb::ArmatureDataManager::getInstance()->addArmatureFile(kStartEffectFile);
    setKeypadEnabled(true);
    setTouchMode(gb::TouchMode::OneByOne);
    setTouchPriority(kPopupBlockerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    m_container = gb::Node::create();
    Navigator* nav = Navigator::active();
    // Without a navigator or a screen fit the container stays at the origin.
    if (wmAutoFitControl* fit = nav ? nav->screenFit() : nullptr)
        m_container->setPosition(fit->getScreenCenterOffset());
    addChild(m_container);
    m_widgetGroup = gb::UILayer::create();
    m_widgetGroup->setTouchPriority(kPopupWidgetPriority);
    m_container->addChild(m_widgetGroup);

    m_flyingPower = nullptr;
    m_previewArmature = nullptr;
    m_busy = false;
    m_animal = 0;
    m_previewSuit = 0;
    m_view = SHOP_VIEW_SUIT;
    m_level = 0;
    m_extra = 0;
    shopInstance = this;
    // The section's callback holds a plain pointer to this shop, so the destructor has to take the
    // section out again.
    gb::StateDump::addSection(ShopStateDump::kSection,
                              [this] { return ShopStateDump::describe(*this); });
    return true;
}

ShoopLayer::~ShoopLayer() {
    gb::ArmatureDataManager::getInstance()->removeArmatureFile(kStartEffectFile);
    gb::NotificationCenter::getInstance()->removeAllObservers(this);
    // If a newer shop has replaced this one, shopInstance and the dump section belong to it and
    // must outlive this destructor.
    if (shopInstance == this) {
        shopInstance = nullptr;
        gb::StateDump::removeSection(ShopStateDump::kSection);
    }
    gb::log("ShoopLayer delete!!");
}

bool ShoopLayer::onTouchBegan(gb::Touch*) {
    return true;
}

void ShoopLayer::display(ShopViewType view, int level, int extra) {
    // Both values must be set before showShop(), which prints the level and puts it in the start
    // button's tag.
    m_level = level;
    m_extra = extra;
    playPopupOpening(this, m_widgetGroup);
    showShop(view);
    scheduleUpdate();
}

void ShoopLayer::showShop(ShopViewType view) {
    m_view = view;
    // The preview goes before loadLayout() clears the widgets, so no pointer to it is carried into
    // the new page.
    removePreviewArmature();
    loadLayout();
    hookButtons();
    buildAnimalPages();
    if (m_view == SHOP_VIEW_PRELEVEL)
        showPreLevelPage();
    else
        showSuitPage();
    // Comes last because showPreLevelPage() may have switched m_animal to a newly unlocked one.
    setSuitCuttrenPageInfo(m_animal);
}

void ShoopLayer::loadLayout() {
    m_widgetGroup->clear();
    m_lockNote = nullptr;
    gb::Widget* layout = gb::UILayoutReader::load(ShopWidgets::kLayoutFile);
    m_widgets.bind(layout);
    if (!layout) return;
    // The layout is a design screen high; taller screens show it centred.
    float visibleHeight = gb::Director::getInstance()->getVisibleSize().height;
    // A 1000-point visible height with a 960-point layout gives y = 20.
    layout->setPositionY((visibleHeight - layout->getContentSize().height) / 2);
    m_widgetGroup->addWidget(layout);
    // Levels count from 0 inside and from 1 on screen: level 4 reads "5", while the start button's
    // tag becomes 104.
    if (m_widgets.levelLabel) m_widgets.levelLabel->setText(ShopTexts::number(m_level + 1));
    if (m_widgets.shine) kbUtil::rotateForever(m_widgets.shine);
}

void ShoopLayer::hookButtons() {
    const ShopWidgets& w = m_widgets;
    // Passes on every touch phase; the release test is left to the handler, as in closeCallback.
    auto onRelease = [this](gb::Widget* widget, void (ShoopLayer::*handler)(gb::Ref*, int)) {
        if (widget)
            widget->addTouchEventListener(
                [this, handler](gb::Ref* sender, int event) { (this->*handler)(sender, event); });
    };
    if (w.start) {
        kbUtil::jellyXAction(w.start, 0.6f, 1.06f);
        w.start->setTag(m_level + kLevelTagBase);
        if (gb::Armature* glow = gb::Armature::create("start")) {
            gb::Size size = w.start->getContentSize();
            glow->setPosition(size.width / 2, size.height / 2);
            glow->getAnimation()->play("start");
            w.start->addChild(glow);
        }
        onRelease(w.start, &ShoopLayer::starMissionCallback);
    }
    struct Arrow {
        gb::Widget* widget;
        int delta;
    };
    for (const Arrow& arrow : {Arrow{w.left, -1}, Arrow{w.right, 1}}) {
        if (!arrow.widget) continue;
        // Swings the arrow 10 points right and back each second; the two moves cancel out, so it
        // does not drift.
        arrow.widget->runAction(gb::RepeatForever::create(
            gb::Sequence::create(gb::MoveBy::create(0.5f, gb::Vec2(10, 0)),
                                 gb::MoveBy::create(0.5f, gb::Vec2(-10, 0)), nullptr)));
        // Copied to a local so that the listener keeps its own value after the loop's array is
        // gone.
        int delta = arrow.delta;
        arrow.widget->addTouchEventListener([this, delta](gb::Ref*, int event) {
            if (isRelease(event)) turnPage(delta);
        });
    }
    onRelease(w.close, &ShoopLayer::closeCallback);
    for (gb::Widget* suit : w.suitButton) kbUtil::jellyAction(suit, 0.5f, 0.86f, 0.92f);
    onRelease(w.suitButton[0], &ShoopLayer::suit1Callback);
    onRelease(w.suitButton[1], &ShoopLayer::suit2Callback);
    onRelease(w.suitTab, &ShoopLayer::suitTabCallback);
}

void ShoopLayer::showPreLevelPage() {
    const ShopWidgets& w = m_widgets;
    for (gb::Widget* shown : {w.levelTitle, w.flowers, w.vine}) setShown(shown, true);
    for (gb::Widget* hidden : {w.line, w.hat, w.newSuitRibbon}) setShown(hidden, false);
    if (w.secondPanel) w.secondPanel->setPositionY(kSecondPanelY);
    showTouchable(w.suitTab, false);
    showTouchable(w.start, true);
    // The half-second wait is a scheduled callback, so playRemoveAnim() cancels it if the shop
    // closes first.
    scheduleOnce([this](float) { showGuideView(); }, 0.5f, "showGuideView");
    introduceUnlockedAnimal();
}

void ShoopLayer::showSuitPage() {
    const ShopWidgets& w = m_widgets;
    for (gb::Widget* shown : {w.line, w.hat}) setShown(shown, true);
    for (gb::Widget* hidden : {w.levelTitle, w.flowers, w.vine}) setShown(hidden, false);
    // The panel sits at -38 here and at +38 on the pre-level page.
    if (w.secondPanel) w.secondPanel->setPositionY(-kSecondPanelY);
    showTouchable(w.suitTab, true);
    showTouchable(w.start, false);
}

// The level that just opened the lion or the cat shows that animal first.
void ShoopLayer::introduceUnlockedAnimal() {
    struct Intro {
        ANIMAL_KINDS animal;
        int guideId;
    };
    for (const Intro& intro :
         {Intro{ANIMAL_LION, kLionIntroGuide}, Intro{ANIMAL_CAT, kCatIntroGuide}}) {
        if (GlobalData::getAnimalOwn(intro.animal, SUIT_PLAIN)) continue;
        // The table holds a pair of entries per animal and the first is used here, so animal 1
        // reads index 2. The test is for equality: once the player's highest level moves past the
        // entry, the introduction no longer happens.
        if (maxLevel() != GlobalData::SuitUnlockLevel[intro.animal * 2]) continue;
        m_animal = intro.animal;
        if (m_widgets.animals) m_widgets.animals->scrollToPage(m_animal);
        // The page is turned on every visit that meets the conditions, but the guide opens only
        // the first time.
        showGuideOnce(intro.guideId);
        return;
    }
}

void ShoopLayer::showGuideView() {
    GameConfig* config = GameConfig::getInst();
    if (!config) return;
    for (int guideId : {PreLevelTouchRules::kSuitGuide, PreLevelTouchRules::kStartGuide}) {
        TutorialData record = config->getALevelTutorialData(guideId);
        // A record with Level 5 matches when the highest level is 4.
        if (!record.isEmpty() && record.Level == maxLevel() + 1) showGuideOnce(guideId);
    }
}

// Runs each frame from display() until playRemoveAnim(), so a guide opening or ending, or a change
// of m_busy, takes effect without anyone reporting it. Touch states set elsewhere for these
// widgets are overwritten on the next frame.
void ShoopLayer::update(float) {
    if (m_view == SHOP_VIEW_PRELEVEL) applyGuideTouchRules();
}

void ShoopLayer::applyGuideTouchRules() {
    const ShopWidgets& w = m_widgets;
    PreLevelTouchRules rules =
        PreLevelTouchRules::forGuide(guidingId(), m_busy, w.start && w.start->isVisible());
    setTouchable(w.close, rules.close);
    setTouchable(w.animals, rules.pagesAndArrows);
    for (gb::Widget* arrow : {w.left, w.right})
        setTouchable(arrow, rules.pagesAndArrows && arrow && arrow->isVisible());
    // Suit 1 is only ever switched off here; otherwise the state given to it elsewhere stands.
    if (!rules.keepSuit1) setTouchable(w.suitButton[0], false);
    setTouchable(w.suitButton[1], rules.suit2);
    setTouchable(w.start, rules.start);
}

// Covers the layer's own actions as well as those of the widget group, where the closing animation
// runs.
bool ShoopLayer::isAnimating() const {
    return getNumberOfRunningActions() > 0 || m_widgetGroup->getNumberOfRunningActions() > 0;
}

void ShoopLayer::closeCallback(gb::Ref*, int event) {
    if (!isRelease(event)) return;
    keyBackClicked();
}

void ShoopLayer::keyBackClicked() {
    wmGameSound::getInst()->playEffect(ShopTexts::kClickSound);
    // The click is heard even when closing is refused. A guide in progress keeps the shop open,
    // and a running animation blocks a second closing.
    if (guidingId() != 0 || isAnimating()) return;
    playRemoveAnim();
}

void ShoopLayer::playRemoveAnim() {
    if (m_flyingPower) {
        m_flyingPower->removeFromParent();
        m_flyingPower = nullptr;
    }
    m_busy = false;
    // Timers stop before the animation starts, so neither the touch rules nor a delayed guide can
    // act on a closing shop.
    unscheduleUpdate();
    unscheduleAllCallbacks();
    stopAllActions();
    setColor(gb::Color3B(0, 0, 0));
    setOpacity(0);
    runAction(gb::FadeOut::create(0.1f));
    m_widgetGroup->stopAllActions();
    // Removal is the last step of the sequence, so the layer stays alive until the group has
    // shrunk to a fifth and been hidden.
    m_widgetGroup->runAction(
        gb::Sequence::create(gb::ScaleTo::create(0.1f, 0.2f), gb::Hide::create(),
                             gb::CallFunc::create([this] { removeAnimEnd(); }), nullptr));
}

void ShoopLayer::removeAnimEnd() {
    // Posted before the removal, so observers run while the shop still exists; removeFromParent()
    // may destroy it and has to stay last.
    gb::NotificationCenter::getInstance()->postNotification("DidShopViewRemoveNotification");
    gb::log("ShoopLayer::removeAnimEnd");
    removeFromParent();
}
