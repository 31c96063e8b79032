#pragma once
// The title and loading screen. At launch it loads the animations and sprite
// sheets the game needs behind a filling bar, builds the first level-map scene
// in advance and enters it on a tap. The map's back key shows it again over the
// map; then a tap goes back to that map. Its own back key asks the host to exit.
#include "engine/scene/Layer.h"

namespace gb {
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
class Widget;
}  // namespace gb

class kbLoadingLayer : public gb::Layer {
  public:
    static kbLoadingLayer* create();
    bool init() override;
    ~kbLoadingLayer() override;

    // Shows the screen; always true.
    bool start();
    void loadedDone();
    void enterMainScene(gb::Ref* sender, int event);
    void moreGameCall(gb::Ref* sender, int event);
    void helpGameCall(gb::Ref* sender, int event);
    void aboutGameCall(gb::Ref* sender, int event);
    virtual void keyBackClicked();
    void onBackKey() override { keyBackClicked(); }

    bool isLoaded() const { return m_loaded; }

    bool onTouchBegan(gb::Touch* touch) override;
    void onTouchEnded(gb::Touch* touch) override;
    // Confirm or Fire is the tap anywhere that enters the map.
    bool onGameKey(gb::Key key, gb::KeyPhase phase) override;
    void update(float dt) override;

  private:
    void buildArt();
    void loadResources();
    void startFilling();
    void hookMenuButtons();
    void coverVisibleWindow();
    gb::Widget* findWidget(const char* name) const;
    void loadGuideUIDone();
    void playOpening();
    void playRolo1();
    void playRolo2();
    void playLogo();

    gb::Widget* m_root = nullptr;
    gb::ProgressTimer* m_progress = nullptr;
    gb::Sprite* m_progressFrame = nullptr;
    gb::Widget* m_imageCat = nullptr;
    gb::Widget* m_imagePenguin = nullptr;
    gb::Widget* m_imageLion = nullptr;
    gb::Widget* m_loginButton = nullptr;
    gb::Sprite* m_pet = nullptr;
    gb::Scene* m_preparedScene = nullptr;  // retained until entered
    gb::Sprite* m_tapPrompt = nullptr;
    int m_loadStep = 0;
    bool m_loaded = false;
};
