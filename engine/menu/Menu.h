#pragma once
// A layer of menu items taking single touches at its own priority (default -128, ahead
// of ordinary layers) and swallowing the ones that land on an item. A new menu sits at
// the centre of the visible area; items are positioned relative to it.
#include <vector>

#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"

namespace gb {

class Menu : public Layer {
  public:
    static constexpr int kDefaultTouchPriority = -128;

    // Autoreleased; the list ends with nullptr.
    static Menu* create(MenuItem* item = nullptr, ...);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init(const std::vector<MenuItem*>& items);
    bool init() override { return init({}); }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void onExit() override;
    std::string getDescription() const override { return "Menu"; }

  private:
    MenuItem* itemAt(const Vec2& location) const;
    void clearSelection();

    MenuItem* m_selected = nullptr;  // not retained: cleared when the item leaves
    bool m_enabled = true;
};

}  // namespace gb
