#pragma once
// Reading the game's JSON data files ("config", "LocalPackConfig") and taking
// values out of them without ever throwing: jsoncpp throws on a value of the
// wrong type, and a hand-edited data file must never take the game down.
#include <cfloat>
#include <climits>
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
    // member is there but not a number. A number outside [min, max] is refused
    // with a log line and `fallback` is returned. Fractions of ints are dropped.
    static int readInt(const Json::Value& object, const char* key, const char* file,
                       int min = INT_MIN, int max = INT_MAX, int fallback = 0);
    static float readFloat(const Json::Value& object, const char* key, const char* file,
                           float min = -FLT_MAX, float max = FLT_MAX, float fallback = 0.0f);

    // A value taken as a number (null and non-numbers give 0, saturating).
    static int toInt(const Json::Value& value);
    static float toFloat(const Json::Value& value);
};
