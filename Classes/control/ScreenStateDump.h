#pragma once
// The screen's members of the headless dump: "fit" (frame, design and visible
// sizes, scaleY) and "popups" (the running scene's tagged children). The host
// side adds "host".
#include <json/json.h>

class ScreenStateDump {
  public:
    static void registerSections();
    static Json::Value fitSection();
    static Json::Value popupsSection();
};
