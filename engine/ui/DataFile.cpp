/*
 * Loads a whole file into a string after FileUtils has resolved its name, and sends faults to the
 * log; text changes only on success.
 */
#include "engine/ui/DataFile.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace gb {

bool readDataFile(const char* owner, const std::string& file, std::string& text) {
    std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty()) {
        reportDataFault(owner, file, "file not found");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file marks content as failed, not in, so it counts as a successful read.
    if (!in && !in.eof()) {
        reportDataFault(owner, file, "cannot read " + path);
        return false;
    }
    text = content.str();
    return true;
}

void reportDataFault(const char* owner, const std::string& file, const std::string& fault) {
    gb::log("%s: %s: %s", owner, file.c_str(), fault.c_str());
}

}  // namespace gb
