/*
 * Turns the shop's current state into a JSON object holding the page index, the animal and its
 * selected suit, the view's name and the start button's centre as an [x, y] array. The page is -1
 * while there is no page view, and a view other than the pre-level page reads as "suits".
 */
#include "ShopStateDump.h"

#include "GlobalData.h"
#include "ShoopLayer.h"
#include "engine/ui/UIPageView.h"

Json::Value ShopStateDump::describe(const ShoopLayer& shop) {
    Json::Value out(Json::objectValue);
    const gb::UIPageView* pages = shop.widgets().animals;
    out["page"] = pages ? pages->getCurPageIndex() : -1;
    out["animal"] = shop.getAnimal();
    out["suit"] = static_cast<int>(GlobalData::getSingleton().getSelectedSuitForAnimal(
        static_cast<ANIMAL_KINDS>(shop.getAnimal())));
    out["view"] = shop.getView() == SHOP_VIEW_PRELEVEL ? "prelevel" : "suits";
    gb::Vec2 start = shop.startButtonCentre();
    out["start"] = Json::Value(Json::arrayValue);
    out["start"].append(start.x);
    out["start"].append(start.y);
    return out;
}
