/*
 * Collects the shop's state into one JSON object, reading the layer through its getters and the
 * worn suit from the profile.
 */
#include "screens/shop/ShopStateDump.h"

#include <cmath>

#include "profile/GlobalData.h"
#include "screens/shop/ShoopLayer.h"
#include "engine/ui/UIPageView.h"

Json::Value ShopStateDump::describe(const ShoopLayer& shop) {
    Json::Value out(Json::objectValue);
    const gb::UIPageView* pages = shop.widgets().animals;
    // -1 marks a missing page view.
    out["page"] = pages ? pages->getCurPageIndex() : -1;
    out["animal"] = shop.getAnimal();
    // This is the suit worn according to the profile, not one being tried on.
    out["suit"] = static_cast<int>(GlobalData::getSingleton().getSelectedSuitForAnimal(
        static_cast<ANIMAL_KINDS>(shop.getAnimal())));
    out["view"] = shop.getView() == SHOP_VIEW_PRELEVEL ? "prelevel" : "suits";
    // Without a start button this is the zero vector, so the dump holds [0, 0].
    gb::Vec2 start = shop.startButtonCentre();
    out["start"] = Json::Value(Json::arrayValue);
    // Two decimals, as the level's member gives its positions.
    for (float v : {start.x, start.y}) out["start"].append(std::round(v * 100) / 100);
    return out;
}
