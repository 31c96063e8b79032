#pragma once
// The application controller: creates the configuration, owns the screen
// fitting, builds the level map and level scenes and switches between them, and
// adds, finds and removes every popup of the running scene by its fixed tag.
// Screens reach it through getInst(); none of them builds scenes or popups.
#include <memory>
#include <vector>

#include "screens/popups/PopupTags.h"
#include "screens/shop/ShoopLayer.h"
#include "profile/TutorialData.h"
#include "services/kbGameJaveCallbackInterface.h"
#include "profile/ldPlayer.h"

namespace gb {
class Layer;
class Node;
class Scene;
}  // namespace gb

class GuideLayer;
class NewPropOwnedLayer;
class SettingLayer;
class ShoopLayer;
class kbConfig;
class kbFinishLayer;
class kbGameLayer;
class kbPauseLayer;
class wmAutoFitControl;

class kbMainControl : public kbGameJaveCallbackInterface {
  public:
    static kbMainControl* getInst();
    static void setInst(kbMainControl* control);

    kbMainControl();
    ~kbMainControl() override;

    int onJavaCall(int kind, int value, int extra) override;
    int onJavaCallLeaderBoard(const char* name, const char* picture, const char* score,
                              const char* extra, int isMe) override;

    virtual void init();
    virtual void start();
    virtual std::unique_ptr<kbConfig> createConfig() = 0;
    virtual gb::Scene* createStartScene() = 0;
    virtual gb::Scene* createGameScene() = 0;
    virtual kbPauseLayer* createPauseLayer();
    virtual kbFinishLayer* createFinishLayer();
    virtual ShoopLayer* createShoopLayer();
    virtual GuideLayer* createGuideLayer();
    virtual NewPropOwnedLayer* createNewPropOwnedLayer();
    virtual SettingLayer* createSettingLayer();

    void toStartScene();
    void toGameScene();

    kbGameLayer* getGameLayer() const { return m_gameLayer; }
    kbConfig* getConfig() const { return m_config.get(); }
    wmAutoFitControl* getAutoFit() const { return m_autoFit.get(); }

    kbPauseLayer* addPauseLayer();
    void removePauseLayer();
    kbFinishLayer* addFinishLayer();
    void removeFinishLayer();
    GuideLayer* addGuideLayer(TutorialData data);
    GuideLayer* getGuideLayer() const;
    int getGuidingId() const;
    ShoopLayer* addShoopLayer(ShopViewType view, int a, int b);
    ShoopLayer* getShoopLayer() const;
    SettingLayer* addSettingLayer();
    NewPropOwnedLayer* addNewPropOwnedLayer(TutorialData data);

    bool isShowingOtherView() const;
    bool isShowingView(int tag) const;

    const std::vector<std::unique_ptr<ldPlayer>>& getAroundPlayers() const {
        return m_aroundPlayers;
    }
    void clearAroundPlayers();

  protected:
    // The running scene's child with the tag, or null (also with no scene).
    gb::Node* runningChild(int tag) const;
    // Adds to the running scene; false when there is none.
    bool addToRunningScene(gb::Node* popup, int z, int tag) const;

    kbGameLayer* m_gameLayer = nullptr;  // owned by its scene
    std::unique_ptr<kbConfig> m_config;
    std::unique_ptr<wmAutoFitControl> m_autoFit;
    std::vector<std::unique_ptr<ldPlayer>> m_aroundPlayers;
};
