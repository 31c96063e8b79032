/*
 * Reads typed members out of a JSON object and records the first fault in an error string the
 * caller owns. That string is also the state: once it is not empty, typed reads return their
 * fallback, so a parser can read many members in a row and test ok() at the end.
 */
#include "engine/ui/JsonFields.h"

#include <cmath>

#include "engine/json/JsonText.h"

namespace gb {

// The object and the error string are held by reference and must outlive this reader. If error
// already holds text, the reader starts out failed.
JsonFields::JsonFields(const Json::Value& object, std::string path, std::string& error)
    : m_object(object), m_path(std::move(path)), m_error(error) {
    if (!object.isObject()) fail("must be an object");
}

// The isObject test comes first because JsonCpp's isMember does not accept arrays or strings.
bool JsonFields::has(const char* key) const {
    return m_object.isObject() && m_object.isMember(key);
}

void JsonFields::fail(const std::string& what) {
    if (m_error.empty())
        m_error = (m_path.empty() ? std::string("top level") : m_path) + ": " + what;
}

void JsonFields::failMember(const char* key, const std::string& what) {
    fail(std::string("\"") + key + "\" " + what);
}

double JsonFields::number(const char* key, double fallback) {
    if (!ok() || !has(key)) return fallback;
    const Json::Value& value = m_object[key];
    if (!value.isNumeric() || value.isBool() || !std::isfinite(value.asDouble())) {
        failMember(key, "must be a number");
        return fallback;
    }
    return value.asDouble();
}

int JsonFields::integer(const char* key, int fallback, int min, int max) {
    if (!ok() || !has(key)) return fallback;
    const Json::Value& value = m_object[key];
    // Range and wholeness are tested as double before the cast: 3.0 passes, 3.5 fails, and
    // 3000000000 is refused instead of overflowing int.
    bool whole = value.isNumeric() && !value.isBool() && std::isfinite(value.asDouble()) &&
                 std::floor(value.asDouble()) == value.asDouble();
    if (!whole || value.asDouble() < min || value.asDouble() > max) {
        failMember(key, "must be an int " + std::to_string(min) + ".." + std::to_string(max));
        return fallback;
    }
    return static_cast<int>(value.asDouble());
}

bool JsonFields::boolean(const char* key, bool fallback) {
    if (!ok() || !has(key)) return fallback;
    const Json::Value& value = m_object[key];
    if (!value.isBool()) {
        failMember(key, "must be true or false");
        return fallback;
    }
    return value.asBool();
}

std::string JsonFields::string(const char* key, const std::string& fallback) {
    if (!ok() || !has(key)) return fallback;
    const Json::Value& value = m_object[key];
    if (!value.isString()) {
        failMember(key, "must be a string");
        return fallback;
    }
    return value.asString();
}

// After the fault, string() returns "". A member that is present but empty is accepted.
std::string JsonFields::requiredString(const char* key) {
    if (ok() && !has(key)) failMember(key, "is missing");
    return string(key);
}

bool parseJsonText(const std::string& text, Json::Value& root, std::string& error) {
    JsonParseError why;
    if (parseJson(text, root, why)) return true;
    error = "not valid JSON: " + why.text;
    return false;
}

}  // namespace gb
