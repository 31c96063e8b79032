#pragma once
// The headless dump's "shop" member, present while the shop is up: the page
// view's page, the animal on display and the suit it wears, the view
// ("prelevel" or "suits") and the start button's centre in script points.
#include <json/json.h>

class ShoopLayer;

class ShopStateDump {
  public:
    static constexpr const char* kSection = "shop";
    static Json::Value describe(const ShoopLayer& shop);
};
