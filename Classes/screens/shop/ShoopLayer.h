#pragma once
// The shop popup (tag 117). One layout serves two pages: the suit page, where
// the player looks at the three animals and tries on and buys their suits, and
// the pre-level page, opened by the map for a chosen level, where the player
// also picks the animal and starts the level for 3 power.
//
// The members are spread over several files by concern: ShoopLayer.cpp (life,
// pages of the popup, closing, guides), ShoopLayerAnimals.cpp (the animal
// pages and what they show), ShoopLayerSuits.cpp (trying on, wearing and
// buying suits), ShoopLayerStart.cpp (the start flight into the level).
// The controller adds it to the running scene and calls display(); it closes
// itself with playRemoveAnim().
#include "common/Navigator.h"
#include "screens/shop/ShopWidgets.h"
#include "engine/scene/Layer.h"

namespace gb {
class Node;
class LabelTTF;
class UILayer;
}  // namespace gb

class ShoopLayer : public gb::LayerColor {
  public:
    static constexpr const char* kStartEffectFile = "res/effect_minssion/start/start.ExportJson";
    // The start button's tag is the level plus this; a page's tag is the
    // animal plus kPageTagBase and its animation's the animal plus kAnimalTagBase.
    static constexpr int kLevelTagBase = 100;
    static constexpr int kPageTagBase = 2000;
    static constexpr int kAnimalTagBase = 100;

    // The shop while it exists.
    static ShoopLayer* shopInstance;

    static ShoopLayer* create();
    bool init() override;
    ~ShoopLayer() override;

    virtual void keyBackClicked();
    void onBackKey() override { keyBackClicked(); }
    virtual void display(ShopViewType view, int level, int extra);
    virtual void closeCallback(gb::Ref* sender, int event);
    // Buys the suit on preview (no widget of the layout calls it).
    virtual void buyCallback(gb::Ref* sender, int event);

    void showShop(ShopViewType view);
    void playRemoveAnim();
    void update(float dt) override;
    // Claims what the shop's widgets leave, so nothing under the popup reacts.
    bool onTouchBegan(gb::Touch* touch) override;

    // The animal pages.
    void pageSuitViewEvent();
    void setSuitCuttrenPageInfo(int animal);
    void showSuitAttribute(int suit);
    void showSuitArmature(int suit);
    void turnPage(int delta);
    void showLockNote(int animal, bool owned);
    // The animal on display is not owned.
    bool isPageLocked() const;
    const gb::LabelTTF* lockNote() const { return m_lockNote; }

    // Suits.
    void suit1Callback(gb::Ref* sender, int event);
    void suit2Callback(gb::Ref* sender, int event);
    // The suits tab: back to the animal the player plays, in the suit it wears.
    void suitTabCallback(gb::Ref* sender, int event);
    void handleSuitClick(int animal);
    void buySuit();

    // The level start.
    void starMissionCallback(gb::Ref* sender, int event);
    void starGame();

    ShopViewType getView() const { return m_view; }
    int getLevel() const { return m_level; }
    int getAnimal() const { return m_animal; }
    int getPreviewSuit() const { return m_previewSuit; }
    bool isBusy() const { return m_busy; }
    const ShopWidgets& widgets() const { return m_widgets; }
    gb::Node* getPreviewArmature() const { return m_previewArmature; }
    gb::Node* getFlyingPower() const { return m_flyingPower; }
    // The start button's centre in design points from the bottom left of the
    // visible area (the form script touches use).
    gb::Vec2 startButtonCentre() const;

  private:
    void loadLayout();
    void hookButtons();
    void buildAnimalPages();
    void showPreLevelPage();
    void showSuitPage();
    void introduceUnlockedAnimal();
    void showGuideView();
    void removeAnimEnd();
    void applyGuideTouchRules();
    bool isAnimating() const;
    gb::Node* pageAnimal(int animal) const;
    void removePreviewArmature();
    void flyPowerToStart();
    // The level the start button was set up for.
    int startLevel() const;

    gb::Node* m_container = nullptr;
    gb::UILayer* m_widgetGroup = nullptr;
    gb::Node* m_flyingPower = nullptr;
    ShopWidgets m_widgets;
    gb::Node* m_previewArmature = nullptr;
    gb::LabelTTF* m_lockNote = nullptr;
    bool m_busy = false;
    int m_animal = 0;
    int m_previewSuit = 0;
    ShopViewType m_view = SHOP_VIEW_SUIT;
    int m_level = 0;
    int m_extra = 0;
};
