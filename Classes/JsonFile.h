#pragma once
// Reading the game's JSON data files ("config", "LocalPackConfig") and taking
// values out of them without ever throwing: jsoncpp throws on a value of the
// wrong type, and a hand-edited data file must never take the game down.
#include <string>

#include <json/json.h>

class JsonFile {
  public:
    // Reads the resource `name` whole and parses it (comments allowed) into
    // `root`. On failure logs one line naming the file, leaves `root` null and
    // returns false. `bytesRead` receives the size of the text read.
    static bool load(const std::string& name, Json::Value& root, long* bytesRead = nullptr);

    // Member `key` of `object`, or null when `object` is not an object.
    static const Json::Value& member(const Json::Value& object, const char* key);

    // Numbers of a member: 0 when absent; 0 and a log line naming `file` when the
    // member is there but not a number. Out-of-range numbers saturate.
    static int readInt(const Json::Value& object, const char* key, const char* file);
    static float readFloat(const Json::Value& object, const char* key, const char* file);

    // A value taken as a number (null and non-numbers give 0, saturating).
    static int toInt(const Json::Value& value);
    static float toFloat(const Json::Value& value);
};
