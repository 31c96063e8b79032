/*
 * Finds the layout's widgets by name and offers small helpers that accept a null widget, so the
 * shop still runs with an incomplete layout. The pointers bind stores own nothing and are good
 * only while the layout lives; a new layout needs a new bind.
 */
#include "screens/shop/ShopWidgets.h"

#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UIPageView.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"

namespace {
template <class T = gb::Widget>
T* named(gb::Widget* root, const char* name) {
    // The cast gives null for a missing name and also for a widget of another type, so both count
    // as absent.
    return root ? dynamic_cast<T*>(root->findByName(name)) : nullptr;
}
}  // namespace

void ShopWidgets::bind(gb::Widget* layout) {
    *this = ShopWidgets();
    root = layout;
    // The names must match the layout letter for letter, odd spellings included. A wrong one still
    // compiles and only leaves its pointer null.
    animals = named<gb::UIPageView>(layout, "PagetView_shop_animals");
    left = named(layout, "Button_shop_left");
    right = named(layout, "Button_shop_right");
    close = named(layout, "Button_shop_suit_guanbi");
    attributeBg = named(layout, "Image_attribute_bg");
    hint = named(layout, "Image_shangdianxiaotishiziti");
    // In the pairs, slot 0 is for the first suit and slot 1 for the second.
    suitUsed[0] = named(layout, "Image_suit1_used");
    suitUsed[1] = named(layout, "Image_suit2_used");
    goldBg[0] = named(layout, "Image_gold_bg_1");
    goldBg[1] = named(layout, "Image_gold_bg_2");
    suitImage[0] = named<gb::UIImageView>(layout, "Image_suit1");
    suitImage[1] = named<gb::UIImageView>(layout, "Image_suit2");
    line = named(layout, "Image_line");
    suitTab = named(layout, "Button_shop_suit");
    levelTitle = named(layout, "Image_level_title");
    levelBg = named(layout, "Image_level_bg");
    bottomAnimal = named(layout, "Image_bottom_animal");
    start = named(layout, "Button_kaishianniu");
    panel = named(layout, "Image_dikuang");
    newSuitRibbon = named(layout, "Image_xintaozhuangjiesuocaidai");
    vine = named(layout, "Image_zhanqianzhunbeitengtiao");
    secondPanel = named(layout, "Image_youxizhongshangdianerjidikuang");
    hat = named(layout, "Image_shangdianmaozi");
    flowers = named(layout, "Image_zhanqianzhunbeixianhuayezi");
    levelLabel = named<gb::UILabelAtlas>(layout, "AtlasLabel_level");
    scoreAddImage = named(layout, "Image_shop_socre_add");
    goldAddImage = named(layout, "Image_shop_gold_add");
    scoreAddLabel = named<gb::UILabelAtlas>(layout, "AtlasLabel_shop_socre_add");
    goldAddLabel = named<gb::UILabelAtlas>(layout, "AtlasLabel_shop_gold_add");
    cost[0] = named<gb::UILabelBMFont>(layout, "BitmapLabel_cost_suit1");
    cost[1] = named<gb::UILabelBMFont>(layout, "BitmapLabel_cost_suit2");
    costUnit[0] = named(layout, "Image_unit_suit1");
    costUnit[1] = named(layout, "Image_unit_suit2");
    suitButton[0] = named(layout, "Button_taozhuandikuang");
    suitButton[1] = named(layout, "Button_taozhuangdikuanger");
    introduction = named<gb::UIImageView>(layout, "Image_duduedejieshao");
    shine = named(layout, "Image_huanzhuangjiemianshanguang");
}

void setShown(gb::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

// Leaves visibility alone, so Start can stay in view but take no touches while the power icon
// flies.
void setTouchable(gb::Widget* widget, bool touchable) {
    if (widget) widget->setTouchEnabled(touchable);
}

void showTouchable(gb::Widget* widget, bool shown) {
    setShown(widget, shown);
    setTouchable(widget, shown);
}

void loadShopImage(gb::UIImageView* image, const char* name) {
    if (!image) return;
    // The flag tells loadTexture whether the name is a sprite frame or a file, so it has to be
    // looked up before loading.
    bool isFrame = gb::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
    image->loadTexture(name, isFrame);
}

// Other touch events give false, so one tap does not run a listener's action at both press and
// release.
bool isRelease(int touchEvent) {
    return touchEvent == static_cast<int>(gb::TouchEventType::Ended);
}
