#pragma once
// Typed reads of the members of one JSON object for our file parsers. The
// first fault is kept, worded with the place in the file ("root/children[2]:
// "x" must be a number"); later reads after a fault return their defaults.
#include <climits>
#include <string>

#include <json/json.h>

namespace gb {

class JsonFields {
  public:
    JsonFields(const Json::Value& object, std::string path, std::string& error);

    bool ok() const { return m_error.empty(); }
    const std::string& path() const { return m_path; }
    bool has(const char* key) const;
    const Json::Value& get(const char* key) const { return m_object[key]; }

    double number(const char* key, double fallback);
    // Also rejects fractions: counts and indices are whole.
    int integer(const char* key, int fallback, int min = INT_MIN, int max = INT_MAX);
    bool boolean(const char* key, bool fallback);
    std::string string(const char* key, const std::string& fallback = "");
    // A required member; absent is a fault.
    std::string requiredString(const char* key);

    // Records a fault at this object (only the first one counts).
    void fail(const std::string& what);
    void failMember(const char* key, const std::string& what);

    std::string childPath(const std::string& suffix) const { return m_path + suffix; }

  private:
    const Json::Value& m_object;
    std::string m_path;
    std::string& m_error;
};

// Parses text as JSON; on failure sets error to the parser's first message.
bool parseJsonText(const std::string& text, Json::Value& root, std::string& error);

}  // namespace gb
