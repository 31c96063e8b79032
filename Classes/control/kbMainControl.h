#pragma once
// The application controller: creates the configuration, owns the screen
// fitting, builds the level map and level scenes and switches between them, and
// adds, finds and removes every popup of the running scene by its fixed tag.
// Screens, guides and the level reach it only through the Navigator it fills
// (common/Navigator.h); none of them builds scenes or popups.
#include <memory>
#include <vector>

#include "common/Navigator.h"
#include "profile/TutorialData.h"
#include "profile/ldPlayer.h"
#include "services/kbGameJaveCallbackInterface.h"

namespace gb {
class Node;
class Scene;
}  // namespace gb

class EditorSession;
class GuideLayer;
class NewPropOwnedLayer;
class SettingLayer;
class ShoopLayer;
class kbStartScene;
class GameConfig;
class GameFinishLayer;
class kbGameLayer;
class kbPauseLayer;
class wmAutoFitControl;

class kbMainControl : public kbGameJaveCallbackInterface {
  public:
    static kbMainControl* getInst();
    // Also makes its navigator the active one (none with null).
    static void setInst(kbMainControl* control);

    kbMainControl();
    ~kbMainControl() override;

    int onJavaCall(int kind, int value, int extra) override;
    int onJavaCallLeaderBoard(const char* name, const char* picture, const char* score,
                              const char* extra, int isMe) override;

    void init();
    void start();
    // The creation points stay virtual: tests put stand-ins in their place.
    virtual std::unique_ptr<GameConfig> createConfig();
    virtual gb::Scene* createStartScene();
    virtual gb::Scene* createGameScene();
    virtual kbGameLayer* createGameLayer();
    kbStartScene* createStartLayer();
    kbPauseLayer* createPauseLayer();
    GameFinishLayer* createFinishLayer();
    ShoopLayer* createShoopLayer();
    GuideLayer* createGuideLayer();
    NewPropOwnedLayer* createNewPropOwnedLayer();
    SettingLayer* createSettingLayer();

    // The screen fitting for the configuration's design size (the director's
    // own without a configuration).
    void fitScreen();

    void toStartScene();
    // False (logged) when the current level cannot be played; the scene stays.
    bool toGameScene();
    // The editor at level `number`, keeping the session when it is that level's.
    void toEditorScene(int number);
    // The edited board played in the level scene; leaving it returns to the editor.
    void toEditorTrial();
    EditorSession* getEditorSession() const { return m_editor.get(); }

    kbGameLayer* getGameLayer() const { return m_gameLayer; }
    gb::Scene* getGameScene() const { return m_gameScene; }
    GameConfig* getConfig() const { return m_config.get(); }
    wmAutoFitControl* getAutoFit() const { return m_autoFit.get(); }

    kbPauseLayer* addPauseLayer();
    void removePauseLayer();
    GameFinishLayer* addFinishLayer();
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

    // The neighbours kept at once, and the length kept of each of their texts.
    static constexpr size_t kMaxAroundPlayers = 100;
    static constexpr size_t kMaxLeaderBoardText = 512;
    const std::vector<std::unique_ptr<ldPlayer>>& getAroundPlayers() const {
        return m_aroundPlayers;
    }
    void clearAroundPlayers();

  protected:
    // Adds to the running scene; false when there is none.
    bool addToRunningScene(gb::Node* popup, int z, int tag) const;
    // The level-end popup the level asks for, with its view and result.
    bool showLevelEnd(const LevelEndRequest& request);
    void fillNavigator();

    kbGameLayer* m_gameLayer = nullptr;  // owned by its scene
    std::unique_ptr<GameConfig> m_config;
    std::unique_ptr<wmAutoFitControl> m_autoFit;
    std::vector<std::unique_ptr<ldPlayer>> m_aroundPlayers;
    size_t m_droppedNeighbours = 0;    // since the list was last cleared
    gb::Scene* m_gameScene = nullptr;  // owned by the director
    Navigator m_navigator;
    // Shared with the editor's screen while it runs.
    std::shared_ptr<EditorSession> m_editor;

  private:
    gb::Scene* createEditorScene();
    // Where a level's way back to the map leads: the editor after a trial.
    bool leaveTrial();
};
