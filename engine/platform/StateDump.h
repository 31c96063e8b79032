#pragma once
// Sections of the headless runner's JSON dump. Each subsystem registers the
// members it wants to show ("render", "audio", "config", "profile", ...); the
// runner writes the built-in members (frame, time, ms, scene, settings, log)
// and then every registered section under its name.
#include <functional>
#include <string>
#include <vector>

#include <json/json.h>

namespace gb {

class StateDump {
  public:
    using Section = std::function<Json::Value()>;

    // A section registered again under the same name replaces the earlier one.
    static void addSection(const std::string& name, Section section);
    static void removeSection(const std::string& name);
    static std::vector<std::string> sectionNames();
    // Every registered section evaluated, keyed by name; a section that gives
    // null is left out.
    static Json::Value collectSections();
};

}  // namespace gb
