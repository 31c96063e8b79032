/*
 * Declares a panel that starts with no background and no clipping, so both have to be switched on.
 */
#pragma once
// A container widget, optionally filled with a colour or an image.
#include "engine/ui/LayoutData.h"
#include "engine/ui/Widget.h"

namespace gb {

class UIPanel : public Widget {
  public:
    static UIPanel* create();
    bool init() override;

    void setBackgroundColor(const Color3B& color, uint8_t opacity = 255);
    // Colour and opacity stay stored, but draw() paints nothing until setBackgroundColor() is
    // called again.
    void clearBackgroundColor() { hasBackground_ = false; }
    bool hasBackgroundColor() const { return hasBackground_; }
    void setBackgroundImage(const ImageRef& image);

    void setClippingEnabled(bool clipping) { clipping_ = clipping; }
    bool isClippingEnabled() const { return clipping_; }
    // The flag that crops the drawing also keeps outside touches from the children.
    bool clipsChildren() const override { return clipping_; }

    void setContentSize(const Size& size) override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;
    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override { return "UIPanel"; }

  private:
    bool hasBackground_ = false;
    Color3B backgroundColor_;
    uint8_t backgroundOpacity_ = 255;
    // Also a child of this panel; null while no image is set.
    Node* backgroundImage_ = nullptr;
    bool clipping_ = false;
};

}  // namespace gb
