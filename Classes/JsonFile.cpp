/*
 * Loads a JSON resource into a value tree and reads numbers out of it. load() checks the text, the
 * syntax and the top-level type in turn. readInt() and readFloat() fetch a member, log one of the
 * wrong type and leave conversion to toInt() and toFloat(), which test the type before calling an
 * accessor.
 */
#include "JsonFile.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/platform/FileUtils.h"

namespace {

// Booleans count as numbers, since the conversions turn them into 1 or 0.
bool isNumber(const Json::Value& value) {
    return value.isNumeric() || value.isBool();
}

}  // namespace

bool JsonFile::load(const std::string& name, Json::Value& root, long* bytesRead) {
    root = Json::Value();
    std::string text;
    bool found = gb::FileUtils::instance().readText(name, text);
    if (bytesRead) *bytesRead = static_cast<long>(text.size());
    if (!found || text.empty()) {
        gb::log("config file read error: %ld,[%s]", static_cast<long>(text.size()), name.c_str());
        return false;
    }

    // Parsed into a local value, so a document that fails a check never reaches root.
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

const Json::Value& JsonFile::member(const Json::Value& object, const char* key) {
    if (!object.isObject()) return Json::Value::nullSingleton();
    // jsoncpp's find takes the key as begin and end pointers and returns a null pointer when the
    // key is absent.
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : Json::Value::nullSingleton();
}

int JsonFile::readInt(const Json::Value& object, const char* key, const char* file) {
    const Json::Value& value = member(object, key);
    // An explicit null is treated like an absent member: it reads as 0 without a log line.
    if (!value.isNull() && !isNumber(value)) {
        gb::log("%s: \"%s\" is not a number, read as 0", file, key);
    }
    return toInt(value);
}

float JsonFile::readFloat(const Json::Value& object, const char* key, const char* file) {
    const Json::Value& value = member(object, key);
    if (!value.isNull() && !isNumber(value)) {
        gb::log("%s: \"%s\" is not a number, read as 0", file, key);
    }
    return toFloat(value);
}

int JsonFile::toInt(const Json::Value& value) {
    if (value.isBool()) return value.asBool() ? 1 : 0;
    if (!value.isNumeric()) return 0;
    if (value.isInt()) return value.asInt();
    // Fractions and numbers outside the int range get here: 3.9 becomes 3, -3.9 becomes -3 and
    // 3000000000 becomes INT_MAX.
    double d = value.asDouble();
    // Only NaN differs from itself. It would pass both range tests below, and casting it to int is
    // undefined.
    if (d != d) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

float JsonFile::toFloat(const Json::Value& value) {
    if (value.isBool()) return value.asBool() ? 1.0f : 0.0f;
    if (!value.isNumeric()) return 0.0f;
    return static_cast<float>(value.asDouble());
}
