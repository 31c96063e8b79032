#pragma once
// Reading of our data files (layouts, animations, particle systems) by resource
// name. Every fault, missing file included, is exactly one log line
// "<owner>: <file>: <fault>" so a broken asset is easy to find.
#include <string>

namespace gb {

bool readDataFile(const char* owner, const std::string& file, std::string& text);
void reportDataFault(const char* owner, const std::string& file, const std::string& fault);

// Reads and parses one file; out is reset first and is only meaningful on true.
template <class Data>
bool loadDataFile(const char* owner, const std::string& file, Data& out,
                  bool (*parse)(const std::string& text, Data& out, std::string& error)) {
    std::string text, error;
    if (!readDataFile(owner, file, text)) return false;
    out = Data{};
    if (!parse(text, out, error)) {
        reportDataFault(owner, file, error);
        return false;
    }
    return true;
}

}  // namespace gb
