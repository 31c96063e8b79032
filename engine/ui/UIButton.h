#pragma once
// A button with normal, pressed and disabled looks. Dimmed (not bright) shows
// the disabled look; the pressed look follows the finger while it is down.
// Listeners get began, moved, and at the end either ended ("released") when
// the finger lifts on the button or cancelled when it lifts elsewhere.
#include "engine/ui/LayoutData.h"
#include "engine/ui/Widget.h"

namespace gb {

class UIButton : public Widget {
  public:
    enum class Look { Normal, Pressed, Disabled };

    static UIButton* create();
    bool init() override;

    // Empty pressed or disabled names reuse the normal image.
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, bool isFrame = false);
    void loadTextureNormal(const std::string& name, bool isFrame = false);
    void loadTexturePressed(const std::string& name, bool isFrame = false);
    void loadTextureDisabled(const std::string& name, bool isFrame = false);

    // An optional caption centred on the button, in a system font.
    void setTitle(const std::string& text, const std::string& fontName, float fontSize);
    const std::string& getTitleText() const { return titleText_; }

    void setBright(bool bright) override;
    Look getCurrentLook() const;
    Node* getLookNode(Look look) const { return looks_[static_cast<int>(look)]; }

    void setContentSize(const Size& size) override;
    std::string getDescription() const override { return "UIButton"; }

  protected:
    void onPressStateChanged() override { showLook(); }

  private:
    void loadLook(Look look, const std::string& name, bool isFrame);
    void showLook();
    void placeLooks();

    Node* looks_[3] = {nullptr, nullptr, nullptr};
    Node* title_ = nullptr;
    std::string titleText_;
    bool sizeSet_ = false;
};

}  // namespace gb
