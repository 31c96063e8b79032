#pragma once
// The tutorial guide popup (tag 116). The controller adds it to the running
// scene and calls display() with the record to show: a picture panel, a title
// panel or only an arrow. The popup closes itself by the record's
// dismissMethod (GuideDismiss.h): a touch, a timeout, the notification of the
// action it asks for, or the back key; in a level, closing one of the
// level's own steps moves the game step on.
//
// The popup keeps its life, input, the timer and closing here; what it shows
// is GuideViews; GuideLayerFollowUps.cpp holds the steps that follow a closed
// one and what its removal posts; GuideStateDump.cpp the headless dump's
// "guide" member.
#include "guide/GuideDismiss.h"
#include "guide/GuideViews.h"
#include "profile/TutorialData.h"
#include "engine/scene/Layer.h"

namespace gb {
class Node;
class Sprite;
class UILayer;
class Widget;
}  // namespace gb

class GuideLayer : public gb::LayerColor {
  public:
    static GuideLayer* create();
    GuideLayer();
    ~GuideLayer() override;
    bool init() override;

    bool onTouchBegan(gb::Touch* touch) override;
    void onTouchMoved(gb::Touch*) override {}
    void onTouchEnded(gb::Touch*) override {}
    void onTouchCancelled(gb::Touch*) override {}
    virtual void keyBackClicked();
    void onBackKey() override { keyBackClicked(); }
    // Confirm, Fire and Up do what a touch does; while the popup keeps touches from the
    // screen, it keeps every key from it too.
    bool onGameKey(gb::Key key, gb::KeyPhase phase) override;
    virtual void display(TutorialData data);
    // No widget of the layouts calls it; the popup closes by its own rules.
    virtual void closeCallback(gb::Ref* sender, int event);

    const TutorialData& getData() const { return m_data; }
    bool canClose() const { return m_canClose; }
    float getShownTime() const { return m_shownTime; }
    gb::Sprite* getArrow() const { return m_views.arrow(); }
    // Where the arrow was placed; it bobs around this point.
    gb::Vec2 getArrowSpot() const { return m_views.arrowSpot(); }
    bool isClosing() const { return m_closing; }

    // A notification of the action the step asks for.
    void playRemoveAnim(gb::Ref* object);
    void closeGuide();

  private:
    void setCanClose();
    void updateTimeFuncN(gb::Node* node);
    void timeUpdate(float dt);
    void playSound();
    void showForceShootGuide();
    void showSuitBonusGuide();
    void removeAnimEnd();
    void registerTouch();

    gb::Node* m_root = nullptr;
    gb::UILayer* m_widgetLayer = nullptr;
    bool m_canClose = false;
    bool m_closing = false;
    float m_shownTime = 0.f;
    TutorialData m_data;
    GuideDismiss m_dismiss;
    GuideViews m_views;
};
