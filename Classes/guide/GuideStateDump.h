#pragma once
// The headless dump's "guide" member: the guide popup on the running scene
// (the one the controller finds), absent while none is up.
#include <json/json.h>

class GuideLayer;

class GuideStateDump {
  public:
    static constexpr const char* kSection = "guide";
    static Json::Value describe(const GuideLayer& guide);
    // The section's value: null (left out of the dump) without a guide popup.
    static Json::Value section();
};
