#pragma once
// The shop popup (tag 117): the suit page and the pre-level page.
// The controller adds it to the running scene and calls display(); it closes
// itself with playRemoveAnim().
#include "engine/scene/Layer.h"

// Pages of the shop.
enum ShopViewType : int {
    SHOP_VIEW_SUIT = 0,
    SHOP_VIEW_PRELEVEL = 2,
};

class ShoopLayer : public gb::Layer {
  public:
    static ShoopLayer* create();
    void display(ShopViewType view, int level, int extra);
    void showShop(ShopViewType view) { m_view = view; }
    ShopViewType getView() const { return m_view; }
    int getLevel() const { return m_level; }
    virtual void playRemoveAnim();
    ~ShoopLayer() override;

  protected:
    ShopViewType m_view = SHOP_VIEW_SUIT;
    int m_level = 0;
    int m_extra = 0;
};
