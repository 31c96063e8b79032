#pragma once
// Holds widget trees, routes touches to them and updates them every frame.
// It takes a touch (and hides it from receivers behind it) only when the touch
// starts on a touch-enabled widget, so a game layer below still gets the rest.
#include <map>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace gb {

class UILayer : public Layer {
  public:
    static UILayer* create();
    bool init() override;
    ~UILayer() override;

    void addWidget(Widget* widget, int localZOrder = 0);
    void removeWidget(Widget* widget);
    void clear();
    Widget* getWidgetByName(const std::string& name) const;
    Widget* getWidgetByTag(int tag) const;

    // The topmost widget that would take a touch at this world point.
    Widget* widgetAt(const Vec2& worldPoint) const;

    void update(float dt) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    std::string getDescription() const override { return "UILayer"; }

  private:
    struct Tracked {
        Widget* target = nullptr;         // retained
        std::vector<Widget*> containers;  // retained, innermost first
    };
    void finish(Touch* touch, bool cancelled);
    static void releaseTracked(Tracked& tracked);

    Node* root_ = nullptr;  // retained; parent of the added trees
    std::map<int, Tracked> touches_;
};

}  // namespace gb
