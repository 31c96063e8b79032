#pragma once
// The frame the map's and the level's small popups share: a black colour layer
// that dims what lies under it, a container at the screen-centre offset holding
// the widget group with the popup's layout, and the back key. While it is the
// topmost popup of its scene it claims every touch, so nothing under it reacts;
// a popup added over it (a guide) gets the touches instead.
#include <functional>

#include "engine/scene/Layer.h"
#include "engine/ui/UILayer.h"

// No tagged sibling lies above `popup` on its scene.
bool isTopOfScene(const gb::Node* popup);

// The widget group of a popup: under a later popup (the shop, a guide) it
// takes no touches.
class PopupWidgetGroup : public gb::UILayer {
  public:
    static PopupWidgetGroup* create(const gb::Node* popup);
    bool onTouchBegan(gb::Touch* touch) override;

  private:
    const gb::Node* m_popup = nullptr;  // the group's parent's parent
};

struct PopupFrame {
    gb::Node* container = nullptr;
    PopupWidgetGroup* widgetGroup = nullptr;
};
// Adds to `popup` a container at the screen-centre offset holding its widget
// group; the popup itself then takes touches one by one, after its widgets and
// before the screen under it.
PopupFrame addPopupFrame(gb::Layer* popup);
// The opening every popup plays: the layer fades to 150 in 0.2 s while the widget
// group, hidden at scale 0.3, waits 0.1 s and bounces through 1.1 to 1.
void playPopupOpening(gb::Node* layer, gb::Node* widgetGroup);
// The closing: the layer fades out in 0.1 s while the widget group shrinks to
// 0.2 and hides; then `done`.
void playPopupClosing(gb::Node* layer, gb::Node* widgetGroup, std::function<void()> done);

class PopupLayer : public gb::LayerColor {
  public:
    static constexpr const char* kClickSound = "res/music/ogg/Click.ogg";

    bool init() override;
    void onBackKey() override { keyBackClicked(); }
    virtual void keyBackClicked() {}

    bool onTouchBegan(gb::Touch* touch) override;
    bool isTopPopup() const { return isTopOfScene(this); }
    // The layer itself runs an action: its opening or closing fade.
    bool isAnimating() const { return getNumberOfRunningActions() > 0; }

    gb::Node* getContainer() const { return m_container; }
    gb::UILayer* getWidgetGroup() const { return m_widgetGroup; }
    gb::Widget* getRoot() const { return m_root; }
    gb::Widget* findWidget(const char* name) const;

  protected:
    // The class name its log lines carry.
    virtual const char* logName() const = 0;
    // Loads the layout into the widget group; false (logged) when it cannot be read.
    bool loadLayout(const char* file);
    // Wires a button's release to `handler`; a missing button is logged and skipped.
    template <class Popup>
    gb::Widget* hookButton(const char* name, void (Popup::*handler)(gb::Ref*, int)) {
        gb::Widget* button = findWidget(name);
        if (button)
            addReleaseListener(button, [this, handler](gb::Ref* sender, int event) {
                (static_cast<Popup*>(this)->*handler)(sender, event);
            });
        else
            logMissing(name);
        return button;
    }
    // Keeps the popup alive to the end of the running callback, then takes it off
    // its scene with its actions and timers.
    void removeNow();

    gb::Node* m_container = nullptr;
    PopupWidgetGroup* m_widgetGroup = nullptr;
    gb::Widget* m_root = nullptr;

  private:
    void addReleaseListener(gb::Widget* button, std::function<void(gb::Ref*, int)> listener);
    void logMissing(const char* name) const;
};
