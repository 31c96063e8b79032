#pragma once
// Reading of our data files (layouts, animations, particle systems) by resource
// name. Every fault, missing file included, is exactly one log line
// "<owner>: <file>: <fault>" so a broken asset is easy to find.
#include <string>

namespace gb {

bool readDataFile(const char* owner, const std::string& file, std::string& text);
void reportDataFault(const char* owner, const std::string& file, const std::string& fault);

}  // namespace gb
