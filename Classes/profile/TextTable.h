#pragma once
// The local text table ("LocalPackConfig"): an object whose members are lists
// of texts. The game reads its statistics event ids and the reward ids of the
// rewarded advertisements from it; the host expects exactly those texts.
#include <string>

#include <json/json.h>

class TextTable {
  public:
    static constexpr const char* kFileName = "LocalPackConfig";

    // Reads the file; its byte size, or -1 (logged) when it cannot be read or
    // parsed, in which case every text reads as empty.
    int readFile();
    // Text `index` of member `key`; "" when there is none.
    std::string phrase(const char* key, int index = 0) const;
    const Json::Value& document() const { return m_document; }

  private:
    Json::Value m_document;
};
