#pragma once
// The headless dump: frame, time, ms, scene, settings, log, host calls, then every
// registered dump section.
#include <json/json.h>

#include <cstdint>
#include <string>

namespace gb {
class Node;
}

Json::Value describeNode(gb::Node* node);
Json::Value buildDump(int64_t frame);
bool writeDump(const std::string& file, const Json::Value& dump, std::string& error);
