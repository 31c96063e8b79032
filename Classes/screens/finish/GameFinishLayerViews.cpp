// The four views of the level-end popup: their layouts, buttons and fixed art.
#include <initializer_list>
#include <vector>

#include "screens/finish/FinishViewKit.h"
#include "profile/GlobalData.h"
#include "profile/PriceTable.h"
#include "screens/finish/GameFinishLayer.h"
#include "common/ShortScreenFit.h"
#include "common/kbUtil.h"
#include "profile/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"

namespace {
const char* const kWinLayout = "shengliUi/shengliUi.ExportJson";
const char* const kLoseLayout = "shibaituijianUi/shibaituijianUi_lose.ExportJson";
const char* const kContinueLayout = "hitDeadBubbleUI/hitDeadBubbleUI.ExportJson";

// What tells the two continue offers apart.
struct ContinueArt {
    // The handler that the shared button "Button_dead_revive" calls for this offer.
    void (GameFinishLayer::*revive)(gb::Ref*, int);
    // The price that is displayed. The charge is made by the wallet from the Item in
    // payForContinue(), so both have to come to the same amount.
    int price;
    const char* icon;
    const char* info;
    const char* title;
};
const ContinueArt kGoOnArt{&GameFinishLayer::addBubbleGoOnCallback, PriceTable::kContinueMovesGold,
                           "jiashipaopaotubiao.png", "yongyougengduopaopao.png",
                           "shibaituijianjixuziti.png"};
const ContinueArt kDeadArt{&GameFinishLayer::reviveCallback, PriceTable::kReviveGold,
                           "siwangpaopaopaopao.png", "buxiaoxinbeisiwangpaopaojizhongleziti.png",
                           "siwangpaopaofuhuoziti.png"};

void showFrame(gb::Widget* widget, const char* frame) {
    // A missing widget or one that is no image view keeps its layout art.
    if (auto* image = dynamic_cast<gb::UIImageView*>(widget)) image->loadTexture(frame, true);
}
}  // namespace

// The caller has to store the returned root in the view's own member before using findWidget() or
// hookButton(), because those search the members. m_view changes only on success, so a layout that
// fails to load leaves the previous view name in the dump.
gb::Widget* GameFinishLayer::loadView(const char* layout, FinishView view) {
    gb::Widget* root = gb::UILayoutReader::load(layout);
    if (!root) {
        gb::log("GameFinishLayer: the view %s did not load", finishViewName(view));
        return nullptr;
    }
    m_widgetGroup->addWidget(root);
    m_view = view;
    return root;
}

// Shared by the win and the lose view, and called after their root is stored so that the button
// can be found.
void GameFinishLayer::hookGetGoldButton() {
    m_getGoldButton = findWidget("Button_getGold");
    if (!m_getGoldButton) return;
    // The button shows only while the page ad flag is set at loading time; a later change of the
    // flag does not update it.
    m_getGoldButton->setVisible(GlobalData::isPageAdLoaded);
    kbUtil::popAction(m_getGoldButton, 1.1f, 0.5f);
    hookButton("Button_getGold", &GameFinishLayer::showAdCallback);
}

void GameFinishLayer::loadWinView() {
    m_winView = loadView(kWinLayout, FinishView::Win);
    if (!m_winView) return;
    m_addPowerImage = findWidget("Image_add_power");
    m_addPowerNum = findWidget("BitmapLabel_addPower_num");
    // Both stay hidden until playPowerReward() knows whether the level gives a power.
    for (gb::Widget* hidden : {m_addPowerImage, m_addPowerNum})
        if (hidden) hidden->setVisible(false);
    hookButton("Button_xiayiguantubiaoanniu", &GameFinishLayer::nextCallback);
    hookButton("Button_win_back", &GameFinishLayer::menuCallback);
    hookButton("Button_shangdiantubiao", &GameFinishLayer::shopCallback);
    hookGetGoldButton();
    if (gb::Widget* rays = findWidget("Image_shenglijiemianguangyuan")) {
        // Puts the turning rays behind their siblings, so they do not cover the panel or its text.
        rays->setLocalZOrder(-100);
        kbUtil::rotateForever(rays);
    }
    // These pointers are kept for the result, which setData() plays later, so the win view has to
    // be loaded before that call. Those the layout lacks stay null and are tested or passed over
    // there.
    m_scoreAddLabel = findWidget("BitmapLabel_socreAdd_percentage");
    m_goldAddLabel = findWidget("BitmapLabel_goldAdd_percentage");
    m_bestScoreLabel = findWidget("BitmapLabel_win_best_score");
    m_panel = findWidget("Image_dikuang");
    m_middleStar = findWidget("star_big_1");
    keepOnScreen(m_winView, {"Image_win_panel_back", "Image_win_title", "Button_getGold"});
}

