/*
 * Loads the text table into one JSON document and looks texts up in it, giving an empty string for
 * whatever is missing or is not a string.
 */
#include "profile/TextTable.h"

#include "common/JsonFile.h"

int TextTable::readFile() {
    long size = 0;
    if (!JsonFile::load(kFileName, m_document, &size)) return -1;
    return static_cast<int>(size);
}

std::string TextTable::phrase(const char* key, int index) const {
    if (!key || index < 0) return "";
    const Json::Value& texts = JsonFile::member(m_document, key);
    if (!texts.isArray() || static_cast<Json::ArrayIndex>(index) >= texts.size()) return "";
    const Json::Value& text = texts[static_cast<Json::ArrayIndex>(index)];
    return text.isString() ? text.asString() : "";
}
