#pragma once
// Items of a Menu. The menu selects an item while a finger is on it and activates it when
// the finger is lifted on it.
#include <functional>

#include "engine/scene/Node.h"

namespace gb {

class Sprite;

class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;

    bool init() override;
    void setCallback(Callback callback) { m_callback = std::move(callback); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }

    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    // Runs the callback when enabled.
    virtual void activate();
    // The touchable area in the parent's space.
    Rect rect() const { return getBoundingBox(); }
    std::string getDescription() const override { return "MenuItem"; }

  protected:
    virtual void updateImages() {}

  private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

// Shows the normal image, the selected one while pressed, and the disabled one (or the
// normal one) while disabled. The images become children of the item.
class MenuItemSprite : public MenuItem {
  public:
    // Autoreleased. `selected` and `disabled` may be null.
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);
    using MenuItem::init;

    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    std::string getDescription() const override { return "MenuItemSprite"; }

  protected:
    void updateImages() override;

  private:
    void adopt(Node* image);

    Node* m_normal = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace gb