void GameFinishLayer::keepOnScreen(gb::Widget* view, std::initializer_list<const char*> parts) {
    // What is named must show whole on a short screen; the art around it (the
    // win view's rays) may be cut.
    std::vector<const gb::Node*> nodes;
    // A name that the view lacks goes into the list as null.
    for (const char* name : parts) nodes.push_back(findWidget(name));
    GameConfig* config = GameConfig::getInst();
    // Without a config the design height is taken to be 800.
    fitPartOnShortScreen(view, boxInLayout(view, nodes),
                         config ? config->getDefaultHeight() : 800.0f);
}

void GameFinishLayer::loadLoseView() {
    m_loseView = loadView(kLoseLayout, FinishView::Lose);
    if (!m_loseView) return;
    // Filled by setData() with the level number; the win view leaves this member null.
    m_levelLabel = findWidget("AtlasLabel_lose_level");
    hookButton("Button__lose_back", &GameFinishLayer::menuCallback);
    hookButton("Button_lose_restar", &GameFinishLayer::restartCallback);
    hookButton("Button_shangdiananniu", &GameFinishLayer::shopCallback);
    hookGetGoldButton();
    if (gb::Widget* upgrade = findWidget("Button_upgrade")) {
        hookButton("Button_upgrade", &GameFinishLayer::upgradeCallback);
        // Once the second cat suit is owned there is nothing to offer here. Touch is turned off
        // along with the drawing, so that no tap reaches the hidden button.
        if (GlobalData::getAnimalOwn(ANIMAL_CAT, SUIT_SECOND)) {
            upgrade->setVisible(false);
            upgrade->setTouchEnabled(false);
        }
    }
    keepOnScreen(m_loseView, {"Image_lose_panel", "Image_lose_title", "Button_getGold"});
    if (gb::Widget* light = findWidget("Image_lose_light"))
        FinishViewKit::playArmature(light, "lose", "lose_penguin",
                                    FinishViewKit::fromAnchor(light, 0, -100), 0.6f, 10);
}

void GameFinishLayer::loadGoOnView() {
    loadContinueView(FinishView::GoOn);
}

void GameFinishLayer::loadDeadBubbleHittedView() {
    loadContinueView(FinishView::Dead);
}

void GameFinishLayer::loadContinueView(FinishView view) {
    gb::Widget* root = loadView(kContinueLayout, view);
    // A failed load ends here, before the countdown is scheduled, so no hidden timer can end the
    // level.
    if (!root) return;
    (view == FinishView::GoOn ? m_goOnView : m_deadView) = root;
    // The two callers pass GoOn or Dead, so whatever is not GoOn takes the revival art.
    const ContinueArt& art = view == FinishView::GoOn ? kGoOnArt : kDeadArt;
    hookButton("Button_dead_revive", art.revive);
    m_costLabel = findWidget("BitmapLabel_dead_revive_cost");
    FinishViewKit::setText(m_costLabel, std::to_string(art.price));
    showFrame(findWidget("Image_dead_icon"), art.icon);
    showFrame(findWidget("Image_dead_info"), art.info);
    showFrame(findWidget("Image_dead_title"), art.title);

    // Set before the label and the timer use it: the view shows 10 for the first second, and
    // counter() takes it down from there.
    m_secondsLeft = kContinueSeconds;
    m_counterLabel = findWidget("AtlasLabel_dead_counter");
    FinishViewKit::setText(m_counterLabel, std::to_string(m_secondsLeft));
    hookButton("Button_close", &GameFinishLayer::closeGoOnCallback);
    // The close button is among the parts kept whole, so the offer can still be declined on a
    // short screen.
    keepOnScreen(root, {"Image_dead_panel", "Image_dead_title", "Button_close"});
    if (gb::Widget* place = findWidget("Panel_animation_place"))
        FinishViewKit::playArmature(place, "qie", "die_popo_back",
                                    gb::Vec2(place->getContentSize().width / 2, 72), 0.8f, 10);
    // playRemoveAnim() and removeNow() stop the countdown by this same key, so the three strings
    // have to stay equal.
    schedule([this](float dt) { counter(dt); }, 1.0f, "counter");
}
