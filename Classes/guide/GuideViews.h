#pragma once
// What a guide popup shows: a picture panel with its blinking prompt, a title
// panel, and the bobbing arrow. The popup hands over its widget layer, itself
// (the arrow's parent) and what to do once a panel has popped in.
#include <functional>

#include "engine/base/Types.h"

struct TutorialData;
namespace gb {
class Node;
class Sprite;
class UILayer;
class Widget;
}  // namespace gb

class GuideViews {
  public:
    static constexpr const char* kImageLayout = "xinshouyindaoUi/xinshouyindaoUi_Image.ExportJson";
    static constexpr const char* kTitleLayout = "xinshouyindaoUi/xinshouyindaoUi_title.ExportJson";
    static constexpr const char* kArrowFrame = "guide_arrow.png";
    static constexpr const char* kPromptFrame = "xinshouyindaoquedingziti.png";
    static constexpr const char* kTryPromptFrame = "xinshouyindaoquedingzitiwww.png";

    // Once a panel stands (or at once without one): the popup's clock starts,
    // the popup's sound plays, and then the popup may close.
    struct Hooks {
        std::function<void()> startClock;
        std::function<void()> playPanelSound;
        std::function<void()> allowClosing;
    };

    GuideViews(gb::Node& popup, gb::UILayer*& widgetLayer, Hooks hooks)
        : m_popup(popup), m_widgetLayer(widgetLayer), m_hooks(std::move(hooks)) {}

    void buildPictureView(const TutorialData& data);
    void buildTitleView(const TutorialData& data);
    void buildArrow(const TutorialData& data);
    void dropArrow();

    gb::Sprite* arrow() const { return m_arrow; }
    gb::Vec2 arrowSpot() const { return m_arrowSpot; }

  private:
    // Loads a layout into the widget layer; null when it or `panelName` is missing.
    gb::Widget* loadPanel(const char* layout, const char* panelName);
    void popIn(gb::Widget* panel);
    void showArt(const char* imageName, const TutorialData& data);
    void standWithoutPanel();

    gb::Node& m_popup;
    gb::UILayer*& m_widgetLayer;
    Hooks m_hooks;
    gb::Widget* m_picturePanel = nullptr;
    gb::Widget* m_titlePanel = nullptr;
    gb::Sprite* m_arrow = nullptr;
    gb::Vec2 m_arrowSpot;
};
