#include "engine/platform/StateDump.h"

#include <map>
#include <mutex>

namespace gb {
namespace {

struct Sections {
    std::mutex mutex;
    std::map<std::string, StateDump::Section> byName;
};

Sections& sections() {
    static Sections s;
    return s;
}

}  // namespace

void StateDump::addSection(const std::string& name, Section section) {
    std::lock_guard<std::mutex> lock(sections().mutex);
    sections().byName[name] = std::move(section);
}

void StateDump::removeSection(const std::string& name) {
    std::lock_guard<std::mutex> lock(sections().mutex);
    sections().byName.erase(name);
}

std::vector<std::string> StateDump::sectionNames() {
    std::lock_guard<std::mutex> lock(sections().mutex);
    std::vector<std::string> names;
    for (const auto& kv : sections().byName) names.push_back(kv.first);
    return names;
}

Json::Value StateDump::collectSections() {
    // Copied out first: a section may register or remove sections while it runs.
    std::map<std::string, Section> copy;
    {
        std::lock_guard<std::mutex> lock(sections().mutex);
        copy = sections().byName;
    }
    Json::Value out(Json::objectValue);
    for (const auto& kv : copy) {
        if (!kv.second) continue;
        // A section with nothing to show (null) is left out of the dump.
        Json::Value value = kv.second();
        if (!value.isNull()) out[kv.first] = std::move(value);
    }
    return out;
}

}  // namespace gb
