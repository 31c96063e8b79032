/*
 * Loads a JSON config file and reads numbers from it, answering bad input with a default value.
 * After load(), the root is either an object or null, and member() accepts both, so readInt() and
 * readFloat() return 0 for every key of a failed load. Those two log a wrong type or range, while
 * toInt() and toFloat() convert a value already in hand silently.
 */
#include "common/JsonFile.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/platform/FileUtils.h"

namespace {

bool isNumber(const Json::Value& value) {
    return value.isNumeric() || value.isBool();
}

}  // namespace

bool JsonFile::load(const std::string& name, Json::Value& root, long* bytesRead) {
    // Cleared first, so a failed load leaves null and not the caller's earlier data.
    root = Json::Value();
    std::string text;
    bool found = gb::FileUtils::instance().readText(name, text);
    if (bytesRead) *bytesRead = static_cast<long>(text.size());
    if (!found || text.empty()) {
        gb::log("config file read error: %ld,[%s]", static_cast<long>(text.size()), name.c_str());
        return false;
    }

    // Parsed aside: root takes the result only once the syntax and the object check have passed.
    Json::Value parsed;
    gb::JsonParseError error;
    gb::JsonSyntax syntax;
    syntax.keepComments = true;
    if (!gb::parseJson(text, parsed, error, syntax)) {
        gb::log("config file analyse error:%s: %s", name.c_str(), error.text.c_str());
        return false;
    }
    if (!parsed.isObject()) {
        gb::log("config file analyse error:%s: the document is not a JSON object", name.c_str());
        return false;
    }
    root = std::move(parsed);
    return true;
}

// The result refers into `object`, or to the shared null, so it must not outlive `object`.
const Json::Value& JsonFile::member(const Json::Value& object, const char* key) {
    if (!object.isObject()) return Json::Value::nullSingleton();
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : Json::Value::nullSingleton();
}

namespace {

// The member as a number; false when it is absent or (with a line) not a number.
bool numberOf(const Json::Value& object, const char* key, const char* file, double& out) {
    // An explicit null counts as absent and logs nothing.
    const Json::Value& value = JsonFile::member(object, key);
    if (value.isNull()) return false;
    if (!isNumber(value)) {
        gb::log("%s: \"%s\" is not a number, read as 0", file, key);
        return false;
    }
    out = value.isBool() ? (value.asBool() ? 1.0 : 0.0) : value.asDouble();
    return true;
}

}  // namespace

// The fallback serves only numbers out of range. With 1..10 and fallback 5, 12 gives 5, 2.9 gives
// 2, but a missing key gives 0, below the minimum.
int JsonFile::readInt(const Json::Value& object, const char* key, const char* file, int min,
                      int max, int fallback) {
    double number = 0;
    if (!numberOf(object, key, file, number)) return 0;
    if (number < min || number > max) {
        gb::log("%s: \"%s\" is %g, outside %d..%d; %d is used instead", file, key, number, min, max,
                fallback);
        return fallback;
    }
    return static_cast<int>(number);
}

float JsonFile::readFloat(const Json::Value& object, const char* key, const char* file, float min,
                          float max, float fallback) {
    double number = 0;
    if (!numberOf(object, key, file, number)) return 0.0f;
    if (number < min || number > max) {
        gb::log("%s: \"%s\" is %g, outside %g..%g; %g is used instead", file, key, number,
                static_cast<double>(min), static_cast<double>(max), static_cast<double>(fallback));
        return fallback;
    }
    return static_cast<float>(number);
}

int JsonFile::toInt(const Json::Value& value) {
    if (value.isBool()) return value.asBool() ? 1 : 0;
    if (!value.isNumeric()) return 0;
    if (value.isInt()) return value.asInt();
    double d = value.asDouble();
    // NaN would slip past both limits below and reach the cast, which is undefined for it.
    if (d != d) return 0;
    // Clamped before the cast, which is undefined beyond int: 3e9 gives INT_MAX, -2.7 gives -2.
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

float JsonFile::toFloat(const Json::Value& value) {
    if (value.isBool()) return value.asBool() ? 1.0f : 0.0f;
    if (!value.isNumeric()) return 0.0f;
    return static_cast<float>(value.asDouble());
}
