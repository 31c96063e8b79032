#pragma once
// Common ground of the label widgets: a text and one label node that shows it,
// rebuilt when the text or the font changes. The widget's size follows the
// label's.
#include <string>

#include "engine/ui/Widget.h"

namespace gb {

class UITextWidget : public Widget {
  public:
    void setText(const std::string& text);
    const std::string& getStringValue() const { return text_; }
    Node* getLabelNode() const { return labelNode_; }

  protected:
    // A new label node (autoreleased) for the current text, or nullptr.
    virtual Node* makeLabelNode() = 0;
    // Updates the existing node to the new text; false asks for a rebuild.
    virtual bool setLabelText(Node* label, const std::string& text) = 0;
    void rebuildLabel();
    // Changes the text without touching the label (a rebuild follows).
    void assignText(const std::string& text) { text_ = text; }

  private:
    std::string text_;
    Node* labelNode_ = nullptr;
};

// Bitmap-font label.
class UILabelBMFont : public UITextWidget {
  public:
    static UILabelBMFont* create();
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    std::string getDescription() const override { return "UILabelBMFont"; }

  protected:
    Node* makeLabelNode() override;
    bool setLabelText(Node* label, const std::string& text) override;

  private:
    std::string fntFile_;
};

// Label drawn from a character-map image of equal cells.
class UILabelAtlas : public UITextWidget {
  public:
    static UILabelAtlas* create();
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                     int itemHeight, char startChar);
    void setStringValue(const std::string& text) { setText(text); }
    std::string getDescription() const override { return "UILabelAtlas"; }

  protected:
    Node* makeLabelNode() override;
    bool setLabelText(Node* label, const std::string& text) override;

  private:
    std::string charMapFile_;
    int itemWidth_ = 0, itemHeight_ = 0;
    char startChar_ = ' ';
};

// Text in a system font.
class UILabel : public UITextWidget {
  public:
    static UILabel* create();
    void setFontName(const std::string& name);
    void setFontSize(float size);
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    std::string getDescription() const override { return "UILabel"; }

  protected:
    Node* makeLabelNode() override;
    bool setLabelText(Node* label, const std::string& text) override;

  private:
    std::string fontName_;
    float fontSize_ = 20;
};

}  // namespace gb
