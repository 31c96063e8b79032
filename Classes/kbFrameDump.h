#pragma once
// The application frame's members of the headless dump: "fit" (frame, design
// and visible sizes, scaleY), "popups" (the running scene's tagged children) and
// "host" (static-method calls since the previous dump).
#include <json/json.h>

class kbFrameDump {
  public:
    static void registerSections();
    static Json::Value fitSection();
    static Json::Value popupsSection();
    static Json::Value hostSection();
};
