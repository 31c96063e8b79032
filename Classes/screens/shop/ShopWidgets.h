#pragma once
// The widgets of the shop's layout the shop works with, looked up once by name
// after the layout is loaded. A widget the layout lacks stays null, and every
// user of these pointers checks for that.
namespace gb {
class UIButton;
class UIImageView;
class UILabelAtlas;
class UILabelBMFont;
class UIPageView;
class Widget;
}  // namespace gb

struct ShopWidgets {
    static constexpr const char* kLayoutFile = "shangdianUi/shop_suitPage.ExportJson";

    // Finds every widget below `root`; a null root clears them all.
    void bind(gb::Widget* root);

    gb::Widget* root = nullptr;
    gb::UIPageView* animals = nullptr;
    gb::Widget* left = nullptr;
    gb::Widget* right = nullptr;
    gb::Widget* close = nullptr;
    gb::Widget* attributeBg = nullptr;
    gb::Widget* hint = nullptr;
    gb::Widget* suitUsed[2] = {nullptr, nullptr};
    gb::Widget* goldBg[2] = {nullptr, nullptr};
    gb::UIImageView* suitImage[2] = {nullptr, nullptr};
    gb::Widget* line = nullptr;
    gb::Widget* suitTab = nullptr;
    gb::Widget* levelTitle = nullptr;
    gb::Widget* levelBg = nullptr;
    gb::Widget* bottomAnimal = nullptr;
    gb::Widget* start = nullptr;
    gb::Widget* panel = nullptr;
    gb::Widget* newSuitRibbon = nullptr;
    gb::Widget* vine = nullptr;
    gb::Widget* secondPanel = nullptr;
    gb::Widget* hat = nullptr;
    gb::Widget* flowers = nullptr;
    gb::UILabelAtlas* levelLabel = nullptr;
    gb::Widget* scoreAddImage = nullptr;
    gb::Widget* goldAddImage = nullptr;
    gb::UILabelAtlas* scoreAddLabel = nullptr;
    gb::UILabelAtlas* goldAddLabel = nullptr;
    gb::UILabelBMFont* cost[2] = {nullptr, nullptr};
    gb::Widget* costUnit[2] = {nullptr, nullptr};
    gb::Widget* suitButton[2] = {nullptr, nullptr};
    gb::UIImageView* introduction = nullptr;
    gb::Widget* shine = nullptr;
};

// Shows or hides a widget and lets it take touches exactly while shown.
void showTouchable(gb::Widget* widget, bool shown);
void setTouchable(gb::Widget* widget, bool touchable);
void setShown(gb::Widget* widget, bool shown);
// An image from the loaded sprite frames, else from its own file.
void loadShopImage(gb::UIImageView* image, const char* name);
// Widget listeners act on the release of a touch only.
bool isRelease(int touchEvent);
